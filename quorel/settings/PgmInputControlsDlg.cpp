/*
 * Maps front-panel controls to logical inputs in a grid and edits the controls' names.
 * OnInitDialog fills the grid from a CPgmInputsMap and sets a read-only pane beside it; OnOK gives
 * the cells back to that map. The names take another path: they are read from the document's
 * record and written back to it, not to the map. The dialog runs either on an editor's map and
 * pane or, alone, on a map it opens itself.
 */
#include "PgmInputControlsDlg.h"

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
constexpr CMapGridLayout kControlsLayout{13, 44, 14};
// Must equal the left of the grid area given to AddMapArea, or the names and labels above the grid
// no longer stand over their columns.
constexpr int kControlsGridLeft = 97;
} // namespace

CPgmInputControlsDlg::CPgmInputControlsDlg(CQuorelDoc& doc, CPgmInputsMap& map, const CLogicalInputsPane* pEditorPane)
    : CMapDialog(IDD_PGM_INPUT_CONTROLS, nullptr), m_doc(doc), m_map(map), m_pEditorPane(pEditorPane), m_pane(doc)
{
}

// m_map is a reference bound to *m_pOwnMap, so m_pOwnMap has to stay declared before m_map in the
// class: members are initialised in declaration order.
CPgmInputControlsDlg::CPgmInputControlsDlg(CQuorelDoc& doc)
    : CMapDialog(IDD_PGM_INPUT_CONTROLS, nullptr), m_doc(doc),
      m_pOwnMap(std::make_unique<CPgmInputsMap>(LogicalProfileOf(doc))), m_map(*m_pOwnMap), m_pEditorPane(nullptr),
      m_pane(doc)
{
    m_pOwnMap->Open(doc.m_pgmInputs);
}

void CPgmInputControlsDlg::BuildTemplate(CDialogTemplate& t)
{
    t.Caption("Programmable Inputs - Controls").DialogSize(400, 345);
    t.Text(IDC_STATIC, "NAME:").At(70, 25, 24, 8);
    for (int c = 0; c < CPgmInputsMap::kControlColumns; ++c)
    {
        // C1 is centred at 97 + 13 + 0 + 7 = 117 and C2 one pitch further at 161; the 38-wide edit
        // of C1 therefore starts at 98.
        const int nCenter = kControlsGridLeft + kControlsLayout.m_nFirstLeft + kControlsLayout.m_nColumnPitch * c + 7;
        t.Edit(kPgmNameEdits[c]).At(nCenter - 19, 23, 38, 12);
    }
    t.Text(IDC_STATIC, "LOGIC").At(57, 38, 24, 8);
    for (int c = 0; c < CPgmInputsMap::kControlColumns; ++c)
    {
        const int nCenter = kControlsGridLeft + kControlsLayout.m_nFirstLeft + kControlsLayout.m_nColumnPitch * c + 7;
        // The label ids run downwards: C1 has the highest, C2 the one below it.
        t.Text(IDC_PGM_CONTROLS_LABEL_C1 - c, "C" + std::to_string(c + 1), SS_CENTER).At(nCenter - 10, 38, 20, 8);
    }
    t.GroupBox(IDC_STATIC, "").At(4, 47, 85, 235);
    t.GroupBox(IDC_STATIC, "").At(94, 47, 278, 235);
    AddMapArea(t, {6, 52, 80, 226}, {97, 52, 270, 226}, IDC_PGM_CONTROLS_SCROLL, {374, 47, 10, 235});
    t.Picture(IDC_STATIC, IDB_MAP_CLOSED).At(100, 290, 10, 10);
    t.Text(IDC_STATIC, "=").At(114, 291, 6, 8);
    t.Text(IDC_STATIC, "Enable-closed, Disable-opened").At(122, 291, 110, 8);
    t.Picture(IDC_STATIC, IDB_MAP_OPENED).At(100, 304, 10, 10);
    t.Text(IDC_STATIC, "=").At(114, 305, 6, 8);
    t.Text(IDC_STATIC, "Enable-opened, Disable-closed").At(122, 305, 110, 8);
    t.Picture(IDC_STATIC, IDB_MAP_NOT_MAPPED).At(100, 318, 10, 10);
    t.Text(IDC_PGM_MAP_LEGEND, "=  Controls not Mapped").At(114, 319, 118, 8);
    t.Button(IDOK, "OK", BS_DEFPUSHBUTTON).At(278, 322, 50, 14);
    t.Button(IDCANCEL, "Cancel").At(334, 322, 50, 14);
}

bool CPgmInputControlsDlg::OnInitDialog()
{
    CMapDialog::OnInitDialog();
    m_bChanged = 0;
    m_pane.m_bEditable = 0;
    m_pane.Create(NamesViewport());
    // Needs the labels that Create makes; with no editor pane it leaves the pane as created.
    CopyPaneTexts(m_pEditorPane, m_pane);
    auto* grid = new CMapGrid(m_map.ControlCells(), kControlsLayout, InputMapImages());
    ShowMap(&m_pane, grid, 14);
    const auto names = CPgmInputsMap::ControlNames(m_doc.m_pgmInputs);
    for (int c = 0; c < CPgmInputsMap::kControlColumns; ++c)
    {
        if (auto* edit = GetDlgItemAs<QLineEdit>(kPgmNameEdits[c]))
            edit->setMaxLength(CPgmInputsMap::kNameLength);
        SetDlgItemText(kPgmNameEdits[c], names[static_cast<size_t>(c)]);
    }
    return true;
}

void CPgmInputControlsDlg::OnOK()
{
    std::array<std::string, CPgmInputsMap::kControlColumns> names;
    for (int c = 0; c < CPgmInputsMap::kControlColumns; ++c)
        names[static_cast<size_t>(c)] = GetDlgItemText(kPgmNameEdits[c]).substr(0, CPgmInputsMap::kNameLength);
    // A changed name is a change of the record as much as a clicked cell.
    const bool bNamesChanged = names != CPgmInputsMap::ControlNames(m_doc.m_pgmInputs);
    // The names were compared before WriteControlNames stores them; afterwards the record would
    // equal them and no change would show.
    m_bChanged = Grid()->Cells().IsChanged() || bNamesChanged ? 1 : 0;
    m_map.TakeControlCells(Grid()->Cells());
    CPgmInputsMap::WriteControlNames(m_doc.m_pgmInputs, names);
    CMapDialog::OnOK();
}
