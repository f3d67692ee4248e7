/*
 * Maps the feedback sources of the logical inputs in a grid, and on relays with other inputs shows
 * those inputs and their name edits instead. OnInitDialog takes cells, labels, caption, legend and
 * names from a CPgmInputsMap, so one template serves both cases. OnOK puts cells and names back
 * into that map; it does not write the document's record. CopyPaneTexts, also used by the controls
 * dialog, gives the pane beside the grid the texts of the editor's pane.
 */
#include "PgmInputFeedbacksDlg.h"

#include "PgmInputsDlg.h"

#include "quorel/settings/model/LogicalChooser.h"
#include "quorel/settings/model/PgmMapIds.h"
#include "quorel/shell/QuorelDoc.h"
#include "resources/quorel/Resource.h"

#include "platform/ui/ControlStyles.h"
#include "platform/ui/DialogTemplate.h"

#include <QLineEdit>

namespace
{
constexpr CMapGridLayout kFeedbacksLayout{13, 44, 14};
// The same left edge stands in the AddMapArea call as 97; change both together to keep the
// headings over the grid's columns.
constexpr int kFeedbacksGridLeft = 97;
// The name edits of I9 to I13, above feedback columns 1 to 5.
constexpr int kOtherNameEdits[CPgmInputsMap::kOtherNames] = {
    IDC_PGM_FB_NAME_I9, IDC_PGM_FB_NAME_I10, IDC_PGM_FB_NAME_I11, IDC_PGM_FB_NAME_I12, IDC_PGM_FB_NAME_I13};
} // namespace

// Copies the shown texts row by row, not the record, so choices not yet saved appear as well. The
// target must have been created already. A null pFrom leaves it as it is.
void CopyPaneTexts(const CLogicalInputsPane* pFrom, CLogicalInputsPane& to)
{
    if (!pFrom)
        return;
    for (int nRow = 0; nRow < CLogicalInputsColumn::kRows; ++nRow)
    {
        to.SetDlgItemText(IDC_LOGICAL_INPUT_NAME + nRow, pFrom->GetDlgItemText(IDC_LOGICAL_INPUT_NAME + nRow));
        to.SetDlgItemText(IDC_LOGICAL_INPUT_LOGIC + nRow, pFrom->GetDlgItemText(IDC_LOGICAL_INPUT_LOGIC + nRow));
    }
}

CPgmInputFeedbacksDlg::CPgmInputFeedbacksDlg(CQuorelDoc& doc, CPgmInputsMap& map, const CLogicalInputsPane* pEditorPane)
    : CMapDialog(IDD_PGM_INPUT_FEEDBACKS, nullptr), m_map(map), m_pEditorPane(pEditorPane), m_pane(doc)
{
}

// Alone, the dialog fills its own map from the document. m_map refers to that map, which works
// because m_pOwnMap is declared, and so constructed, first.
CPgmInputFeedbacksDlg::CPgmInputFeedbacksDlg(CQuorelDoc& doc)
    : CMapDialog(IDD_PGM_INPUT_FEEDBACKS, nullptr), m_pOwnMap(std::make_unique<CPgmInputsMap>(LogicalProfileOf(doc))),
      m_map(*m_pOwnMap), m_pEditorPane(nullptr), m_pane(doc)
{
    m_pOwnMap->Open(doc.m_pgmInputs);
}

void CPgmInputFeedbacksDlg::BuildTemplate(CDialogTemplate& t)
{
    t.Caption("Programmable Inputs - Feedbacks").DialogSize(470, 330);
    t.Text(IDC_PGM_FB_NAME_LABEL, "NAME:").At(70, 22, 24, 8);
    for (int c = 0; c < CPgmInputsMap::kOtherNames; ++c)
    {
        // For the last name, c = 4, this is 97 + 13 + 44 * 4 + 7 = 293, so its 38-wide edit spans
        // 274 to 312.
        const int nCenter =
            kFeedbacksGridLeft + kFeedbacksLayout.m_nFirstLeft + kFeedbacksLayout.m_nColumnPitch * c + 7;
        t.Edit(kOtherNameEdits[c]).At(nCenter - 19, 20, 38, 12);
    }
    t.Text(IDC_STATIC, "LOGIC").At(57, 34, 24, 8);
    for (int c = 0; c < CPgmInputsMap::kFeedbackColumns; ++c)
    {
        const int nCenter =
            kFeedbacksGridLeft + kFeedbacksLayout.m_nFirstLeft + kFeedbacksLayout.m_nColumnPitch * c + 7;
        t.Text(IDC_PGM_FB_LABEL_FB1 + c, "FB" + std::to_string(c + 1), SS_CENTER).At(nCenter - 12, 34, 24, 8);
    }
    t.GroupBox(IDC_STATIC, "").At(5, 43, 85, 235);
    t.GroupBox(IDC_STATIC, "").At(95, 43, 359, 235);
    AddMapArea(t, {6, 49, 80, 226}, {97, 49, 350, 226}, IDC_PGM_FB_SCROLL, {456, 43, 10, 235});
    t.Picture(IDC_STATIC, IDB_MAP_CLOSED).At(100, 284, 10, 10);
    t.Text(IDC_STATIC, "=").At(114, 285, 6, 8);
    t.Text(IDC_STATIC, "Enable-closed, Disable-opened").At(122, 285, 110, 8);
    t.Picture(IDC_STATIC, IDB_MAP_OPENED).At(100, 298, 10, 10);
    t.Text(IDC_STATIC, "=").At(114, 299, 6, 8);
    t.Text(IDC_STATIC, "Enable-opened, Disable-closed").At(122, 299, 110, 8);
    t.Picture(IDC_STATIC, IDB_MAP_NOT_MAPPED).At(100, 312, 10, 10);
    t.Text(IDC_PGM_MAP_LEGEND, "=  Feedback not Mapped").At(114, 313, 118, 8);
    t.Button(IDOK, "OK", BS_DEFPUSHBUTTON).At(358, 306, 50, 14);
    t.Button(IDCANCEL, "Cancel").At(414, 306, 50, 14);
}

bool CPgmInputFeedbacksDlg::OnInitDialog()
{
    CMapDialog::OnInitDialog();
    m_bChanged = 0;
    m_pane.m_bEditable = 0;
    m_pane.Create(NamesViewport());
    CopyPaneTexts(m_pEditorPane, m_pane);
    auto* grid = new CMapGrid(m_map.FeedbackCells(), kFeedbacksLayout, InputMapImages());
    ShowMap(&m_pane, grid, 14);
    const bool bOther = m_map.HasOtherInputs();
    for (int c = 0; c < CPgmInputsMap::kFeedbackColumns; ++c)
        SetDlgItemText(IDC_PGM_FB_LABEL_FB1 + c, m_map.FeedbackColumnLabel(c));
    SetWindowText(m_map.FeedbacksCaption());
    SetDlgItemText(IDC_PGM_MAP_LEGEND, m_map.FeedbacksLegend());
    ShowDlgItem(IDC_PGM_FB_NAME_LABEL, bOther);
    for (int c = 0; c < CPgmInputsMap::kOtherNames; ++c)
    {
        if (auto* edit = GetDlgItemAs<QLineEdit>(kOtherNameEdits[c]))
            edit->setMaxLength(CPgmInputsMap::kNameLength);
        // The map numbers the names of the inputs grid first and these after them, so c = 0 is
        // name kInputNames, for I9. The edits are filled even when they are hidden.
        SetDlgItemText(kOtherNameEdits[c], m_map.Name(CPgmInputsMap::kInputNames + c));
        ShowDlgItem(kOtherNameEdits[c], bOther);
    }
    return true;
}

void CPgmInputFeedbacksDlg::OnOK()
{
    // Only the KZR6100's window shows the names; on the others they pass through as they were.
    if (m_map.HasOtherInputs())
        for (int c = 0; c < CPgmInputsMap::kOtherNames; ++c)
            m_map.SetName(CPgmInputsMap::kInputNames + c, GetDlgItemText(kOtherNameEdits[c]));
    // Covers the cells only; a name edited alone leaves this 0 and reaches the map through
    // SetName.
    m_bChanged = Grid()->Cells().IsChanged() ? 1 : 0;
    m_map.TakeFeedbackCells(Grid()->Cells());
    CMapDialog::OnOK();
}
