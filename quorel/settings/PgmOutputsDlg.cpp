/*
 * Builds and runs the output contacts editor around the working copy m_map. BuildTemplate places
 * the controls, then OnInitDialog opens the record into m_map and fills the controls from it.
 * Clicks on logic texts and timers change m_map at once, while the names and the grid cells stay
 * in their controls until OnOK collects them. OnOK hands these, the names column and the
 * sub-dialogs' words to WriteBack in one step and then sets the changed flag.
 */
#include "PgmOutputsDlg.h"

#include "quorel/controls/SettingValueDlg.h"
#include "quorel/settings/model/LogicalChooser.h"
#include "quorel/settings/model/PgmMapIds.h"
#include "quorel/shell/QuorelDoc.h"
#include "resources/quorel/Resource.h"

#include "platform/ResourceModule.h"
#include "platform/ui/ControlStyles.h"
#include "platform/ui/DialogTemplate.h"

#include <QLineEdit>

namespace
{
// Where the cells of the outputs grid sit in its window, and where that window and the names column stand.
constexpr CMapGridLayout kPgmOutputsLayout{13, 44, 14};
constexpr int kPgmOutputsGridLeft = 88;
constexpr int kPgmOutputsViewHeight = 212;

// Gives the horizontal centre of an output's column, so that the controls above the grid line up
// with it. The callers subtract half a control's width: a name edit 38 wide starts 19 to the left.
int PgmOutputsColumnCenter(int nOutput)
{
    return kPgmOutputsGridLeft + kPgmOutputsLayout.m_nFirstLeft + kPgmOutputsLayout.m_nColumnPitch * nOutput + 7;
}

std::unique_ptr<CPgmOutputMapDlg> MakePgmFeedbacks(CQuorelDoc& doc, EPgmOutputsLayout layout, QWidget* pParent)
{
    if (layout == EPgmOutputsLayout::kSoftTimers)
        return std::make_unique<CPgmFeedbacksTimersDlg>(doc, pParent);
    return std::make_unique<CPgmFeedbacksDlg>(doc, pParent);
}
} // namespace

// The template id is chosen from the layout parameter, not through IsSoftTimers, because m_map
// does not exist yet while the base is constructed.
CPgmOutputsEditor::CPgmOutputsEditor(CQuorelDoc& doc, EPgmOutputsLayout layout, QWidget* pParentWnd)
    : CMapDialog(layout == EPgmOutputsLayout::kSoftTimers ? IDD_PGM_OUTPUTS_SOFT_TIMERS : IDD_PGM_OUTPUTS, pParentWnd),
      m_doc(doc), m_map(LogicalProfileOf(doc), layout), m_pane(doc), m_pFeedbacks(MakePgmFeedbacks(doc, layout, this)),
      m_targets1(doc, this), m_targets2(doc, this), m_targets3(doc, this)
{
}

// Soft timers are numbered pickups first, then dropouts: timer 8 is the dropout of the third
// output, kPgmOutputDropoutIds[2]. In the classic layout timer 6 is simply the seventh entry of
// kPgmPickupTimers.
int CPgmOutputsEditor::TimerId(int nTimer) const
{
    return IsSoftTimers() && nTimer >= 6 ? kPgmOutputDropoutIds[nTimer - 6] : kPgmPickupTimers[nTimer];
}

void CPgmOutputsEditor::BuildTemplate(CDialogTemplate& t)
{
    const bool bSoft = IsSoftTimers();
    // Top edge of the grid; the soft layout needs 18 units more for its second row of timers. The
    // dialog height follows from it: 83 + 212 + 32 = 327, or 345 with soft timers.
    const int nTop = bSoft ? 101 : 83;
    // Within the 456 x 359 (370) of the relay program's templates, without their empty band under the buttons.
    t.Caption("Programmable Outputs").DialogSize(456, nTop + kPgmOutputsViewHeight + 32);
    const int nColumns = bSoft ? 6 : 8;
    const int nLabelTop = bSoft ? 8 : 14;
    for (int c = 0; c < nColumns; ++c)
    {
        // The last two labels get ids of their own because OnInitDialog has to hide them when
        // there are fewer outputs; the others can share IDC_STATIC.
        const int nID = c == 6 ? IDC_PGM_OUTPUTS_LABEL_OUT7 : c == 7 ? IDC_PGM_OUTPUTS_LABEL_OUT8 : IDC_STATIC;
        t.Text(nID, "Out-" + std::to_string(c + 1), SS_CENTER).At(PgmOutputsColumnCenter(c) - 14, nLabelTop, 28, 8);
    }
    t.Text(IDC_STATIC, "NAME:").At(40, nLabelTop + 14, 30, 8);
    for (int c = 0; c < nColumns; ++c)
        t.Edit(kPgmNameEdits[c]).At(PgmOutputsColumnCenter(c) - 19, nLabelTop + 12, 38, 12);
    if (bSoft)
    {
        t.GroupBox(IDC_STATIC, "Soft Timers").At(4, 36, 446, 46);
        t.Text(IDC_STATIC, "Pickup Before Operate").At(8, 51, 78, 8);
        t.Text(IDC_STATIC, "Dropout After Operate").At(8, 67, 78, 8);
        for (int c = 0; c < 6; ++c)
        {
            // SS_NOTIFY makes a static text report clicks, which OnCommand needs to open the timer
            // editor; the logic texts below rely on it too.
            t.Text(kPgmPickupTimers[c], "0.00", SS_CENTER | SS_NOTIFY | SS_SUNKEN)
                .At(PgmOutputsColumnCenter(c) - 18, 49, 36, 12);
            t.Text(kPgmOutputDropoutIds[c], "0.00", SS_CENTER | SS_NOTIFY | SS_SUNKEN)
                .At(PgmOutputsColumnCenter(c) - 18, 65, 36, 12);
        }
    }
    else
    {
        t.Text(IDC_STATIC, "TIMERS:").At(40, 46, 30, 8);
        for (int c = 0; c < nColumns; ++c)
            t.Text(kPgmPickupTimers[c], "0.00  ", SS_RIGHT | SS_NOTIFY | SS_SUNKEN)
                .At(PgmOutputsColumnCenter(c) - 18, 44, 36, 12);
    }
    t.Text(IDC_STATIC, "LOGIC").At(40, nTop - 15, 28, 8);
    for (int c = 0; c < nColumns; ++c)
        t.Text(kPgmOutputLogicIds[c], "OR", SS_CENTER | SS_NOTIFY | SS_SUNKEN)
            .At(PgmOutputsColumnCenter(c) - 12, nTop - 17, 24, 11);
    t.GroupBox(IDC_PGM_OUTPUT_NAMES_FRAME, "").At(4, nTop - 3, 71, kPgmOutputsViewHeight + 6);
    t.GroupBox(IDC_PGM_OUTPUT_GRID_FRAME, "").At(86, nTop - 3, 346, kPgmOutputsViewHeight + 6);
    AddMapArea(t, {6, nTop, 67, kPgmOutputsViewHeight}, {kPgmOutputsGridLeft, nTop, 342, kPgmOutputsViewHeight},
               IDC_PGM_OUTPUTS_SCROLL, {434, nTop - 3, 10, kPgmOutputsViewHeight + 6});
    const int nBottom = nTop + kPgmOutputsViewHeight + 10;
    t.Picture(IDC_STATIC, IDB_MAP_CLOSED).At(6, nBottom + 2, 10, 10);
    t.Text(IDC_STATIC, "=  Output is Selected").At(20, nBottom + 3, 84, 8);
    t.Button(IDC_PGM_OUTPUTS_FEEDBACKS, "Feedbacks").At(110, nBottom, 50, 14);
    t.Button(IDC_PGM_OUTPUTS_TARGETS1, "LED's  2 - 9").At(166, nBottom, 54, 14);
    t.Button(IDC_PGM_OUTPUTS_TARGETS2, "LED's 10 - 18").At(224, nBottom, 54, 14);
    t.Button(IDC_PGM_OUTPUTS_TARGETS3, "LED's 19 - 24").At(282, nBottom, 54, 14);
    t.Button(IDOK, "OK", BS_DEFPUSHBUTTON).At(344, nBottom, 50, 14);
    t.Button(IDCANCEL, "Cancel").At(400, nBottom, 50, 14);
}

bool CPgmOutputsEditor::OnInitDialog()
{
    CMapDialog::OnInitDialog();
    // Cleared at the start, so that a run ended with Cancel does not report the change of an
    // earlier one.
    m_bChanged = 0;
    const CPgmOutputs& record = m_doc.m_pgmOutputs;
    // Must precede the rest: the grid is built from m_map's cells, and the output count, names and
    // timers below are read from it.
    m_map.Open(record);
    m_pane.Create(NamesViewport());
    ShowMap(&m_pane, new CMapGrid(m_map.Cells(), kPgmOutputsLayout, {IDB_MAP_OPENED, IDB_MAP_CLOSED}),
            CPgmOutputsMap::kMaxScroll);
    const int nColumns = IsSoftTimers() ? 6 : 8;
    for (int c = 0; c < nColumns; ++c)
    {
        // With six outputs in the classic layout, columns 6 and 7 have their name, logic and timer
        // controls hidden, and m_map is not asked for their texts.
        const bool bShown = c < m_map.Outputs();
        if (auto* edit = GetDlgItemAs<QLineEdit>(kPgmNameEdits[c]))
            edit->setMaxLength(CPgmOutputsMap::kNameLength);
        for (int nID : {kPgmNameEdits[c], kPgmOutputLogicIds[c], kPgmPickupTimers[c]})
            ShowDlgItem(nID, bShown);
        if (!bShown)
            continue;
        SetDlgItemText(kPgmNameEdits[c], m_map.Name(c));
        SetDlgItemText(kPgmOutputLogicIds[c], m_map.LogicText(c));
    }
    ShowDlgItem(IDC_PGM_OUTPUTS_LABEL_OUT7, m_map.Outputs() > 6);
    ShowDlgItem(IDC_PGM_OUTPUTS_LABEL_OUT8, m_map.Outputs() > 7);
    // All timers are formatted with the range of this one row; EditTimer takes its range from the
    // same row, so display and editing agree.
    const int nRangeRow = record.m_index.m_anRow[0];
    for (int nTimer = 0; nTimer < m_map.Timers(); ++nTimer)
        SetDlgItemText(TimerId(nTimer), m_doc.GetRangeTable().FormatSettingValue(m_map.Timer(nTimer), nRangeRow));
    ShowDlgItem(IDC_PGM_OUTPUTS_FEEDBACKS, m_map.FeedbacksShown());
    for (int nID : {IDC_PGM_OUTPUTS_TARGETS1, IDC_PGM_OUTPUTS_TARGETS2, IDC_PGM_OUTPUTS_TARGETS3})
        EnableDlgItem(nID, m_map.TargetsEnabled());
    return true;
}

bool CPgmOutputsEditor::OnCommand(int nID, int nCode)
{
    if (nCode == BN_CLICKED)
    {
        if (nID == IDC_PGM_OUTPUTS_FEEDBACKS)
            return RunSubMap(*m_pFeedbacks), true;
        if (nID == IDC_PGM_OUTPUTS_TARGETS1)
            return RunSubMap(m_targets1), true;
        if (nID == IDC_PGM_OUTPUTS_TARGETS2)
            return RunSubMap(m_targets2), true;
        if (nID == IDC_PGM_OUTPUTS_TARGETS3)
            return RunSubMap(m_targets3), true;
    }
    if (nCode == STN_CLICKED)
    {
        for (int c = 0; c < m_map.Outputs(); ++c)
            if (nID == kPgmOutputLogicIds[c])
            {
                m_map.ToggleLogic(c);
                SetDlgItemText(nID, m_map.LogicText(c));
            }
        for (int nTimer = 0; nTimer < m_map.Timers(); ++nTimer)
            if (nID == TimerId(nTimer))
                EditTimer(nTimer);
    }
    return CMapDialog::OnCommand(nID, nCode);
}

// Changes the timer in m_map and on the screen; the record is left for OnOK. On any result but 1
// both the value and the shown text stay as they were.
void CPgmOutputsEditor::EditTimer(int nTimer)
{
    CSettingValueDlg editor(this);
    editor.m_strCaption = LoadString(IDS_ENTER_CAPTION);
    editor.m_strLabel = m_map.TimerLabel(nTimer);
    editor.m_bListMode = 0;
    editor.m_Range = m_doc.GetRangeTable().GetSettingRange(m_doc.m_pgmOutputs.m_index.m_anRow[0]);
    editor.m_nValue = m_map.Timer(nTimer);
    if (editor.DoModal() == 1)
    {
        m_map.SetTimer(nTimer, editor.m_nValue);
        SetDlgItemText(TimerId(nTimer), editor.m_strValue);
    }
}

// The pane is set before DoModal so that the map can take its names from this editor. A change
// made in the map is passed on to m_map, because OnOK reports m_map's state alone.
void CPgmOutputsEditor::RunSubMap(CPgmOutputMapDlg& dlg)
{
    dlg.m_pNamesPane = &m_pane;
    dlg.DoModal();
    if (dlg.m_bChanged)
        m_map.MarkChanged();
}

void CPgmOutputsEditor::OnOK()
{
    // Typing in the name edits is not followed elsewhere, so the names are collected here, before
    // WriteBack uses m_map.
    for (int c = 0; c < m_map.Outputs(); ++c)
        m_map.SetName(c, GetDlgItemText(kPgmNameEdits[c]));
    CPgmOutputsMap::CSubMaps subMaps;
    subMaps.m_pFeedbacks = &m_pFeedbacks->m_map;
    subMaps.m_apTargets = {&m_targets1.m_map, &m_targets2.m_map, &m_targets3.m_map};
    m_map.WriteBack(m_doc.m_pgmOutputs, Grid()->Cells(), m_pane.Column(), subMaps);
    m_bChanged = m_map.IsChanged() ? 1 : 0;
    CMapDialog::OnOK();
}

CPgmOutputsDlg::CPgmOutputsDlg(CQuorelDoc& doc, QWidget* pParentWnd)
    : CPgmOutputsEditor(doc, EPgmOutputsLayout::kClassic, pParentWnd)
{
}

CPgmOutputsSoftTimersDlg::CPgmOutputsSoftTimersDlg(CQuorelDoc& doc, QWidget* pParentWnd)
    : CPgmOutputsEditor(doc, EPgmOutputsLayout::kSoftTimers, pParentWnd)
{
}
