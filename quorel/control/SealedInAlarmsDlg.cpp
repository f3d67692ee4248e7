/*
 * Shows the relay's alarm and logical outputs in a list that is folded into side-by-side groups of
 * three columns, and sends the user's choices as a single reset command. OnInitDialog reads the
 * states once, then builds the list, its cell locks and two handlers. The list keeps no copy of
 * the texts here: the cell source computes each cell from m_LogIO, m_UserLogicalIO and
 * m_strChoice, so a change to these needs a redraw to be seen. OnDownload turns m_strChoice into
 * m_Contacts and sends it.
 */
#include "SealedInAlarmsDlg.h"

#include "ControlLampList.h"

#include "quorel/connect/PasswordDlg.h"
#include "quorel/control/model/ControlIds.h"
#include "quorel/control/model/RelayOperation.h"
#include "quorel/control/model/SealedInAlarms.h"
#include "quorel/frame/QuorelView.h"
#include "quorel/link/ProtocolBinding.h"
#include "quorel/shell/QuorelDoc.h"
#include "resources/quorel/Resource.h"

#include "platform/ResourceModule.h"
#include "platform/ui/ControlStyles.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/DialogUnits.h"
#include "platform/ui/MessageBoxService.h"
#include "platform/ui/WaitCursor.h"

#include <QPainter>

namespace
{
constexpr int kSealedGroupColumns = 3;
constexpr int kSealedControlColumn = 2;
// Fixed length of m_strChoice. The choices are indexed by row without a bounds check, so Rows()
// must not exceed it for any relay type.
constexpr int kMostRows = 56;

// Built anew at each use from the document's relay type and firmware, so no copy of the rules can
// go stale.
CSealedInAlarms RulesOf(const CQuorelDoc& doc)
{
    return CSealedInAlarms(doc.m_model.m_nRelayType, doc.m_model.m_fFirmware, doc.m_model.m_bSpecialFirmware != 0);
}
} // namespace

CSealedInAlarmsDlg::CSealedInAlarmsDlg(CQuorelDoc& doc, CQuorelView* pView, QWidget* pParentWnd)
    : CDialog(IDD_SEALED_IN_ALARMS, pParentWnd), m_doc(doc), m_pView(pView),
      m_strChoice(kMostRows, CSealedInAlarms::kNoChange)
{
    m_UserLogicalIO.Initialize();
}

void CSealedInAlarmsDlg::BuildTemplate(CDialogTemplate& t)
{
    t.Caption("Sealed In Alarms").DialogSize(554, 231);
    t.Custom(IDC_SEALED_LIST,
             [this](QWidget* parent) { return new CControlLampList(m_ImageList, kSealedGroupColumns, parent); })
        .At(21, 19, 508, 152);
    // The three legend texts stay hidden and only mark places: paintEvent draws the lamp pictures
    // where they stand.
    t.Text(IDC_SEALED_LEGEND_OFF, "").At(19, 180, 12, 12).Hidden();
    t.Text(IDC_STATIC, "De-energized").At(35, 182, 52, 9);
    t.Text(IDC_SEALED_LEGEND_ON, "").At(95, 180, 12, 12).Hidden();
    t.Text(IDC_STATIC, "Energized").At(111, 182, 44, 9);
    t.Text(IDC_SEALED_LEGEND_UNAVAILABLE, "").At(163, 180, 12, 12).Hidden();
    t.Text(IDC_STATIC, "Unavailable").At(179, 182, 48, 9);
    t.Text(IDC_STATIC, "*    Sealed In Alarm").At(230, 182, 80, 9);
    t.Button(IDC_SEALED_DOWNLOAD, "Download To Relay", BS_PUSHBUTTON | WS_TABSTOP).At(108, 206, 82, 14);
    // Cancel is the default button, not this one.
    t.Button(IDCANCEL, "Cancel", BS_DEFPUSHBUTTON | WS_TABSTOP).At(211, 206, 50, 14);
    t.Button(IDC_SEALED_DEENERGIZE_ALL, "De-energize All", BS_PUSHBUTTON | WS_TABSTOP).At(282, 206, 60, 14);
}

CControlLampList* CSealedInAlarmsDlg::List() const
{
    return GetDlgItemAs<CControlLampList>(IDC_SEALED_LIST);
}

bool CSealedInAlarmsDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // Set before LoadStatus, which hands this record to the protocol call.
    m_LogIO.m_fFirmware = m_doc.m_model.m_fFirmware;
    EnableDlgItem(IDC_SEALED_DOWNLOAD, m_doc.m_model.m_bOnLine != 0);
    {
        CWaitCursor wait;
        LoadStatus();
    }
    CControlLampList* list = List();
    const CSealedInAlarms rules = RulesOf(m_doc);
    const int nRows = rules.Rows();
    const int nReference = DialogUnitsToPixelsX(rules.ReferenceWidth(), font());
    // The widths are shares of a reference width in 500ths, multiplied before dividing to keep the
    // integer precision: a reference of 1000 pixels gives 122, 56 and 106. BuildColumns returns
    // the rows per page, on which all the row arithmetic below depends.
    m_nRowsPerPage = list->BuildColumns({{"Logical Output", 61 * nReference / 500},
                                         {"Status", 28 * nReference / 500},
                                         {"Control", 53 * nReference / 500}},
                                        nRows);
    m_nGroups = list->GroupCount();

    // The Control cells of rows the relay lacks, and of places past the last row, are locked: their
    // availability comes from the rule, one lock per cell the list shows.
    CControlListCells& cells = list->Cells();
    cells.m_bEditingEnabled = true;
    // With remainder 2 and modulus 3 the editable columns are 2, 5, 8 and so on, the Control
    // column of each group.
    cells.m_nEditRemainder = kSealedControlColumn;
    cells.m_nEditModulus = kSealedGroupColumns;
    cells.m_choices = {CSealedInAlarms::kNoChange, CSealedInAlarms::kDeEnergize};
    const int nColumns = m_nGroups * kSealedGroupColumns;
    cells.m_cellLocks.assign(static_cast<size_t>(m_nRowsPerPage * nColumns), 0);
    for (int r = 0; r < m_nGroups * m_nRowsPerPage; ++r)
        if (r >= nRows || CSealedInAlarms::IsRowUnavailable(m_doc.m_model.m_nRelayType, r))
            cells.m_cellLocks[static_cast<size_t>((r % m_nRowsPerPage) * nColumns +
                                                  (r / m_nRowsPerPage) * kSealedGroupColumns + kSealedControlColumn)] =
                1;

    list->SetCellSource(
        [this](int nItem, int nColumn)
        {
            const CSealedInAlarms rowRules = RulesOf(m_doc);
            const int r = (nColumn / kSealedGroupColumns) * m_nRowsPerPage + nItem;
            // Places past the last row give an empty cell; this test also keeps r inside
            // m_strChoice.
            if (nItem < 0 || r >= rowRules.Rows())
                return CControlLampList::CCell{};
            const bool bGrey = CSealedInAlarms::IsRowUnavailable(m_doc.m_model.m_nRelayType, r);
            switch (nColumn % kSealedGroupColumns)
            {
            case 0:
                return CControlLampList::CCell{rowRules.Name(r, m_UserLogicalIO), -1, bGrey};
            case 1:
                return CControlLampList::CCell{{}, rowRules.State(r, m_LogIO) ? 1 : 0, bGrey};
            default:
                return CControlLampList::CCell{m_strChoice[static_cast<size_t>(r)], -1, bGrey};
            }
        });
    list->SetEndEditHandler(
        [this](const CListEditEnd& end)
        {
            const int r = (end.m_nColumn / kSealedGroupColumns) * m_nRowsPerPage + end.m_nRow;
            // An edit that ends without a text leaves the earlier choice as it was.
            if (!end.m_text || r >= RulesOf(m_doc).Rows())
                return;
            m_strChoice[static_cast<size_t>(r)] = *end.m_text;
            List()->RedrawRow(end.m_nRow);
        });
    return true;
}

bool CSealedInAlarmsDlg::OnCommand(int nID, int nCode)
{
    if (nCode == BN_CLICKED && nID == IDC_SEALED_DOWNLOAD)
    {
        OnDownload();
        return true;
    }
    if (nCode == BN_CLICKED && nID == IDC_SEALED_DEENERGIZE_ALL)
    {
        OnDeenergizeAll();
        return true;
    }
    return CDialog::OnCommand(nID, nCode);
}

// Off line, or when the link does not open, returns quietly with the records as they were
// constructed, and the dialog still opens. User logical output names are read only where the rules
// ask for them.
void CSealedInAlarmsDlg::LoadStatus()
{
    if (!m_doc.m_model.m_bOnLine)
        return;
    CRelayOperation operation(m_doc);
    if (!operation.Open())
        return;
    const CSealedInAlarms rules = RulesOf(m_doc);
    // A failed read is not reported: the lamps stay off.
    ProtoGetLogIoStatus(&m_LogIO);
    m_UserLogicalIO.m_fFirmware = m_doc.m_model.m_fFirmware;
    if (rules.ReadsUloNames())
        ProtoGetUlOutputNames(&m_UserLogicalIO);
}

void CSealedInAlarmsDlg::OnDeenergizeAll()
{
    const CSealedInAlarms rules = RulesOf(m_doc);
    // Skips the unavailable rows, whose cells are locked against editing as well, so they keep "No
    // Change". This changes only the choices; nothing is sent until the download.
    for (int r = 0; r < rules.Rows(); ++r)
        if (!CSealedInAlarms::IsRowUnavailable(m_doc.m_model.m_nRelayType, r))
            m_strChoice[static_cast<size_t>(r)] = CSealedInAlarms::kDeEnergize;
    // The cells are drawn from m_strChoice, so a repaint of the viewport is enough to show the new
    // texts.
    List()->viewport()->update();
}

void CSealedInAlarmsDlg::OnDownload()
{
    // Rebuilds the contacts from the present choices at each download, so a second download
    // follows later edits.
    RulesOf(m_doc).Prepare(m_Contacts, m_doc.m_model.m_nRelayType, m_strChoice);
    if (!m_doc.m_model.m_bOnLine)
        return;
    CRelayOperation operation(m_doc);
    if (!operation.Open())
    {
        MessageBox(LoadString(IDS_GO_ONLINE_FAILED));
        return;
    }
    // Tested before the password question, so the user is not asked for a password that could not
    // be used. A null view skips the test.
    if (m_pView && m_pView->GetMonitorCount() > 0)
    {
        MessageBox(CSealedInAlarms::kCloseMonitors);
        return;
    }
    if (!CPasswordDlg::AskRelayPassword(m_doc, false, this))
        return;
    m_Contacts.m_strPassword = m_doc.m_strPassword;
    CWaitCursor wait;
    if (ProtoSendResetCmd(&m_Contacts))
        MessageBox(LoadString(IDS_DOWNLOAD_SUCCESSFUL));
    else
        MessageBox(CSealedInAlarms::kSendFailed);
}

// The base paints first, so the legend lamps land on top of the dialog's background.
void CSealedInAlarmsDlg::paintEvent(QPaintEvent* event)
{
    CDialog::paintEvent(event);
    QPainter painter(this);
    m_ImageList.DrawLegend(painter, *this, GetDlgItem(IDC_SEALED_LEGEND_OFF), CLampImages::LampOff);
    m_ImageList.DrawLegend(painter, *this, GetDlgItem(IDC_SEALED_LEGEND_ON), CLampImages::LampOn);
    m_ImageList.DrawUnavailableLegend(painter, *this, GetDlgItem(IDC_SEALED_LEGEND_UNAVAILABLE));
}
