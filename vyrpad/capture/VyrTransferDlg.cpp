/*
 * Keeps a progress window open during a transfer by turning Cancel into a flag, which the transfer
 * picks up through PollCancel.
 */
#include "VyrTransferDlg.h"

#include <QCoreApplication>

namespace vyr
{
bool CVyrTransferDlg::ShowForTransfer()
{
    setWindowModality(Qt::ApplicationModal);
    return CreateModeless();
}

void CVyrTransferDlg::SetTransferring(bool bTransferring)
{
    m_bTransferring = bTransferring;
    if (bTransferring)
        m_bCancelRequested = false;
}

bool CVyrTransferDlg::PollCancel()
{
    // Runs the waiting clicks, so OnCancel can set the flag just before it is returned.
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    return m_bCancelRequested;
}

void CVyrTransferDlg::OnCancel()
{
    if (m_bTransferring)
        m_bCancelRequested = true;
    else
        CDialog::OnCancel();
}
} // namespace vyr
