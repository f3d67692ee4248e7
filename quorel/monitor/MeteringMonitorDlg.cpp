/*
 * A refresh runs from the link to the derived window's record and from there to the controls:
 * ReadValues fills the record, BuildScreen turns it into a list of changes and ApplyScreen carries
 * them out. Opening the window sets colours and cleared values first, so the first refresh has
 * something to show without a link. The report buttons are handled here, with the kind and load
 * record supplied by the derived window.
 */
#include "MeteringMonitorDlg.h"

#include "quorel/controls/ColorLabel.h"
#include "quorel/controls/SharedControls.h"
#include "quorel/frame/QuorelView.h"
#include "quorel/link/LinkInUse.h"
#include "quorel/link/SerialLine.h"
#include "quorel/monitor/model/MonitorIds.h"
#include "quorel/reports/MeteringReportOutput.h"
#include "quorel/shell/QuorelDoc.h"
#include "resources/quorel/Resource.h"

#include "platform/ResourceModule.h"
#include "platform/ui/ControlStyles.h"
#include "platform/ui/MessageBoxService.h"
#include "platform/ui/WaitCursor.h"

#include <QCloseEvent>

CMeteringMonitorDlg::CMeteringMonitorDlg(int nIDTemplate, CQuorelDoc& doc, CQuorelView* pView, QWidget* pParentWnd)
    : CDialog(nIDTemplate, pParentWnd), m_doc(doc), m_pView(pView)
{
    RegisterSharedControls();
}

// The virtual steps run here and not in the constructor, where the derived overrides could not be
// reached yet.
bool CMeteringMonitorDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetColors();
    ClearValues();
    {
        CWaitCursor wait;
        Refresh();
    }
    return true;
}

void CMeteringMonitorDlg::Refresh()
{
    // Tell can put up a message box in the middle of a refresh, and a poll arriving meanwhile must
    // not start a second read.
    if (m_bBusy)
        return;
    m_bBusy = 1;
    if (m_doc.m_model.m_bOnLine)
    {
        CLinkInUse hold;
        // Read once, so that opening and closing use the same mode even if the document changes
        // during the reads.
        const bool bRemote = m_doc.m_bRemote != 0;
        const int nOpened = OpenRelayLink(m_doc.m_commPort, bRemote);
        if (nOpened == kPortInfoOpened || nOpened == kPortInfoAlreadyOpen)
        {
            ReadValues();
            CloseRelayLink(bRemote);
        }
        else
            Tell(LoadString(IDS_GO_ONLINE_FAILED));
    }
    // Reached off line and after a failed opening as well, so the window then shows the record as
    // it stands.
    ApplyScreen(BuildScreen());
    m_bBusy = 0;
}

bool CMeteringMonitorDlg::OnCommand(int nID, int nCode)
{
    if (nID == IMonitorWindow::kRefreshCommand)
        Refresh();
    else if (nCode == BN_CLICKED && nID == PrintButtonId())
        PrintMeteringReport(m_doc, ReportKind(), ReportLoad(), this);
    else if (nCode == BN_CLICKED && nID == IDC_SAVE_TO_FILE)
        SaveMeteringReport(m_doc, ReportKind(), ReportLoad(), this);
    // Every other command (OK and Cancel of Enter and Esc among them) ends here.
    return true;
}

void CMeteringMonitorDlg::closeEvent(QCloseEvent* event)
{
    event->accept();
    OnClose();
    // The view must drop its pointer before the window goes. deleteLater waits for the event loop,
    // because this object is still handling its close event.
    if (m_pView)
        m_pView->RemoveMonitor(this);
    hide();
    deleteLater();
}

void CMeteringMonitorDlg::Tell(const std::string& text)
{
    MessageBox(text, {}, MB_OK, this);
}

void CMeteringMonitorDlg::SetColor(int nID, const QColor& color)
{
    if (auto* label = GetDlgItemAs<CColorLabel>(nID))
        label->SetTextColor(color);
}

void CMeteringMonitorDlg::ApplyScreen(const CMonitorScreen& screen)
{
    // Changes are applied in order, so for the same control and property the later one wins.
    for (const CMonitorScreen::CChange& change : screen.Changes())
        switch (change.m_eKind)
        {
        case CMonitorScreen::kText:
            SetDlgItemText(change.m_nID, change.m_strText);
            break;
        case CMonitorScreen::kEnable:
            EnableDlgItem(change.m_nID, change.m_bOn);
            break;
        case CMonitorScreen::kShow:
            ShowDlgItem(change.m_nID, change.m_bOn);
            break;
        }
    if (screen.GetCaption())
        SetWindowText(*screen.GetCaption());
}
