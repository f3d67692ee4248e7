/*
 * Edits which logical entries drive each relay output, together with the outputs' names, timers
 * and AND/OR logic. CVyrPgmOutputsMap is the working state: timers, logic and elements go into it
 * as they are edited, while names and cells are collected on OK, when the record is written. The
 * feedbacks dialog adds one more layer, CVyrOutputFeedbacks, which holds its edits until its own
 * OK commits them to the map. They reach the record with the main dialog's OK.
 */
#include "VyrPgmOutputsDlg.h"

#include "VyrFunctionDlg.h"
#include "VyrMapGrids.h"

#include "resources/vyrpad/Resource.h"
#include "resources/vyrpad/ResourceSwitch.h"
#include "vyrpad/controls/VyrSettingValueDlg.h"
#include "vyrpad/records/VyrPgmOutputs.h"
#include "vyrpad/records/VyrRecordStrings.h"
#include "vyrpad/settings/model/VyrFunctionChoices.h"
#include "vyrpad/settings/model/VyrSettingsIds.h"

#include "platform/ui/ControlStyles.h"
#include "platform/ui/DialogTemplate.h"

#include <QLineEdit>

namespace vyr
{
namespace
{
// The outputs grid's left edge in the map and in the feedbacks dialog (dialog units); column c's cells are
// centred at the left edge + 20 + 44 c (+ 4 in the feedbacks dialog's grid).
constexpr int kPgmOutputsGridLeft = 88;
constexpr int kPgmOutputsColumnPitch = 44;

// The 7 is half of a 14-unit cell. In the map, column 0 is centred at 88 + 13 + 7 = 108 and column
// 6 at 372. With 17 for the feedbacks dialog, column 0 is at 112 and column 7 at 420. nFirstLeft
// must match the first figure of the grid's layout, or the headings drift away from the cells.
int PgmOutputsColumnCentre(int nColumn, int nFirstLeft = 13)
{
    return kPgmOutputsGridLeft + nFirstLeft + 7 + kPgmOutputsColumnPitch * nColumn;
}
} // namespace

CVyrLogicalOutputsPane::CVyrLogicalOutputsPane(CVyrPgmOutputsMap& map, QWidget* pParentWnd)
    : CDialog(IDD_VYR_LOGICAL_OUTPUTS, pParentWnd), m_map(map)
{
    setWindowFlags(Qt::Widget);
}

// m_bClickable must have its final value before this call, since creating the controls fixes their
// styles.
void CVyrLogicalOutputsPane::Create(QWidget* parent)
{
    setParent(parent, Qt::Widget);
    CreateControls();
    InitDialog();
    show();
}

void CVyrLogicalOutputsPane::BuildTemplate(CDialogTemplate& t)
{
    t.DialogSize(68, CMapGridLayout::ContentHeight(CVyrPgmOutputsMap::kRows));
    // The sample lends the rows its font and is hidden once they have it.
    t.Text(IDC_VYR_LOGICAL_OUTPUT_SAMPLE, "Sample").At(4, CMapGridLayout::kRowTop + 2, 44, 10);
    // A static control without SS_NOTIFY sends no click notifications, so the rows of a copy pane
    // do not react at all.
    const unsigned nStyle = SS_LEFT | SS_SUNKEN | (m_bClickable ? SS_NOTIFY : 0u);
    for (int nRow = 0; nRow < CVyrPgmOutputsMap::kRows; ++nRow)
        t.Text(IDC_VYR_LOGICAL_OUTPUT_FIRST + nRow, "----", nStyle)
            .At(4, CMapGridLayout::kRowTop + 2 + CMapGridLayout::kRowPitch * nRow, 60, 10);
}

bool CVyrLogicalOutputsPane::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (QWidget* sample = GetDlgItem(IDC_VYR_LOGICAL_OUTPUT_SAMPLE))
    {
        for (int nRow = 0; nRow < CVyrPgmOutputsMap::kRows; ++nRow)
            if (QWidget* row = GetDlgItem(IDC_VYR_LOGICAL_OUTPUT_FIRST + nRow))
                row->setFont(sample->font());
        sample->hide();
    }
    ShowTexts();
    return true;
}

// Reads all rows from the map again, so element choices not yet written to the record are shown
// too.
void CVyrLogicalOutputsPane::ShowTexts()
{
    for (int nRow = 0; nRow < CVyrPgmOutputsMap::kRows; ++nRow)
        SetDlgItemText(IDC_VYR_LOGICAL_OUTPUT_FIRST + nRow, m_map.RowText(nRow));
}

bool CVyrLogicalOutputsPane::OnCommand(int nID, int nCode)
{
    // Row ids are consecutive, so the distance from the first id is the row: first id + 5 gives
    // row 5. The range check leaves the ids of other controls to the base.
    const int nRow = nID - IDC_VYR_LOGICAL_OUTPUT_FIRST;
    if (!m_bClickable || nCode != STN_CLICKED || nRow < 0 || nRow >= CVyrPgmOutputsMap::kRows)
        return CDialog::OnCommand(nID, nCode);
    // The first row's element cannot be changed in the map.
    if (CVyrPgmOutputsMap::CanChooseRow(nRow))
    {
        CResourceSwitch resources;
        CVyrOutputFunctionDlg dlg(m_map.RelayType(), this);
        dlg.m_strSelection = GetDlgItemText(nID);
        // Cancel leaves both the map and the field alone. After a choice the field shows the map's
        // text for the row, not the chooser's.
        if (dlg.DoModal() == 1)
        {
            m_map.Choose(nRow, ChoiceShortName(dlg.m_strSelection));
            SetDlgItemText(nID, m_map.RowText(nRow));
        }
    }
    // Also reached for a row that cannot be chosen: the click counts as handled, though no chooser
    // opens.
    return true;
}

CVyrLogicalOutputsCopyPane::CVyrLogicalOutputsCopyPane(CVyrPgmOutputsMap& map, QWidget* pParentWnd)
    : CVyrLogicalOutputsPane(map, pParentWnd)
{
    // Set after the base constructor has run but before Create, in time for both the control
    // styles and the click check.
    m_bClickable = false;
}

CVyrPgmOutputsDlg::CVyrPgmOutputsDlg(CVyrPgmOutputs& record, int relayType, float fFirmware, QWidget* pParentWnd)
    : CMapDialog(IDD_VYR_PGM_OUTPUTS, pParentWnd), m_record(record), m_map(relayType, fFirmware), m_pane(m_map)
{
    // The map is filled here and once more in OnInitDialog, so a second run begins with the
    // record's current contents.
    m_map.Open(record);
}

void CVyrPgmOutputsDlg::BuildTemplate(CDialogTemplate& t)
{
    RegisterVyrMapPictures();
    t.Caption("Programmable Outputs").DialogSize(414, 330);
    t.Text(IDC_STATIC, "TIMERS:").At(40, 8, 40, 8);
    t.Text(IDC_STATIC, "NAME:").At(40, 39, 40, 8);
    t.Text(IDC_STATIC, "LOGIC").At(40, 61, 40, 8);
    for (int c = 0; c < CVyrPgmOutputsMap::kOutputs; ++c)
    {
        // The left edge of the 40-unit controls centred on the column: 108 - 20 = 88 for the
        // first. The logic text is 20 wide and so starts 10 further right.
        const int x = PgmOutputsColumnCentre(c) - 20;
        t.Text(kVyrOutputTimerIds[c], "0.00  ", SS_RIGHT | SS_SUNKEN | SS_NOTIFY).At(x, 7, 40, 10);
        // Only the seventh heading needs an id of its own, because it is hidden on relays without
        // that output.
        t.Text(c == 6 ? static_cast<int>(IDC_VYR_PGM_OUTPUTS_LABEL_OUT7) : IDC_STATIC, "Out-" + std::to_string(c + 1),
               SS_CENTER)
            .At(x, 23, 40, 8);
        t.Edit(IDC_VYR_PGM_OUTPUTS_NAME_OUT1 + c).At(x, 36, 40, 14);
        t.Text(kVyrOutputLogicIds[c], "OR", SS_CENTER | SS_SUNKEN | SS_NOTIFY).At(x + 10, 60, 20, 10);
    }
    t.GroupBox(IDC_STATIC, "").At(5, 76, 71, 224);
    t.GroupBox(IDC_STATIC, "").At(82, 76, 314, 224);
    AddMapArea(t, {6, 83, 68, 212}, {kPgmOutputsGridLeft, 83, 306, 212}, IDC_VYR_PGM_OUTPUTS_SCROLL,
               {400, 80, 10, 220});
    t.Picture(IDC_STATIC, IDB_VYR_MAP_RED).At(10, 310, 10, 10);
    t.Text(IDC_STATIC, "=  Output is Selected").At(24, 311, 90, 8);
    t.Button(IDC_VYR_PGM_OUTPUTS_FEEDBACKS, "Feedbacks").At(230, 308, 50, 14);
    t.Button(IDOK, "OK", BS_DEFPUSHBUTTON).At(288, 308, 50, 14);
    t.Button(IDCANCEL, "Cancel").At(346, 308, 50, 14);
}

bool CVyrPgmOutputsDlg::OnInitDialog()
{
    CMapDialog::OnInitDialog();
    m_map.Open(m_record);
    m_pane.Create(NamesViewport());
    ShowMap(&m_pane, new CVyrOutputGridPane(m_map.OutputCells()), CVyrPgmOutputsMap::kMaxScroll);
    for (int c = 0; c < CVyrPgmOutputsMap::kOutputs; ++c)
    {
        if (auto* edit = GetDlgItemAs<QLineEdit>(IDC_VYR_PGM_OUTPUTS_NAME_OUT1 + c))
            edit->setMaxLength(CVyrPgmOutputsMap::kNameLength);
        SetDlgItemText(IDC_VYR_PGM_OUTPUTS_NAME_OUT1 + c, m_map.Name(c));
        SetDlgItemText(kVyrOutputLogicIds[c], m_map.LogicText(c));
        SetDlgItemText(kVyrOutputTimerIds[c], m_map.TimerText(c));
    }
    // The seventh column's logic, timer, name and heading are shown or hidden together. The cast
    // makes all elements of the braced list int, which the loop needs to deduce the list's type.
    const bool bOutput7 = m_map.HasOutput7();
    for (int nID : {kVyrOutputLogicIds[6], kVyrOutputTimerIds[6], IDC_VYR_PGM_OUTPUTS_NAME_OUT1 + 6,
                    static_cast<int>(IDC_VYR_PGM_OUTPUTS_LABEL_OUT7)})
        ShowDlgItem(nID, bOutput7);
    ShowDlgItem(IDC_VYR_PGM_OUTPUTS_FEEDBACKS, m_map.FeedbacksShown());
    return true;
}

bool CVyrPgmOutputsDlg::OnCommand(int nID, int nCode)
{
    // The feedbacks dialog has committed to the map before it returns 1; the mark makes this
    // dialog report the change as well.
    if (nCode == BN_CLICKED && nID == IDC_VYR_PGM_OUTPUTS_FEEDBACKS && m_map.FeedbacksShown())
    {
        CResourceSwitch resources;
        CVyrOutputFeedbackDlg dlg(m_map, this);
        if (dlg.DoModal() == 1)
            m_map.MarkChanged();
        return true;
    }
    // The loop covers only the outputs this relay has, so the ids of a hidden column fall through
    // to the base.
    if (nCode == STN_CLICKED)
        for (int c = 0; c < m_map.OutputColumns(); ++c)
        {
            if (nID == kVyrOutputLogicIds[c])
            {
                m_map.ToggleLogic(c);
                SetDlgItemText(nID, m_map.LogicText(c));
                return true;
            }
            if (nID == kVyrOutputTimerIds[c])
            {
                EditTimer(c);
                return true;
            }
        }
    return CMapDialog::OnCommand(nID, nCode);
}

// Works on the stored number, not on the text in the field. The map names the range table row that
// sets the limits and scaling for this relay, and the same row decides whether the entry is
// multiplied. Cancel returns before anything is stored. After OK the field takes the text the
// entry dialog made for the value.
void CVyrPgmOutputsDlg::EditTimer(int nOutput)
{
    CResourceSwitch resources;
    CVyrSettingValueDlg dlg(this);
    dlg.m_strCaption = LoadVyrString(IDS_ENTER_CAPTION);
    dlg.m_strLabel = CVyrPgmOutputsMap::TimerLabel(nOutput);
    dlg.m_entry.m_row = CSettingRangeTable::Row(m_map.TimerRow());
    dlg.m_entry.m_bMultiply = CSettingRangeTable::IsMultiplyRow(m_map.TimerRow());
    dlg.m_entry.m_lValue = m_map.Timer(nOutput);
    if (dlg.DoModal() != 1)
        return;
    m_map.SetTimer(nOutput, dlg.m_entry.m_lValue);
    SetDlgItemText(kVyrOutputTimerIds[nOutput], dlg.m_strValue);
}

// The names must be in the map before WriteBack copies it to the record. A hidden seventh output
// is skipped, so its loaded name is kept. The base call comes last, after the record has been
// written.
void CVyrPgmOutputsDlg::OnOK()
{
    for (int c = 0; c < CVyrPgmOutputsMap::kOutputs; ++c)
        if (c < m_map.OutputColumns())
            m_map.SetName(c, GetDlgItemText(IDC_VYR_PGM_OUTPUTS_NAME_OUT1 + c));
    m_map.WriteBack(m_record, Grid()->Cells());
    CMapDialog::OnOK();
}

int CVyrPgmOutputsDlg::DoModal()
{
    if (CMapDialog::DoModal() != IDOK)
        return 2;
    // The map decides whether anything changed; an OK without changes gives the same 2 as Cancel.
    return m_map.IsChanged() ? 1 : 2;
}

// m_feedbacks holds this dialog's edits apart from the map, so Cancel can drop them without
// undoing anything there.
CVyrOutputFeedbackDlg::CVyrOutputFeedbackDlg(CVyrPgmOutputsMap& map, QWidget* pParentWnd)
    : CMapDialog(IDD_VYR_OUTPUT_FEEDBACKS, pParentWnd), m_map(map), m_feedbacks(map), m_pane(map)
{
}

void CVyrOutputFeedbackDlg::BuildTemplate(CDialogTemplate& t)
{
    RegisterVyrMapPictures();
    t.Caption("Programmable Outputs - Feedbacks").DialogSize(459, 309);
    t.Text(IDC_STATIC, "LOGIC").At(40, 36, 40, 8);
    for (int k = 0; k < CVyrPgmOutputsMap::kFeedbacks; ++k)
    {
        // For the first feedback x is 112, which puts the 30-unit heading at 97 and the 20-unit
        // logic text at 102, both centred over the cells.
        const int x = PgmOutputsColumnCentre(k, 17);
        t.Text(IDC_STATIC, "FB0" + std::to_string(k + 1), SS_CENTER).At(x - 15, 16, 30, 8);
        t.Text(IDC_VYR_OUTPUT_FEEDBACKS_LOGIC_FB1 + k, "OR", SS_CENTER | SS_SUNKEN | SS_NOTIFY).At(x - 10, 34, 20, 10);
    }
    t.GroupBox(IDC_VYR_OUTPUT_FEEDBACKS_NAMES_BOX, "").At(5, 46, 71, 224);
    t.GroupBox(IDC_VYR_OUTPUT_FEEDBACKS_GRID_BOX, "").At(82, 46, 356, 224);
    AddMapArea(t, {6, 52, 68, 212}, {kPgmOutputsGridLeft, 52, 342, 212}, IDC_VYR_OUTPUT_FEEDBACKS_SCROLL,
               {442, 50, 10, 220});
    t.Picture(IDC_STATIC, IDB_VYR_MAP_RED).At(10, 284, 10, 10);
    t.Text(IDC_STATIC, "=  Feedback is Selected").At(24, 285, 100, 8);
    t.Button(IDOK, "OK", BS_DEFPUSHBUTTON).At(330, 284, 50, 14);
    t.Button(IDCANCEL, "Cancel").At(388, 284, 50, 14);
}

bool CVyrOutputFeedbackDlg::OnInitDialog()
{
    CMapDialog::OnInitDialog();
    m_bChanged = 0;
    // Built again from the map for each run, so logic toggles left over from a cancelled run are
    // gone.
    m_feedbacks = CVyrOutputFeedbacks(m_map);
    m_pane.Create(NamesViewport());
    ShowMap(&m_pane, new CVyrFeedbackOutputGridPane(m_feedbacks.Cells()), CVyrPgmOutputsMap::kMaxScroll);
    for (int k = 0; k < CVyrPgmOutputsMap::kFeedbacks; ++k)
        SetDlgItemText(IDC_VYR_OUTPUT_FEEDBACKS_LOGIC_FB1 + k, m_feedbacks.LogicText(k));
    return true;
}

bool CVyrOutputFeedbackDlg::OnCommand(int nID, int nCode)
{
    // The logic texts have consecutive ids, so the offset is the feedback's index from 0. The
    // toggle changes only m_feedbacks; the map gets it on OK.
    const int k = nID - IDC_VYR_OUTPUT_FEEDBACKS_LOGIC_FB1;
    if (nCode == STN_CLICKED && k >= 0 && k < CVyrPgmOutputsMap::kFeedbacks)
    {
        m_feedbacks.ToggleLogic(k);
        SetDlgItemText(nID, m_feedbacks.LogicText(k));
        return true;
    }
    return CMapDialog::OnCommand(nID, nCode);
}

void CVyrOutputFeedbackDlg::OnOK()
{
    // Commit is where the grid's cells are handed over, so the changed state is read after it.
    // Asking earlier could miss edits made only in the grid.
    m_feedbacks.Commit(Grid()->Cells(), m_map);
    m_bChanged = m_feedbacks.IsChanged() ? 1 : 0;
    CMapDialog::OnOK();
}

int CVyrOutputFeedbackDlg::DoModal()
{
    // Gives 1 only for an OK that committed a change. The opener relies on this to mark the map.
    return CMapDialog::DoModal() == IDOK && m_bChanged ? 1 : 2;
}
} // namespace vyr
