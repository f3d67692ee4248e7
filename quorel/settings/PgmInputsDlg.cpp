/*
 * Runs the main editor of the programmable inputs. OnInitDialog opens m_map from the document's
 * record and fills the name edits and the grid from it. The feedbacks and controls dialogs are
 * lent the same m_map and the pane, so their cells gather in this working copy. OnOK collects
 * names and cells into m_map and has WriteBack store them in the record. Control names are the
 * exception: the controls dialog writes them to the document itself.
 */
#include "PgmInputsDlg.h"

#include "PgmInputControlsDlg.h"
#include "PgmInputFeedbacksDlg.h"

#include "quorel/settings/model/LogicalChooser.h"
#include "quorel/settings/model/PgmMapIds.h"
#include "quorel/shell/QuorelDoc.h"
#include "resources/quorel/QuorelPictures.h"
#include "resources/quorel/Resource.h"

#include "platform/ui/ControlStyles.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MessageBoxService.h"

#include <QLineEdit>

namespace
{
// Where the cells of the inputs grid sit in its window (dialog units).
constexpr CMapGridLayout kInputsLayout{13, 44, 14};
constexpr int kInputsGridLeft = 97;
} // namespace

// The three input map dialogs share this list, so a cell state looks the same in all of them; its
// order must follow the numbering of the cell states.
std::vector<int> InputMapImages()
{
    QuorelPictures();
    return {IDB_MAP_NOT_MAPPED, IDB_MAP_CLOSED, IDB_MAP_OPENED};
}

CPgmInputsDlg::CPgmInputsDlg(CQuorelDoc& doc, QWidget* pParentWnd)
    : CMapDialog(IDD_PGM_INPUTS, pParentWnd), m_doc(doc), m_map(LogicalProfileOf(doc)), m_pane(doc)
{
}

void CPgmInputsDlg::BuildTemplate(CDialogTemplate& t)
{
    t.Caption("Programmable Inputs").DialogSize(470, 330);
    t.Text(IDC_STATIC, "NAME:").At(70, 22, 24, 8);
    for (int c = 0; c < CPgmInputsMap::kInputColumns; ++c)
    {
        // Runs from 97 + 13 + 7 = 117 for I1 to 117 + 44 * 7 = 425 for I8.
        const int nCenter = kInputsGridLeft + kInputsLayout.m_nFirstLeft + kInputsLayout.m_nColumnPitch * c + 7;
        t.Edit(IDC_PGM_INPUTS_NAME_I1 + c).At(nCenter - 19, 20, 38, 12);
    }
    t.Text(IDC_STATIC, "LOGIC").At(57, 34, 24, 8);
    for (int c = 0; c < CPgmInputsMap::kInputColumns; ++c)
    {
        const int nCenter = kInputsGridLeft + kInputsLayout.m_nFirstLeft + kInputsLayout.m_nColumnPitch * c + 7;
        // Only the I7 and I8 labels need ids of their own, since OnInitDialog hides them on a
        // relay without these inputs.
        const int nID = c == 6 ? IDC_PGM_INPUTS_LABEL_I7 : c == 7 ? IDC_PGM_INPUTS_LABEL_I8 : IDC_STATIC;
        t.Text(nID, "I" + std::to_string(c + 1), SS_CENTER).At(nCenter - 10, 34, 20, 8);
    }
    t.GroupBox(IDC_STATIC, "").At(5, 43, 85, 235);
    t.GroupBox(IDC_STATIC, "").At(95, 43, 359, 235);
    AddMapArea(t, {6, 49, 80, 226}, {97, 49, 350, 226}, IDC_PGM_INPUTS_SCROLL, {456, 43, 10, 235});
    t.Picture(IDC_STATIC, IDB_MAP_CLOSED).At(100, 284, 10, 10);
    t.Text(IDC_STATIC, "=").At(114, 285, 6, 8);
    t.Text(IDC_STATIC, "Enable-closed, Disable-opened").At(122, 285, 110, 8);
    t.Picture(IDC_STATIC, IDB_MAP_OPENED).At(100, 298, 10, 10);
    t.Text(IDC_STATIC, "=").At(114, 299, 6, 8);
    t.Text(IDC_STATIC, "Enable-opened, Disable-closed").At(122, 299, 110, 8);
    t.Picture(IDC_STATIC, IDB_MAP_NOT_MAPPED).At(100, 312, 10, 10);
    t.Text(IDC_STATIC, "=  Input not Mapped").At(114, 313, 118, 8);
    t.Button(IDC_PGM_INPUTS_CONTROLS, "Controls").At(246, 306, 50, 14);
    t.Button(IDC_PGM_INPUTS_FEEDBACKS, "Feedbacks").At(302, 306, 50, 14);
    t.Button(IDOK, "OK", BS_DEFPUSHBUTTON).At(358, 306, 50, 14);
    t.Button(IDCANCEL, "Cancel").At(414, 306, 50, 14);
}

bool CPgmInputsDlg::OnInitDialog()
{
    CMapDialog::OnInitDialog();
    m_bChanged = 0;
    // Comes before all that follows: the names, the cells and questions such as HasInputs7And8 are
    // put to the opened map.
    m_map.Open(m_doc.m_pgmInputs);
    for (int c = 0; c < CPgmInputsMap::kInputColumns; ++c)
    {
        if (auto* edit = GetDlgItemAs<QLineEdit>(IDC_PGM_INPUTS_NAME_I1 + c))
            edit->setMaxLength(CPgmInputsMap::kNameLength);
        SetDlgItemText(IDC_PGM_INPUTS_NAME_I1 + c, m_map.Name(c));
    }
    EnableDlgItem(IDC_PGM_INPUTS_CONTROLS, m_map.ControlsEnabled());
    m_pane.m_bEditable = 1;
    m_pane.Create(NamesViewport());
    auto* grid = new CMapGrid(m_map.InputCells(), kInputsLayout, InputMapImages());
    ShowMap(&m_pane, grid, 14);
    const bool bInputs7And8 = m_map.HasInputs7And8();
    // The casts give all four elements the type int, since the braced list of a range-for needs
    // one common type.
    for (int nID : {static_cast<int>(IDC_PGM_INPUTS_LABEL_I7), static_cast<int>(IDC_PGM_INPUTS_LABEL_I8),
                    IDC_PGM_INPUTS_NAME_I1 + 6, IDC_PGM_INPUTS_NAME_I1 + 7})
        ShowDlgItem(nID, bInputs7And8);
    SetDlgItemText(IDC_PGM_INPUTS_FEEDBACKS, m_map.FeedbacksButtonText());
    EnableDlgItem(IDC_PGM_INPUTS_FEEDBACKS, m_map.FeedbacksShown());
    ShowDlgItem(IDC_PGM_INPUTS_FEEDBACKS, m_map.FeedbacksShown());
    return true;
}

bool CPgmInputsDlg::OnCommand(int nID, int nCode)
{
    if (nCode == BN_CLICKED && nID == IDC_PGM_INPUTS_FEEDBACKS)
    {
        OnFeedbacks();
        return true;
    }
    if (nCode == BN_CLICKED && nID == IDC_PGM_INPUTS_CONTROLS)
    {
        OnControls();
        return true;
    }
    return CMapDialog::OnCommand(nID, nCode);
}

void CPgmInputsDlg::OnFeedbacks()
{
    CPgmInputFeedbacksDlg dlg(m_doc, m_map, &m_pane);
    dlg.DoModal();
    // m_bChanged is set in the child's OnOK and stays 0 on Cancel, so the result of DoModal is not
    // needed. MarkChanged passes the edit on to the map, which OnOK later asks with IsChanged.
    if (dlg.m_bChanged)
        m_map.MarkChanged();
}

void CPgmInputsDlg::OnControls()
{
    CPgmInputControlsDlg dlg(m_doc, m_map, &m_pane);
    dlg.DoModal();
    if (dlg.m_bChanged)
        m_map.MarkChanged();
}

void CPgmInputsDlg::OnOK()
{
    for (int c = 0; c < CPgmInputsMap::kInputColumns; ++c)
        m_map.SetName(c, GetDlgItemText(IDC_PGM_INPUTS_NAME_I1 + c));
    m_map.TakeInputCells(Grid()->Cells());
    // Names and cells must be in the map by now, as WriteBack stores what the map holds, together
    // with the pane's column.
    const CPgmInputsMap::EBreakerCheck check = m_map.WriteBack(m_doc.m_pgmInputs, m_pane.Column());
    m_bChanged = m_map.IsChanged() ? 1 : 0;
    // The message never keeps the dialog open: everything is written already.
    if (check != CPgmInputsMap::EBreakerCheck::kFine)
        MessageBox(CPgmInputsMap::BreakerCheckMessage(check), {}, MB_OK);
    CMapDialog::OnOK();
}
