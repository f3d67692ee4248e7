/*
 * Shows the relay's forced logical inputs in a lamp list and sends the user's choices back as one
 * record. LoadStatus fills the member records from the relay, the list's cell source reads those
 * records at each paint, and an edit changes just the force code in m_LogInput until a download
 * sends it. Entries map to cells by the row count that BuildColumns returned, so the layout must
 * be known before any entry is drawn or edited. Download and refresh both end in LoadStatus, which
 * compares the relay's state with the records and redraws the rows that differ.
 */
#include "ForceLogicalInputDlg.h"

#include "ControlLampList.h"

#include "quorel/connect/PasswordDlg.h"
#include "quorel/control/model/ControlIds.h"
#include "quorel/control/model/LogicalForcing.h"
#include "quorel/control/model/RelayOperation.h"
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
constexpr int kGroupColumns = 5;
// Index of the Control cell within a group. It and kGroupColumns must agree with the headings
// given to BuildColumns and with the cases of the cell source.
constexpr int kControlColumn = 4;
} // namespace

CForceLogicalInputDlg::CForceLogicalInputDlg(CQuorelDoc& doc, CQuorelView* pView, QWidget* pParentWnd)
    : CDialog(IDD_FORCE_LOGICAL_INPUT, pParentWnd), m_doc(doc), m_pView(pView)
{
    // Both records get defined contents here, since off line no read follows and the list is drawn
    // from them as they are.
    m_Fli.Initialize(doc);
    CLogicalForcing::Clear(m_LogInput);
}

void CForceLogicalInputDlg::BuildTemplate(CDialogTemplate& t)
{
    t.Caption("Force Logical Input").DialogSize(465, 254);
    t.GroupBox(IDC_STATIC, "").At(19, 14, 392, 161);
    // The list keeps a reference to m_ImageList, the same lamps that paintEvent uses for the
    // legend.
    t.Custom(IDC_FLI_LIST, [this](QWidget* parent) { return new CControlLampList(m_ImageList, kGroupColumns, parent); })
        .At(21, 21, 388, 152);
    t.Button(IDC_FLI_DOWNLOAD, "Download To Relay", BS_PUSHBUTTON | WS_TABSTOP).At(27, 207, 80, 14);
    // Cancel has the default button style, not the download.
    t.Button(IDCANCEL, "Cancel", BS_DEFPUSHBUTTON | WS_TABSTOP).At(116, 207, 46, 14);
    t.Button(IDC_FLI_REFRESH, "Refresh", BS_PUSHBUTTON | WS_TABSTOP).At(172, 207, 44, 14);
    t.GroupBox(IDC_STATIC, "Legend").At(247, 181, 96, 59);
    const char* apszLegend[] = {"Disabled", "Enabled", "Force Disabled", "Force Enabled"};
    for (int n = 0; n < 4; ++n)
    {
        // These hidden texts just mark the places where paintEvent draws the legend lamps. Their
        // ids must run on from IDC_FLI_LEGEND_OFF in the order of the legend texts.
        t.Text(IDC_FLI_LEGEND_OFF + n, "").At(255, 192 + 12 * n, 12, 12).Hidden();
        t.Text(IDC_STATIC, apszLegend[n]).At(271, 194 + 12 * n, 66, 9);
    }
}

CControlLampList* CForceLogicalInputDlg::List() const
{
    return GetDlgItemAs<CControlLampList>(IDC_FLI_LIST);
}

bool CForceLogicalInputDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    EnableDlgItem(IDC_FLI_DOWNLOAD, m_doc.m_model.m_bOnLine != 0);
    {
        CWaitCursor wait;
        // Runs before the list has rows or a cell source, which is why the first load copies the
        // values without redrawing anything.
        LoadStatus(true);
    }
    CControlLampList* list = List();
    const auto width = [this](int nUnits) { return DialogUnitsToPixelsX(nUnits, font()); };
    // The widths are dialog units converted with the dialog's font, so the columns grow with it.
    // The returned row count is the key to the entry arithmetic below.
    m_nRowsPerPage = list->BuildColumns({{"FLI", width(30)},
                                         {"Logical", width(40)},
                                         {"Name", width(40)},
                                         {"Status", width(30)},
                                         {"Control", width(47)}},
                                        CPgmLogInput::kInputs);
    m_nGroups = list->GroupCount();

    CControlListCells& cells = list->Cells();
    cells.m_bEditingEnabled = true;
    // Limits the drop-down to columns whose remainder by 5 is 4, the Control column of each group.
    cells.m_nEditRemainder = kControlColumn;
    cells.m_nEditModulus = kGroupColumns;
    cells.m_choices = {CLogicalForcing::kChoices[0], CLogicalForcing::kChoices[1], CLogicalForcing::kChoices[2]};
    // The places past the relay's last FLI take no choice.
    const int nLimit = CLogicalForcing(m_doc.m_model.m_nRelayType).Limit();
    const int nColumns = m_nGroups * kGroupColumns;
    cells.m_cellLocks.assign(static_cast<size_t>(m_nRowsPerPage * nColumns), 0);
    // Locks are stored row by row. With 29 inputs on 10 rows in 4 groups, entry 29 is row 9 of
    // group 2, so its Control cell is 9 * 20 + 2 * 5 + 4 = 194. The loop runs to the last place of
    // the grid, which can lie beyond the 32 entries of the records.
    for (int e = nLimit; e < m_nGroups * m_nRowsPerPage; ++e)
        cells.m_cellLocks[static_cast<size_t>((e % m_nRowsPerPage) * nColumns + (e / m_nRowsPerPage) * kGroupColumns +
                                              kControlColumn)] = 1;

    // Reads the dialog's members at each call, so a changed value shows as soon as its row is
    // drawn again.
    list->SetCellSource(
        [this](int nItem, int nColumn)
        {
            const CLogicalForcing forcing(m_doc.m_model.m_nRelayType);
            // With 10 rows, row 3 of column 7 is group 1, hence entry 13, and the remainder 2
            // selects its name.
            const int e = (nColumn / kGroupColumns) * m_nRowsPerPage + nItem;
            // This test must come before the arrays are indexed, because the grid can have more
            // places than there are entries. Such places stay blank.
            if (nItem < 0 || e >= forcing.Limit())
                return CControlLampList::CCell{};
            switch (nColumn % kGroupColumns)
            {
            case 0:
                return CControlLampList::CCell{CLogicalForcing::FliText(e)};
            case 1:
                return CControlLampList::CCell{CLogicalForcing::LogicalText(m_Fli.m_alIndex[e])};
            case 2:
                return CControlLampList::CCell{forcing.NameText(m_Fli.m_aszName[e])};
            case 3:
                // The empty text leaves only the lamp, chosen from the input's state and from
                // whether it is forced.
                return CControlLampList::CCell{
                    {},
                    CLogicalForcing::StatusImage(m_LogInput.m_anForceFlag[e] == CPgmLogInput::kForcedFlag,
                                                 m_Status[e])};
            default:
                return CControlLampList::CCell{CLogicalForcing::ControlText(m_LogInput.m_achForceCode[e])};
            }
        });
    list->SetEndEditHandler(
        [this](const CListEditEnd& end)
        {
            const int e = (end.m_nColumn / kGroupColumns) * m_nRowsPerPage + end.m_nRow;
            // An edit that ends without a text, or on a place past the last input, changes
            // nothing.
            if (!end.m_text || e >= CLogicalForcing(m_doc.m_model.m_nRelayType).Limit())
                return;
            // Changes the local record only; the relay learns of it with the next download.
            m_LogInput.m_achForceCode[e] = CLogicalForcing::LetterOfChoice(*end.m_text);
            List()->RedrawRow(end.m_nRow);
        });
    return true;
}

bool CForceLogicalInputDlg::OnCommand(int nID, int nCode)
{
    if (nCode == BN_CLICKED && nID == IDC_FLI_DOWNLOAD)
    {
        OnDownload();
        return true;
    }
    if (nCode == BN_CLICKED && nID == IDC_FLI_REFRESH)
    {
        OnRefresh();
        return true;
    }
    return CDialog::OnCommand(nID, nCode);
}

// The first load takes everything as read, while later ones update and redraw only entries that
// changed. Off line, or when the link does not open, it returns without a message and the records
// stay as they are.
void CForceLogicalInputDlg::LoadStatus(bool bFirst)
{
    if (!m_doc.m_model.m_bOnLine)
        return;
    CRelayOperation operation(m_doc);
    if (!operation.Open())
        return;
    // Set before the request, which is handed this record.
    m_LogIO.m_fFirmware = m_doc.m_model.m_fFirmware;
    // A failure is reported but does not end the load; the states are then worked out from what
    // m_LogIO holds.
    if (!ProtoGetLogIoStatus(&m_LogIO))
        MessageBox(CLogicalForcing::kStatusFailed);
    if (bFirst)
    {
        // The relay type's defaults stay where these reads fail.
        ProtoGetFliUsrNames(&m_Fli);
        ProtoGetFliIndices(&m_Fli);
    }
    // Read into a separate record so that a failed read leaves m_LogInput, with the user's
    // choices, untouched.
    CPgmLogInput fresh;
    CLogicalForcing::Clear(fresh);
    if (!ProtoGetFliInfo(&fresh))
    {
        MessageBox(CLogicalForcing::kReadFailed);
        return;
    }
    // The masks are taken over on every load, outside the comparison of the single entries.
    m_LogInput.m_dwForcedMask = fresh.m_dwForcedMask;
    m_LogInput.m_dwStateMask = fresh.m_dwStateMask;
    const int nLimit = CLogicalForcing(m_doc.m_model.m_nRelayType).Limit();
    for (int k = 0; k < CPgmLogInput::kInputs; ++k)
    {
        const int nStatus = CLogicalForcing::StatusOf(m_Fli.m_alIndex[k], m_LogIO);
        if (bFirst)
        {
            m_Status[k] = nStatus;
            m_LogInput.m_anForceFlag[k] = fresh.m_anForceFlag[k];
            m_LogInput.m_achForceCode[k] = fresh.m_achForceCode[k];
            continue;
        }
        // Entries past the relay type's last input have no visible cell, so later loads leave them
        // alone.
        if (k >= nLimit)
            continue;
        // A choice not downloaded gives way to the relay's state.
        if (nStatus != m_Status[k] || fresh.m_anForceFlag[k] != m_LogInput.m_anForceFlag[k] ||
            fresh.m_achForceCode[k] != m_LogInput.m_achForceCode[k])
        {
            m_Status[k] = nStatus;
            m_LogInput.m_anForceFlag[k] = fresh.m_anForceFlag[k];
            m_LogInput.m_achForceCode[k] = fresh.m_achForceCode[k];
            // The remainder gives the row: entry 13 on 10 rows is in row 3.
            if (CControlLampList* list = List())
                list->RedrawRow(k % m_nRowsPerPage);
        }
    }
}

void CForceLogicalInputDlg::OnDownload()
{
    // Remembers whether there was a poll to pause, so that the timer is restarted at the end only
    // if it was stopped here. Without a view nothing is paused.
    const bool bPolling = m_pView && m_pView->GetMonitorCount() > 0;
    if (bPolling)
        m_pView->StopPollTimer();
    if (m_doc.m_model.m_bOnLine)
    {
        {
            // The inner block ends this operation before OnRefresh, whose LoadStatus creates its
            // own.
            CRelayOperation operation(m_doc);
            if (!operation.Open())
                MessageBox(LoadString(IDS_GO_ONLINE_FAILED));
            else if (CPasswordDlg::AskRelayPassword(m_doc, false, this))
            {
                // The record carries the password with the command, so it is filled in after the
                // user has been asked.
                m_LogInput.m_strPassword = m_doc.m_strPassword;
                CWaitCursor wait;
                if (ProtoSendFliInfo(&m_LogInput))
                    MessageBox(LoadString(IDS_DOWNLOAD_SUCCESSFUL));
                else
                    MessageBox(CLogicalForcing::kSendFailed);
            }
        }
        // Follows every outcome, including a declined password or a failed send; if the read
        // succeeds, choices the relay did not take are replaced by its state.
        OnRefresh();
    }
    if (bPolling)
        m_pView->StartPollTimer();
}

void CForceLogicalInputDlg::OnRefresh()
{
    m_bRefreshing = 1;
    {
        CWaitCursor wait;
        LoadStatus(false);
    }
    m_bRefreshing = 0;
}

void CForceLogicalInputDlg::paintEvent(QPaintEvent* event)
{
    // The base class paints first, so the legend lamps drawn next are not covered by it.
    CDialog::paintEvent(event);
    QPainter painter(this);
    for (int n = 0; n < 4; ++n)
        m_ImageList.DrawLegend(painter, *this, GetDlgItem(IDC_FLI_LEGEND_OFF + n), n);
}
