/*
 * Lets the user choose forced states for logical inputs in a lamp list and download them to the
 * relay. m_forcing holds the data: Load fills it from the relay and names the entries that
 * changed, the list's cell source reads from it, and the end-edit handler puts choices into it.
 * OnDownload and OnRefresh both finish with Reload, which redraws just the changed entries and
 * relies on its caller to hold the link.
 */
#include "VyrForceLogicalInputDlg.h"

#include "VyrControlPassword.h"

#include "vyrpad/control/model/VyrControlIds.h"
#include "vyrpad/controls/VyrLampList.h"
#include "vyrpad/link/MonitorRelay.h"
#include "vyrpad/shell/VyrRelayState.h"

#include "resources/vyrpad/VyrpadResources.h"
#include "vyrpad/records/VyrRecordStrings.h"

#include "platform/CommandMap.h"
#include "platform/ui/ControlStyles.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/DialogUnits.h"
#include "platform/ui/MessageBoxService.h"
#include "platform/ui/WaitCursor.h"

#include <QApplication>
#include <QPainter>
#include <QResizeEvent>

namespace vyr
{
// The relay type is not asked for yet, so m_forcing starts with type 0 and OnInitDialog replaces
// it before anything is loaded.
CVyrForceLogicalInputDlg::CVyrForceLogicalInputDlg(CVyrRelayState& state, IVyrMonitorRelay& relay, QWidget* pParentWnd)
    : CDialog(IDD_VYR_FORCE_LOGICAL, pParentWnd), m_state(state), m_relay(relay), m_forcing(state, 0)
{
}

CVyrLampList* CVyrForceLogicalInputDlg::List() const
{
    return GetDlgItemAs<CVyrLampList>(IDC_VYR_FLI_LIST);
}

void CVyrForceLogicalInputDlg::BuildTemplate(CDialogTemplate& t)
{
    t.Caption("Force Logical Input").DialogSize(420, 236);
    t.Custom(IDC_VYR_FLI_LIST,
             [this](QWidget* parent) { return new CVyrLampList(m_lamps, CVyrLogicalForcing::kGroupColumns, parent); })
        .At(7, 7, 406, 172);
    const int anIDs[] = {IDC_VYR_FLI_LEGEND_DISABLED, IDC_VYR_FLI_LEGEND_ENABLED, IDC_VYR_FLI_LEGEND_FORCE_DISABLED,
                         IDC_VYR_FLI_LEGEND_FORCE_ENABLED};
    const char* apszTexts[] = {"Disabled", "Enabled", "Force Disabled", "Force Enabled"};
    for (int k = 0; k < 4; ++k)
    {
        // The hidden text only marks the place where paintEvent draws lamp k, so the id arrays in
        // both methods must keep the same order. Entries are 80 units apart: for k = 3 the lamp is
        // at 250 and its label at 266.
        t.Text(anIDs[k], "").At(10 + 80 * k, 188, 12, 12).Hidden();
        t.Text(IDC_STATIC, apszTexts[k]).At(26 + 80 * k, 190, 60, 9);
    }
    t.Button(IDC_VYR_FLI_DOWNLOAD, "Download To Relay", BS_PUSHBUTTON | WS_TABSTOP).At(95, 212, 80, 14);
    t.Button(IDC_VYR_FLI_REFRESH, "Refresh", BS_PUSHBUTTON | WS_TABSTOP).At(185, 212, 60, 14);
    t.Button(IDCANCEL, "Cancel", BS_PUSHBUTTON | WS_TABSTOP).At(255, 212, 60, 14);
}

const CCommandMapBase* CVyrForceLogicalInputDlg::GetCommandMap() const
{
    using Map = CCommandMap<CVyrForceLogicalInputDlg>;
    // Static, so the map is built on the first call and shared by all instances; the CDialog map
    // is passed in as its base.
    static const Map map(CDialog::GetCommandMap(),
                         {Map::Control(BN_CLICKED, IDC_VYR_FLI_DOWNLOAD, &CVyrForceLogicalInputDlg::OnDownload),
                          Map::Control(BN_CLICKED, IDC_VYR_FLI_REFRESH, &CVyrForceLogicalInputDlg::OnRefresh)});
    return &map;
}

bool CVyrForceLogicalInputDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_forcing = CVyrLogicalForcing(m_state, m_relay.GetRelayType());
    // Only the two buttons depend on the connection; the load below runs either way.
    const bool bOnLine = m_relay.IsConnected();
    EnableDlgItem(IDC_VYR_FLI_DOWNLOAD, bOnLine);
    EnableDlgItem(IDC_VYR_FLI_REFRESH, bOnLine);
    {
        CMonitorLinkHold hold(m_relay);
        // Filled by Load but not used here, since the list has no cell source yet and there is
        // nothing to redraw.
        std::vector<int> changed;
        std::vector<std::string> messages;
        {
            CWaitCursor wait;
            messages = m_forcing.Load(m_relay, changed);
        }
        for (const std::string& message : messages)
            MessageBox(message, {}, MB_OK);
    }
    CVyrLampList* list = List();
    CVyrListCells& cells = list->Cells();
    cells.m_bEditingEnabled = true;
    cells.m_nEditableColumn = CVyrLogicalForcing::kControlColumn;
    // The columns repeat in groups, and this step makes the Control column editable in each group
    // rather than in the first alone.
    cells.m_nColumnStep = CVyrLogicalForcing::kGroupColumns;
    cells.m_choices.assign(std::begin(CVyrLogicalForcing::kChoices), std::end(CVyrLogicalForcing::kChoices));
    std::vector<std::pair<std::string, int>> group;
    for (const auto& column : CVyrLogicalForcing::kColumns)
        group.emplace_back(column.m_pszHeading, DialogUnitsToPixelsX(column.m_nWidth, font()));
    // Qt holds back the resize event of a hidden widget until it is about to be shown. One is sent
    // now so that the list has handled its size before the columns and the locks are laid out by
    // rows per page.
    QResizeEvent resize(list->size(), list->size());
    QApplication::sendEvent(list, &resize);
    list->BuildColumns(group, CVyrLogicalForcing::kFlis);
    // No Control cell past FLI 32 opens a choice.
    const int nColumns = list->columnCount();
    // The locks are stored row by row: with 10 columns, row 2 and column 3 would be element 2 * 10
    // + 3 = 23. The index in the loop must use the same column count as this size.
    cells.m_cellLocks.assign(static_cast<size_t>(list->RowsPerPage() * nColumns), 0);
    for (int nRow = 0; nRow < list->RowsPerPage(); ++nRow)
        for (int nColumn = 0; nColumn < nColumns; ++nColumn)
            if (list->EntryAt(nRow, nColumn) < 0)
                cells.m_cellLocks[static_cast<size_t>(nRow * nColumns + nColumn)] = 1;
    // Cells are produced from m_forcing when the list asks for them, so a change there needs a
    // redraw but no copy into the list. Columns 0 to 3 are display only; any other is the Control
    // cell, the one that offers a choice.
    list->SetCellSource(
        [this](int nFli, int nColumn)
        {
            CVyrLampList::CCell cell;
            switch (nColumn)
            {
            case 0:
                cell.m_strText = m_forcing.FliText(nFli);
                break;
            case 1:
                cell.m_strText = m_forcing.LogicalText(nFli);
                break;
            case 2:
                cell.m_strText = m_forcing.NameText(nFli);
                break;
            case 3:
                cell.m_nImage = m_forcing.StatusImage(nFli);
                break;
            default:
                cell.m_strText = m_forcing.ControlText(nFli);
                cell.m_bChoice = true;
                break;
            }
            return cell;
        });
    list->SetEndEditHandler(
        [this](const CVyrListEditEnd& end)
        {
            CVyrLampList* pList = List();
            const int nFli = pList->EntryAt(end.m_nRow, end.m_nColumn);
            // An edit that ended without a text, or in a cell that belongs to no entry, changes
            // nothing.
            if (!end.m_text || nFli < 0)
                return;
            // The choice is kept in m_forcing; sending it waits for OnDownload.
            m_forcing.Choose(nFli, *end.m_text);
            pList->RedrawEntry(nFli);
        });
    return true;
}

void CVyrForceLogicalInputDlg::Reload()
{
    std::vector<int> changed;
    std::vector<std::string> messages;
    {
        CWaitCursor wait;
        messages = m_forcing.Load(m_relay, changed);
    }
    for (const std::string& message : messages)
        MessageBox(message, {}, MB_OK);
    // Entries are redrawn after the messages have been closed, and only those that Load named.
    if (CVyrLampList* list = List())
        for (int nFli : changed)
            list->RedrawEntry(nFli);
}

void CVyrForceLogicalInputDlg::OnDownload()
{
    // The button was enabled or disabled once, when the dialog opened, so the connection is asked
    // for again here.
    if (!m_relay.IsConnected())
        return;
    // One hold covers the password step, the sending, its message and the reload.
    CMonitorLinkHold hold(m_relay);
    std::optional<std::string> message;
    {
        // Starts empty, so no wait cursor covers the password dialog; the password step fills it
        // once a password is given. Leaving the block ends it before the message box.
        std::optional<CWaitCursor> wait;
        message = m_forcing.Download(m_relay, VyrSendingPasswordStep(m_state, wait), &LoadVyrString);
    }
    if (message)
        MessageBox(*message, {}, MB_OK);
    // A cancelled password still reads the relay again.
    Reload();
}

void CVyrForceLogicalInputDlg::OnRefresh()
{
    CMonitorLinkHold hold(m_relay);
    Reload();
}

void CVyrForceLogicalInputDlg::paintEvent(QPaintEvent* event)
{
    // The base paints first, so that the lamps are drawn on top of its output.
    CDialog::paintEvent(event);
    QPainter painter(this);
    const int anIDs[] = {IDC_VYR_FLI_LEGEND_DISABLED, IDC_VYR_FLI_LEGEND_ENABLED, IDC_VYR_FLI_LEGEND_FORCE_DISABLED,
                         IDC_VYR_FLI_LEGEND_FORCE_ENABLED};
    // k selects both the place and the lamp picture, so the order of the ids decides which picture
    // stands beside which label.
    for (int k = 0; k < 4; ++k)
        m_lamps.DrawLegend(painter, *this, GetDlgItem(anIDs[k]), k);
}
} // namespace vyr
