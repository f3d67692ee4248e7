/*
 * Edits which inputs drive each logical entry, with a grid of cells beside a list of elements.
 * CVyrPgmInputsMap is the working state shared by the main dialog, its element list and the
 * feedbacks dialog. Element and logic choices go into it at once, while input names stay in their
 * edit fields and cells in the grid until OK. Only the main dialog's OnOK writes the record, so
 * its Cancel drops the changes made in the feedbacks dialog too.
 */
#include "VyrPgmInputsDlg.h"

#include "VyrFunctionDlg.h"
#include "VyrMapGrids.h"

#include "resources/vyrpad/Resource.h"
#include "resources/vyrpad/ResourceSwitch.h"
#include "vyrpad/records/VyrPgmInputs.h"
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
// Where the grids sit in their dialogs (dialog units); a column's centre is kPgmInputsGridLeft + 20 + 44 c.
constexpr int kPgmInputsGridLeft = 97;
constexpr int kPgmInputsColumnPitch = 44;

// Column 0 is centred at 97 + 20 = 117 and column 8 at 117 + 352 = 469. Controls placed over a
// column subtract half their own width from this.
int PgmInputsColumnCentre(int nColumn)
{
    return kPgmInputsGridLeft + 20 + kPgmInputsColumnPitch * nColumn;
}

// nInput counts from 0. The ids of I1 to I8 are consecutive, but I9 has an id of its own, so 8
// must not be added to the first id.
int PgmInputsNameEdit(int nInput)
{
    return nInput < 8 ? IDC_VYR_PGM_INPUTS_NAME_I1 + nInput : IDC_VYR_PGM_INPUTS_NAME_I9;
}

// The legend of the cell pictures under a map; the last text names what is not mapped.
void AddPgmInputsLegend(CDialogTemplate& t, int y, int nLegendId, const char* szNotMapped)
{
    t.Picture(IDC_STATIC, IDB_VYR_MAP_RED).At(20, y, 10, 10);
    t.Text(IDC_STATIC, "=").At(34, y + 1, 6, 8);
    t.Text(IDC_STATIC, "Enable-closed, Disable-opened").At(42, y + 1, 116, 8);
    t.Picture(IDC_STATIC, IDB_VYR_MAP_WHITE).At(168, y, 10, 10);
    t.Text(IDC_STATIC, "=").At(182, y + 1, 6, 8);
    t.Text(IDC_STATIC, "Enable-opened, Disable-closed").At(190, y + 1, 116, 8);
    t.Picture(IDC_STATIC, IDB_VYR_MAP_GREY).At(316, y, 10, 10);
    t.Text(nLegendId, szNotMapped).At(330, y + 1, 100, 8);
}
} // namespace

CVyrLogicalInputsPane::CVyrLogicalInputsPane(CVyrPgmInputsMap& map, QWidget* pParentWnd)
    : CDialog(IDD_VYR_LOGICAL_INPUTS, pParentWnd), m_map(map)
{
    // Makes the pane a plain child widget rather than a window of its own.
    setWindowFlags(Qt::Widget);
}

// Qt hides a widget when its parent changes, so show comes last, once the controls exist and hold
// their texts.
void CVyrLogicalInputsPane::Create(QWidget* parent)
{
    setParent(parent, Qt::Widget);
    CreateControls();
    InitDialog();
    show();
}

void CVyrLogicalInputsPane::BuildTemplate(CDialogTemplate& t)
{
    t.DialogSize(83, CMapGridLayout::ContentHeight(CVyrPgmInputsMap::kRows));
    for (int nRow = 0; nRow < CVyrPgmInputsMap::kRows; ++nRow)
    {
        // Uses the grid's own row top and pitch, so each text stays level with its row of cells.
        const int y = CMapGridLayout::kRowTop + 2 + CMapGridLayout::kRowPitch * nRow;
        t.Text(kVyrLogicalInputNameIds[nRow], "----", SS_LEFT | SS_NOTIFY | SS_SUNKEN).At(5, y, 44, 10);
        t.Text(kVyrLogicalInputLogicIds[nRow], "OR", SS_CENTER | SS_NOTIFY | SS_SUNKEN).At(57, y, 20, 10);
    }
}

bool CVyrLogicalInputsPane::OnInitDialog()
{
    CDialog::OnInitDialog();
    ShowTexts();
    return true;
}

void CVyrLogicalInputsPane::ShowTexts()
{
    for (int nRow = 0; nRow < CVyrPgmInputsMap::kRows; ++nRow)
    {
        SetDlgItemText(kVyrLogicalInputNameIds[nRow], m_map.NameText(nRow));
        SetDlgItemText(kVyrLogicalInputLogicIds[nRow], m_map.LogicText(nRow));
    }
}

bool CVyrLogicalInputsPane::OnCommand(int nID, int nCode)
{
    // A read-only pane leaves here before the loop, so clicks in the feedbacks dialog's list
    // cannot change the shared map.
    if (!m_bEditable || nCode != STN_CLICKED)
        return CDialog::OnCommand(nID, nCode);
    for (int nRow = 0; nRow < CVyrPgmInputsMap::kRows; ++nRow)
    {
        if (nID == kVyrLogicalInputLogicIds[nRow])
        {
            m_map.ToggleLogic(nRow);
            SetDlgItemText(nID, m_map.LogicText(nRow));
            return true;
        }
        if (nID == kVyrLogicalInputNameIds[nRow])
        {
            CResourceSwitch resources;
            CVyrInputFunctionDlg dlg(m_map.RelayType(), this);
            dlg.m_strTitle = LoadVyrString(IDS_PROGRAMMABLE_INPUTS);
            // The chooser starts from the text now in the field. Its result is cut to the short
            // name for the map, and the field is then filled from the map rather than from the
            // chooser.
            dlg.m_strSelection = GetDlgItemText(nID);
            if (dlg.DoModal() == 1)
            {
                m_map.Choose(nRow, ChoiceShortName(dlg.m_strSelection));
                SetDlgItemText(nID, m_map.NameText(nRow));
            }
            return true;
        }
    }
    return CDialog::OnCommand(nID, nCode);
}

// m_map is declared before m_pane and so is constructed first; the pane keeps a reference to it.
// The map is opened here already, so Map() has the record's data before the dialog is shown.
CVyrPgmInputsDlg::CVyrPgmInputsDlg(CVyrPgmInputs& record, int relayType, QWidget* pParentWnd)
    : CMapDialog(IDD_VYR_PGM_INPUTS, pParentWnd), m_record(record), m_map(relayType), m_pane(m_map)
{
    m_map.Open(record);
}

void CVyrPgmInputsDlg::BuildTemplate(CDialogTemplate& t)
{
    RegisterVyrMapPictures();
    t.Caption("Programmable Inputs").DialogSize(512, 338);
    t.Text(IDC_STATIC, "NAME:").At(66, 11, 26, 8);
    for (int n = 0; n < CVyrPgmInputsMap::kNames; ++n)
        t.Edit(PgmInputsNameEdit(n)).At(PgmInputsColumnCentre(n) - 20, 8, 40, 14);
    t.Text(IDC_STATIC, "LOGIC").At(58, 31, 24, 8);
    for (int n = 0; n < CVyrPgmInputsMap::kNames; ++n)
        t.Text(IDC_VYR_PGM_INPUTS_LABEL_I1 + n, "I" + std::to_string(n + 1), SS_CENTER)
            .At(PgmInputsColumnCentre(n) - 10, 31, 20, 8);
    t.GroupBox(IDC_STATIC, "").At(5, 43, 85, 243);
    t.GroupBox(IDC_STATIC, "").At(95, 43, 393, 243);
    AddMapArea(t, {6, 49, 82, 236}, {kPgmInputsGridLeft, 49, 389, 236}, IDC_VYR_PGM_INPUTS_SCROLL, {490, 46, 10, 240});
    AddPgmInputsLegend(t, 292, IDC_STATIC, "=  Input not Mapped");
    t.Button(IDC_VYR_PGM_INPUTS_FEEDBACKS, "Feedbacks").At(326, 310, 50, 14);
    t.Button(IDOK, "OK", BS_DEFPUSHBUTTON).At(384, 310, 50, 14);
    t.Button(IDCANCEL, "Cancel").At(442, 310, 50, 14);
}

bool CVyrPgmInputsDlg::OnInitDialog()
{
    CMapDialog::OnInitDialog();
    // Opens the record again, so a run starts from what the record holds now and not from the
    // edits of a cancelled run.
    m_map.Open(m_record);
    for (int n = 0; n < CVyrPgmInputsMap::kNames; ++n)
    {
        if (auto* edit = GetDlgItemAs<QLineEdit>(PgmInputsNameEdit(n)))
            edit->setMaxLength(CVyrPgmInputsMap::kNameLength);
        SetDlgItemText(PgmInputsNameEdit(n), m_map.Name(n));
    }
    // The pane is read-only by default; this lets its clicks change the map.
    m_pane.m_bEditable = 1;
    m_pane.Create(NamesViewport());
    ShowMap(&m_pane, new CVyrInputGridPane(m_map.InputCells()), CVyrPgmInputsMap::kMaxScroll);
    // The template holds the controls for nine inputs on each relay type. Those that do not apply
    // are hidden, not left out, so they can still be reached by id.
    ShowDlgItem(IDC_VYR_PGM_INPUTS_FEEDBACKS, m_map.FeedbacksShown());
    ShowDlgItem(IDC_VYR_PGM_INPUTS_LABEL_I9, m_map.HasInput9());
    ShowDlgItem(IDC_VYR_PGM_INPUTS_NAME_I9, m_map.HasInput9());
    return true;
}

bool CVyrPgmInputsDlg::OnCommand(int nID, int nCode)
{
    // A result of 1 means that the feedback cells are already in the map. Marking the map as
    // changed is what lets this dialog return 1 after its own OK.
    if (nCode == BN_CLICKED && nID == IDC_VYR_PGM_INPUTS_FEEDBACKS && m_map.FeedbacksShown())
    {
        CResourceSwitch resources;
        CVyrInputFeedbackDlg dlg(m_map, this);
        if (dlg.DoModal() == 1)
            m_map.MarkChanged();
        return true;
    }
    return CMapDialog::OnCommand(nID, nCode);
}

// Names are collected first because WriteBack takes them from the map. With eight input columns
// the hidden I9 field is skipped, and the map keeps the name it loaded. The cells are passed
// separately, since the grid holds their edited state.
void CVyrPgmInputsDlg::OnOK()
{
    for (int n = 0; n < CVyrPgmInputsMap::kNames; ++n)
        if (n < m_map.InputColumns())
            m_map.SetName(n, GetDlgItemText(PgmInputsNameEdit(n)));
    m_map.WriteBack(m_record, Grid()->Cells());
    CMapDialog::OnOK();
}

// Cancel and an OK without changes both give 2, so a caller that gets 2 has nothing to save.
int CVyrPgmInputsDlg::DoModal()
{
    if (CMapDialog::DoModal() != IDOK)
        return 2;
    return m_map.IsChanged() ? 1 : 2;
}

CVyrInputFeedbackDlg::CVyrInputFeedbackDlg(CVyrPgmInputsMap& map, QWidget* pParentWnd)
    : CMapDialog(IDD_VYR_INPUT_FEEDBACKS, pParentWnd), m_map(map), m_pane(map)
{
}

void CVyrInputFeedbackDlg::BuildTemplate(CDialogTemplate& t)
{
    RegisterVyrMapPictures();
    t.Caption("Programmable Inputs - Feedbacks").DialogSize(470, 330);
    t.Text(IDC_STATIC, "LOGIC").At(58, 31, 24, 8);
    for (int c = 0; c < CVyrPgmInputsMap::kFeedbackColumns; ++c)
        t.Text(IDC_STATIC, "FB" + std::to_string(c + 1), SS_CENTER).At(PgmInputsColumnCentre(c) - 10, 31, 20, 8);
    t.GroupBox(IDC_STATIC, "").At(5, 43, 85, 233);
    t.GroupBox(IDC_STATIC, "").At(95, 43, 353, 233);
    AddMapArea(t, {6, 49, 82, 226}, {kPgmInputsGridLeft, 49, 350, 226}, IDC_VYR_INPUT_FEEDBACKS_SCROLL,
               {452, 46, 10, 230});
    AddPgmInputsLegend(t, 284, IDC_VYR_INPUT_FEEDBACKS_LEGEND, "=  Feedback not Mapped");
    t.Button(IDOK, "OK", BS_DEFPUSHBUTTON).At(346, 306, 50, 14);
    t.Button(IDCANCEL, "Cancel").At(404, 306, 50, 14);
}

bool CVyrInputFeedbackDlg::OnInitDialog()
{
    CMapDialog::OnInitDialog();
    m_bChanged = 0;
    m_pane.m_bEditable = 0;
    m_pane.Create(NamesViewport());
    ShowMap(&m_pane, new CVyrFeedbackGridPane(m_map.FeedbackCells()), CVyrPgmInputsMap::kMaxScroll);
    return true;
}

void CVyrInputFeedbackDlg::OnOK()
{
    // Taking the cells does not set a changed mark here: the flag is passed out through DoModal,
    // and the opener marks the map.
    m_bChanged = Grid()->Cells().IsChanged() ? 1 : 0;
    m_map.TakeFeedbackCells(Grid()->Cells());
    CMapDialog::OnOK();
}

// m_bChanged is read after the modal run has ended, because && evaluates its left side first. OnOK
// has set it by then.
int CVyrInputFeedbackDlg::DoModal()
{
    return CMapDialog::DoModal() == IDOK && m_bChanged ? 1 : 2;
}
} // namespace vyr
