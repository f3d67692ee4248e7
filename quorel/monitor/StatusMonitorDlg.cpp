/*
 * Runs the life of a lamp window whose subclass supplies the fill, the poll and the list columns.
 * Opening calls FirstFill, has the lists lay themselves out, then calls BuildLists; after that a
 * Refresh leads to Poll. One busy flag covers both paths, so a poll cannot enter a fill that is
 * still running. OnRelayLink brackets a read with opening and closing the link.
 */
#include "StatusMonitorDlg.h"

#include "quorel/controls/LampListCtrl.h"
#include "quorel/frame/QuorelView.h"
#include "quorel/link/LinkInUse.h"
#include "quorel/link/SerialLine.h"
#include "quorel/shell/QuorelDoc.h"

#include "platform/ui/DialogUnits.h"
#include "platform/ui/WaitCursor.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPainter>
#include <QResizeEvent>

namespace
{
// OpenRelayLink's results that count as success: opened now, or open already.
constexpr int kLinkOpened = 0;
constexpr int kLinkAlreadyOpen = 1;
} // namespace

CStatusMonitorDlg::CStatusMonitorDlg(int nIDTemplate, CQuorelDoc& doc, CQuorelView* pView, QWidget* pParentWnd)
    : CDialog(nIDTemplate, pParentWnd), m_doc(doc), m_pView(pView)
{
}

bool CStatusMonitorDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_bBusy = 1;
    {
        CWaitCursor wait;
        FirstFill();
    }
    // The lists count their rows in their client areas: lay them out first.
    for (const CControl& control : GetControls())
        if (auto* list = dynamic_cast<CLampListCtrl*>(control.m_pWnd.data()))
        {
            // sendEvent delivers at once, so the viewport height that RowsThatFit reads is settled
            // before BuildLists runs.
            QResizeEvent resize(list->size(), list->size());
            QApplication::sendEvent(list, &resize);
        }
    BuildLists();
    m_bBusy = 0;
    return true;
}

void CStatusMonitorDlg::Refresh()
{
    if (m_bBusy || !IsInitialized())
        return;
    m_bBusy = 1;
    Poll();
    m_bBusy = 0;
}

bool CStatusMonitorDlg::OnRelayLink(const std::function<void()>& read)
{
    if (!m_doc.m_model.m_bOnLine)
        return false;
    CLinkInUse hold;
    // Taken once, so that opening and closing use the same value even if the document changes
    // during the read.
    const bool bRemote = m_doc.m_bRemote != 0;
    const int nOpened = OpenRelayLink(m_doc.m_commPort, bRemote);
    if (nOpened != kLinkOpened && nOpened != kLinkAlreadyOpen)
        return false;
    read();
    CloseRelayLink(bRemote);
    return true;
}

bool CStatusMonitorDlg::OnCommand(int nID, int)
{
    if (nID == IMonitorWindow::kRefreshCommand)
        Refresh();
    // Every other command (OK and Cancel of Enter and Esc among them) ends here.
    return true;
}

void CStatusMonitorDlg::closeEvent(QCloseEvent* event)
{
    event->accept();
    // Leave the view's list before deletion, or the view would keep a pointer to a dead window.
    // deleteLater waits for the event loop, so this handler can still finish.
    if (m_pView)
        m_pView->RemoveMonitor(this);
    hide();
    deleteLater();
}

void CStatusMonitorDlg::paintEvent(QPaintEvent* event)
{
    CDialog::paintEvent(event);
    QPainter painter(this);
    for (const CLegend& legend : m_legends)
    {
        m_LampImages.DrawLegend(painter, *this, GetDlgItem(legend.m_nOff), CLampImages::LampOff);
        m_LampImages.DrawLegend(painter, *this, GetDlgItem(legend.m_nOn), CLampImages::LampOn);
        m_LampImages.DrawUnavailableLegend(painter, *this, GetDlgItem(legend.m_nUnavailable));
    }
}

CDialogTemplate::CFactory CStatusMonitorDlg::LampList(CLampStates& states)
{
    return [this, &states](QWidget* parent) { return new CLampListCtrl(states, m_LampImages, parent); };
}

CLampListCtrl* CStatusMonitorDlg::List(int nID) const
{
    return GetDlgItemAs<CLampListCtrl>(nID);
}

int CStatusMonitorDlg::ScaledWidth(int nValue, int nReferenceWidth) const
{
    // Multiplies before dividing to keep precision: where the reference width comes to 300 pixels,
    // 250 gives 250 * 300 / 500 = 150.
    return nValue * DialogUnitsToPixelsX(nReferenceWidth, font()) / 500;
}

int CStatusMonitorDlg::RowsThatFit(int nListID)
{
    CLampListCtrl* list = List(nListID);
    return list ? CLampLayout::RowsPerPage(list->viewport()->height(), list->GetRowHeight()) : 0;
}
