#include "TransferDlg.h"

#include <QCoreApplication>

bool CTransferDlg::ShowForTransfer()
{
    setWindowModality(Qt::ApplicationModal);
    return CreateModeless();
}

void CTransferDlg::SetTransferring(bool bTransferring)
{
    m_bTransferring = bTransferring;
    if (bTransferring)
        m_bCancelRequested = false;
}

bool CTransferDlg::PollCancel()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    return m_bCancelRequested;
}

void CTransferDlg::OnCancel()
{
    if (m_bTransferring)
        m_bCancelRequested = true;
    else
        CDialog::OnCancel();
}
