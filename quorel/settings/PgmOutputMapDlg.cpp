/*
 * Shows one of five sub-maps of the programmable outputs as a grid with column logic, and with
 * names or timers where the kind has them. A kind picks its row of kShapes for the layout and ids,
 * while m_map holds the working values. BuildTemplate lays the controls out, OnInitDialog fills
 * them, and clicks on the logic and timer labels change m_map at once. The document's record is
 * written when OnOK calls Commit, which also takes the cells from the grid. The small classes at
 * the end just fix the kind.
 */
#include "PgmOutputMapDlg.h"

#include "LogicalOutputsPane.h"

#include "quorel/controls/SettingValueDlg.h"
#include "quorel/settings/model/LogicalChooser.h"
#include "quorel/settings/model/LogicalOutputsColumn.h"
#include "quorel/settings/model/PgmMapIds.h"
#include "quorel/shell/QuorelDoc.h"
#include "resources/quorel/QuorelPictures.h"
#include "resources/quorel/Resource.h"

#include "platform/ResourceModule.h"
#include "platform/ui/ControlStyles.h"
#include "platform/ui/DialogTemplate.h"

#include <QLineEdit>

namespace
{
constexpr int kOutputMapGridLeft = 88;
constexpr int kViewHeight = 212;

struct CMapShape
{
    int m_nTemplate;
    const char* m_pszCaption;
    int m_nTop; // of the names column and the grid
    CMapGridLayout m_layout;
    int m_anLogicId[COutputSubMap::kMaxColumns];
};

const CMapShape& ShapeOf(EOutputSubMap kind)
{
    // Indexed by the value of EOutputSubMap, so the rows must keep the order of the enumerators.
    // The last row lists six ids and leaves the other two elements 0, so loops must stop at
    // Columns().
    static const CMapShape kShapes[] = {
        {IDD_PGM_FEEDBACKS,
         "Programmable Outputs - Feedbacks",
         52,
         {17, 44, 14},
         {2870, 2871, 2872, 2873, 2874, 2875, 2876, 2877}},
        {IDD_PGM_FEEDBACKS_TIMERS,
         "Programmable Outputs - Feedbacks1",
         100,
         {17, 44, 14},
         {2870, 2871, 2872, 2873, 2874, 2875, 2876, 2877}},
        {IDD_PGM_TARGETS1,
         "Programmable Outputs - Targets 1",
         83,
         {13, 44, 14},
         {3698, 3699, 3707, 3703, 3702, 3701, 3700, 3704}},
        {IDD_PGM_TARGETS2,
         "Programmable Outputs - Targets 2",
         83,
         {13, 44, 14},
         {3705, 3706, 3710, 3711, 3712, 3713, 3714, 3715}},
        {IDD_PGM_TARGETS3, "Programmable Outputs - Targets 3", 83, {23, 49, 14}, {3733, 3734, 3735, 3736, 3737, 3738}},
    };
    return kShapes[static_cast<int>(kind)];
}

// Feedbacks column 0 gives 88 + 17 + 0 + 7 = 112; Targets 3, with its wider pitch, gives 88 + 23 +
// 49 * 5 + 7 = 363 for column 5.
int ColumnCenter(const CMapShape& shape, int nColumn)
{
    return kOutputMapGridLeft + shape.m_layout.m_nFirstLeft + shape.m_layout.m_nColumnPitch * nColumn + 7;
}

// Timers 0 to 7 are the pickups, with ids from a table; from 8 on come the dropouts with
// consecutive ids, so timer 10 is IDC_PGM_DROPOUT_FB1 + 2.
int TimerId(int nTimer)
{
    return nTimer < 8 ? kPgmPickupTimers[nTimer] : IDC_PGM_DROPOUT_FB1 + nTimer - 8;
}
} // namespace

// nColumn is not checked and must lie within the columns of the kind.
int OutputMapLogicId(EOutputSubMap kind, int nColumn)
{
    return ShapeOf(kind).m_anLogicId[nColumn];
}

int OutputMapTemplate(EOutputSubMap kind)
{
    return ShapeOf(kind).m_nTemplate;
}

CPgmOutputMapDlg::CPgmOutputMapDlg(CQuorelDoc& doc, EOutputSubMap kind, QWidget* pParentWnd)
    : CMapDialog(ShapeOf(kind).m_nTemplate, pParentWnd), m_map(kind), m_doc(doc)
{
    m_map.Load(doc.m_pgmOutputs);
}

void CPgmOutputMapDlg::BuildTemplate(CDialogTemplate& t)
{
    const CMapShape& shape = ShapeOf(m_map.Kind());
    const int nTop = shape.m_nTop;
    // The height follows nTop: the feedbacks' 52 gives 52 + 212 + 32 = 296, the targets' 83 gives
    // 327.
    t.Caption(shape.m_pszCaption).DialogSize(450, nTop + kViewHeight + 32);
    if (m_map.HasTimers())
    {
        t.GroupBox(IDC_STATIC, "Soft Timers").At(4, 4, 440, 56);
        t.Text(IDC_STATIC, "Pickup Before Operate").At(8, 19, 84, 8);
        t.Text(IDC_STATIC, "Dropout After Operate").At(8, 39, 84, 8);
        for (int nTimer = 0; nTimer < COutputSubMap::kTimers; ++nTimer)
        {
            const int nCenter = ColumnCenter(shape, nTimer % 8);
            // SS_NOTIFY makes a static label report clicks as STN_CLICKED, which OnCommand relies
            // on. Timer 10 stands in column 2 of the lower row.
            t.Text(TimerId(nTimer), "", SS_RIGHT | SS_NOTIFY | SS_SUNKEN)
                .At(nCenter - 16, nTimer < 8 ? 17 : 37, 32, 12);
        }
    }
    // Targets need room for a row of name edits, so their labels go higher: with nTop 83, labels
    // are at 37, names at 50 and logic at 66.
    const int nLabelTop = m_map.IsTargets() ? nTop - 46 : nTop - 30;
    for (int c = 0; c < m_map.Columns(); ++c)
        t.Text(IDC_STATIC, m_map.ColumnLabel(c), SS_CENTER).At(ColumnCenter(shape, c) - 14, nLabelTop, 28, 8);
    if (m_map.IsTargets())
    {
        t.Text(IDC_STATIC, "NAME:").At(40, nTop - 31, 28, 8);
        for (int c = 0; c < m_map.Columns(); ++c)
            t.Edit(kPgmNameEdits[c]).At(ColumnCenter(shape, c) - 18, nTop - 33, 36, 12);
    }
    t.Text(IDC_STATIC, "LOGIC").At(40, nTop - 15, 28, 8);
    for (int c = 0; c < m_map.Columns(); ++c)
        t.Text(shape.m_anLogicId[c], "OR", SS_CENTER | SS_NOTIFY | SS_SUNKEN)
            .At(ColumnCenter(shape, c) - 12, nTop - 17, 24, 11);
    t.GroupBox(IDC_PGM_OUTPUT_NAMES_FRAME, "").At(4, nTop - 3, 71, kViewHeight + 6);
    t.GroupBox(IDC_PGM_OUTPUT_GRID_FRAME, "").At(86, nTop - 3, 346, kViewHeight + 6);
    AddMapArea(t, {6, nTop, 67, kViewHeight}, {kOutputMapGridLeft, nTop, 342, kViewHeight}, IDC_PGM_OUTPUT_SCROLL,
               {434, nTop - 3, 10, kViewHeight + 6});
    const int nBottom = nTop + kViewHeight + 10;
    t.Picture(IDC_STATIC, IDB_MAP_CLOSED).At(90, nBottom, 10, 10);
    t.Text(IDC_STATIC, m_map.IsTargets() ? "=  Target is Selected" : "=  Feedback is Selected")
        .At(104, nBottom + 1, 100, 8);
    t.Button(IDOK, "OK", BS_DEFPUSHBUTTON).At(338, nBottom, 50, 14);
    t.Button(IDCANCEL, "Cancel").At(394, nBottom, 50, 14);
}

// Takes the texts of the names pane when there is one, as it shows them now; otherwise a temporary
// column opened on the record supplies the names.
std::vector<std::string> CPgmOutputMapDlg::RowNames() const
{
    std::vector<std::string> names;
    if (m_pNamesPane)
    {
        for (int i = 0; i < m_pNamesPane->RowCount(); ++i)
            names.push_back(m_pNamesPane->GetDlgItemText(IDC_LOGICAL_OUTPUT_FIRST + i));
        return names;
    }
    CLogicalOutputsColumn column(LogicalProfileOf(m_doc));
    column.Open(m_doc.m_pgmOutputs);
    for (int i = 0; i < column.RowCount(); ++i)
        names.push_back(column.NameText(i));
    return names;
}

bool CPgmOutputMapDlg::OnInitDialog()
{
    CMapDialog::OnInitDialog();
    m_map.Open(m_doc.m_pgmOutputs);
    m_bChanged = 0;
    m_names.Create(NamesViewport(), RowNames());
    const CMapShape& shape = ShapeOf(m_map.Kind());
    QuorelPictures();
    // Two pictures for two cell states, against three in the input maps; the closed one is what
    // the legend explains as selected.
    ShowMap(&m_names, new CMapGrid(m_map.Cells(), shape.m_layout, {IDB_MAP_OPENED, IDB_MAP_CLOSED}),
            COutputSubMap::kMaxScroll);
    for (int c = 0; c < m_map.Columns(); ++c)
        SetDlgItemText(shape.m_anLogicId[c], m_map.LogicText(c));
    // The timers are all formatted with one range row, index 0 of the record, which EditTimer also
    // uses for its limits.
    if (m_map.HasTimers())
        for (int nTimer = 0; nTimer < COutputSubMap::kTimers; ++nTimer)
            SetDlgItemText(TimerId(nTimer), m_doc.GetRangeTable().FormatSettingValue(
                                                m_map.Timer(nTimer), m_doc.m_pgmOutputs.m_index.m_anRow[0]));
    if (m_map.IsTargets())
        for (int c = 0; c < m_map.Columns(); ++c)
        {
            if (auto* edit = GetDlgItemAs<QLineEdit>(kPgmNameEdits[c]))
                edit->setMaxLength(COutputSubMap::kNameLength);
            SetDlgItemText(kPgmNameEdits[c], m_map.Name(c));
        }
    return true;
}

bool CPgmOutputMapDlg::OnCommand(int nID, int nCode)
{
    // STN_CLICKED and BN_CLICKED are both 0 in Windows, so clicks on OK and Cancel come through
    // here too; they match no label id and go on to the base call.
    if (nCode == STN_CLICKED)
    {
        const CMapShape& shape = ShapeOf(m_map.Kind());
        for (int c = 0; c < m_map.Columns(); ++c)
            if (nID == shape.m_anLogicId[c])
            {
                m_map.ToggleLogic(c);
                m_bChanged = 1;
                SetDlgItemText(nID, m_map.LogicText(c));
            }
        if (m_map.HasTimers())
            for (int nTimer = 0; nTimer < COutputSubMap::kTimers; ++nTimer)
                if (nID == TimerId(nTimer))
                    EditTimer(nTimer, nID);
    }
    return CMapDialog::OnCommand(nID, nCode);
}

void CPgmOutputMapDlg::EditTimer(int nTimer, int nID)
{
    const int nRow = m_doc.m_pgmOutputs.m_index.m_anRow[0];
    CSettingValueDlg editor(this);
    editor.m_strCaption = LoadString(IDS_ENTER_CAPTION);
    editor.m_strLabel = COutputSubMap::TimerLabel(nTimer);
    editor.m_bListMode = 0;
    editor.m_Range = m_doc.GetRangeTable().GetSettingRange(nRow);
    editor.m_nValue = m_map.Timer(nTimer);
    // Any result but 1 leaves the timer, the flag and the label as they were.
    if (editor.DoModal() == 1)
    {
        m_map.SetTimer(nTimer, editor.m_nValue);
        m_bChanged = 1;
        SetDlgItemText(nID, editor.m_strValue);
    }
}

void CPgmOutputMapDlg::OnOK()
{
    if (m_map.IsTargets())
        for (int c = 0; c < m_map.Columns(); ++c)
            m_map.SetName(c, GetDlgItemText(kPgmNameEdits[c]));
    // The names must be in the map before Commit, which writes the map and the cells to the
    // record; set later, they would miss it.
    m_map.Commit(Grid()->Cells(), m_doc.m_pgmOutputs);
    m_bChanged = m_map.IsChanged() ? 1 : 0;
    CMapDialog::OnOK();
}

CPgmFeedbacksDlg::CPgmFeedbacksDlg(CQuorelDoc& doc, QWidget* pParentWnd)
    : CPgmOutputMapDlg(doc, EOutputSubMap::kFeedbacks, pParentWnd)
{
}

CPgmFeedbacksTimersDlg::CPgmFeedbacksTimersDlg(CQuorelDoc& doc, QWidget* pParentWnd)
    : CPgmOutputMapDlg(doc, EOutputSubMap::kFeedbacksTimers, pParentWnd)
{
}

CPgmTargets1Dlg::CPgmTargets1Dlg(CQuorelDoc& doc, QWidget* pParentWnd)
    : CPgmOutputMapDlg(doc, EOutputSubMap::kTargets1, pParentWnd)
{
}

CPgmTargets2Dlg::CPgmTargets2Dlg(CQuorelDoc& doc, QWidget* pParentWnd)
    : CPgmOutputMapDlg(doc, EOutputSubMap::kTargets2, pParentWnd)
{
}

CPgmTargets3Dlg::CPgmTargets3Dlg(CQuorelDoc& doc, QWidget* pParentWnd)
    : CPgmOutputMapDlg(doc, EOutputSubMap::kTargets3, pParentWnd)
{
}
