/*
 * Lists the relay's sealed-in outputs with their states and sends de-energize commands for the
 * rows chosen. OnInitDialog sizes m_states and m_choices to the row count of m_rules, loads states
 * and names, and gives the list two callbacks: one supplies a cell's content from these members,
 * the other stores a finished edit in m_choices. Both vectors share the same row index. A download
 * passes m_choices and m_command to m_rules.
 */
#include "VyrSealedInAlarmsDlg.h"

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
CVyrSealedInAlarmsDlg::CVyrSealedInAlarmsDlg(CVyrRelayState& state, IVyrMonitorRelay& relay, QWidget* pParentWnd)
    : CDialog(IDD_VYR_SEALED_IN_ALARMS, pParentWnd), m_state(state), m_relay(relay)
{
    // The command starts empty; the control dialogs leave its kind 0.
    m_command.m_nRelayType = 0;
}

CVyrLampList* CVyrSealedInAlarmsDlg::List() const
{
    return GetDlgItemAs<CVyrLampList>(IDC_VYR_SEALED_LIST);
}

void CVyrSealedInAlarmsDlg::BuildTemplate(CDialogTemplate& t)
{
    t.Caption("Sealed In Alarms").DialogSize(460, 226);
    t.Custom(IDC_VYR_SEALED_LIST,
             [this](QWidget* parent) { return new CVyrLampList(m_lamps, CVyrSealedInAlarms::kGroupColumns, parent); })
        .At(7, 7, 446, 172);
    // Ids and texts are paired by position. The texts with ids are hidden and only mark where
    // paintEvent draws the lamps; for k = 1 the lamp is at x = 90 and its caption at x = 106.
    const int anIDs[] = {IDC_VYR_SEALED_LEGEND_OFF, IDC_VYR_SEALED_LEGEND_ON, IDC_VYR_SEALED_LEGEND_UNAVAILABLE};
    const char* apszTexts[] = {"De-energized", "Energized", "Unavailable"};
    for (int k = 0; k < 3; ++k)
    {
        t.Text(anIDs[k], "").At(10 + 80 * k, 186, 12, 12).Hidden();
        t.Text(IDC_STATIC, apszTexts[k]).At(26 + 80 * k, 188, 60, 9);
    }
    t.Button(IDC_VYR_SEALED_DOWNLOAD, "Download To Relay", BS_PUSHBUTTON | WS_TABSTOP).At(105, 204, 80, 14);
    t.Button(IDC_VYR_SEALED_DEENERGIZE_ALL, "De-energize All", BS_PUSHBUTTON | WS_TABSTOP).At(195, 204, 70, 14);
    t.Button(IDCANCEL, "Cancel", BS_PUSHBUTTON | WS_TABSTOP).At(275, 204, 60, 14);
}

const CCommandMapBase* CVyrSealedInAlarmsDlg::GetCommandMap() const
{
    using Map = CCommandMap<CVyrSealedInAlarmsDlg>;
    static const Map map(
        CDialog::GetCommandMap(),
        {Map::Control(BN_CLICKED, IDC_VYR_SEALED_DOWNLOAD, &CVyrSealedInAlarmsDlg::OnDownload),
         Map::Control(BN_CLICKED, IDC_VYR_SEALED_DEENERGIZE_ALL, &CVyrSealedInAlarmsDlg::OnDeenergizeAll)});
    return &map;
}

bool CVyrSealedInAlarmsDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The rules must know the relay type before Rows() is used to size the vectors below.
    m_rules = CVyrSealedInAlarms(m_relay.GetRelayType());
    m_names.Initialize();
    // Both vectors need their full length before the cell source is set, because it indexes them
    // without a range check.
    m_states.assign(static_cast<size_t>(m_rules.Rows()), 0);
    m_choices.assign(static_cast<size_t>(m_rules.Rows()), CVyrSealedInAlarms::kNoChange);
    EnableDlgItem(IDC_VYR_SEALED_DOWNLOAD, m_relay.IsConnected());
    {
        // Hold and wait cursor end with this block, before the list is set up.
        CMonitorLinkHold hold(m_relay);
        CWaitCursor wait;
        m_rules.Load(m_relay, m_states, m_names);
    }
    CVyrLampList* list = List();
    CVyrListCells& cells = list->Cells();
    // The step equals the width of a column group, so the Control column can be edited in each
    // group. The offered texts are the same constants that m_choices stores.
    cells.m_bEditingEnabled = true;
    cells.m_nEditableColumn = CVyrSealedInAlarms::kControlColumn;
    cells.m_nColumnStep = CVyrSealedInAlarms::kGroupColumns;
    cells.m_choices = {CVyrSealedInAlarms::kNoChange, CVyrSealedInAlarms::kDeEnergize};
    std::vector<std::pair<std::string, int>> group;
    // Column widths are given in dialog units, so they are converted with the dialog's font.
    for (const auto& column : CVyrSealedInAlarms::kColumns)
        group.emplace_back(column.m_pszHeading, DialogUnitsToPixelsX(column.m_nWidth, font()));
    // Qt holds back resize events while a widget is not visible. sendEvent delivers this one at
    // once, so the list has handled its size before the columns are built and RowsPerPage is read.
    QResizeEvent resize(list->size(), list->size());
    QApplication::sendEvent(list, &resize);
    list->BuildColumns(group, m_rules.Rows());
    // A zeroed byte per cell: no cell is blocked; the places past the rows report no row.
    cells.m_cellLocks.assign(static_cast<size_t>(list->RowsPerPage() * list->columnCount()), 0);
    // Called when a cell's content is needed, so changes to m_states or m_choices show after a
    // redraw. nColumn counts within a group: 0 the name, 1 the lamp, otherwise the choice. A
    // nonzero state lights the lamp.
    list->SetCellSource(
        [this](int nRow, int nColumn)
        {
            CVyrLampList::CCell cell;
            if (nColumn == 0)
                cell.m_strText = m_rules.Name(nRow, m_names);
            else if (nColumn == 1)
                cell.m_nImage = m_states[static_cast<size_t>(nRow)] ? CLampStrip::LampOn : CLampStrip::LampOff;
            else
            {
                cell.m_strText = m_choices[static_cast<size_t>(nRow)];
                cell.m_bChoice = true;
            }
            return cell;
        });
    list->SetEndEditHandler(
        [this](const CVyrListEditEnd& end)
        {
            CVyrLampList* pList = List();
            // The edit reports a place in the grid, which EntryAt turns into a row of m_choices. A
            // negative result means no row is there, and an edit without text leaves the choice as
            // it was.
            const int nRow = pList->EntryAt(end.m_nRow, end.m_nColumn);
            if (!end.m_text || nRow < 0)
                return;
            // Stored before the redraw, which takes the text from m_choices.
            m_choices[static_cast<size_t>(nRow)] = *end.m_text;
            pList->RedrawEntry(nRow);
        });
    return true;
}

// Changes the choices only; nothing goes to the relay until a download. The viewport is updated
// because Qt item views paint their cells there.
void CVyrSealedInAlarmsDlg::OnDeenergizeAll()
{
    for (std::string& choice : m_choices)
        choice = CVyrSealedInAlarms::kDeEnergize;
    if (CVyrLampList* list = List())
        list->viewport()->update();
}

// The states are not read again afterwards, so the lamps keep showing what was read at opening.
void CVyrSealedInAlarmsDlg::OnDownload()
{
    CMonitorLinkHold hold(m_relay);
    std::optional<std::string> message;
    {
        std::optional<CWaitCursor> wait;
        message =
            m_rules.Download(m_relay, m_command, m_choices, VyrSendingPasswordStep(m_state, wait), &LoadVyrString);
    }
    if (message)
        MessageBox(*message, {}, MB_OK);
}

void CVyrSealedInAlarmsDlg::paintEvent(QPaintEvent* event)
{
    CDialog::paintEvent(event);
    // Opened after the base call has returned, as Qt allows only one active painter on a widget at
    // a time.
    QPainter painter(this);
    m_lamps.DrawLegend(painter, *this, GetDlgItem(IDC_VYR_SEALED_LEGEND_OFF), CLampStrip::LampOff);
    m_lamps.DrawLegend(painter, *this, GetDlgItem(IDC_VYR_SEALED_LEGEND_ON), CLampStrip::LampOn);
    m_lamps.DrawUnavailableLegend(painter, *this, GetDlgItem(IDC_VYR_SEALED_LEGEND_UNAVAILABLE));
}
} // namespace vyr
