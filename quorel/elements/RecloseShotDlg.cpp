/*
 * Shows a drop-down list for each overcurrent element and passes the choices to m_rules, which
 * holds the shot's state. The caller fills m_rules before DoModal, because OnInitDialog reads the
 * titles, choices and enabled states from it. Selections go into m_rules as they are made; OnOK
 * then asks m_rules whether the shot changed, and DoModal turns that into the caller's flag and
 * the return value.
 */
#include "RecloseShotDlg.h"

#include "quorel/controls/SharedControls.h"
#include "quorel/elements/model/ElementsIds.h"

#include "platform/ui/ControlStyles.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/UiCodes.h"

#include <QComboBox>

namespace
{
// One line of the layout: the caption's id and text, and the id of the drop-down list beside it.
// OnInitDialog finds the same controls by the ids in CRecloseShotRules::Elements(), so the two
// tables must agree.
struct CShotRow
{
    int m_nCaption;
    const char* m_szCaption;
    int m_nCombo;
};
// The phase elements on the left, the neutral ones on the right.
constexpr CShotRow kColumns[2][4] = {
    {{IDC_SHOT_51P_CAPTION, "51P (3I>)", IDC_SHOT_51P},
     {IDC_SHOT_50P1_CAPTION, "50P-1 (3I>>1)", IDC_SHOT_50P1},
     {IDC_SHOT_50P2_CAPTION, "50P-2 (3I>>2)", IDC_SHOT_50P2},
     {IDC_SHOT_50P3_CAPTION, "50P-3 (3I>>3)", IDC_SHOT_50P3}},
    {{IDC_SHOT_51N_CAPTION, "51N (IN>)", IDC_SHOT_51N},
     {IDC_SHOT_50N1_CAPTION, "50N-1 (IN>>1)", IDC_SHOT_50N1},
     {IDC_SHOT_50N2_CAPTION, "50N-2 (IN>>2)", IDC_SHOT_50N2},
     {IDC_SHOT_50N3_CAPTION, "50N-3 (IN>>3)", IDC_SHOT_50N3}},
};
// A column of 124 holds a caption of 56, a gap of 6 and a list of 56, which leaves 6 units spare.
constexpr int kShotMargin = 7, kShotInset = 6, kColumnWidth = 124, kShotCaptionWidth = 56, kComboWidth = 56,
              kShotRowHeight = 16;
} // namespace

CRecloseShotDlg::CRecloseShotDlg(int* pModified, QWidget* pParentWnd)
    : CDialog(IDD_RECLOSE_SHOT, pParentWnd), m_pModified(pModified)
{
    // Done in the constructor, so it has run before BuildTemplate asks for controls of kind
    // kColorLabelKind.
    RegisterSharedControls();
}

int CRecloseShotDlg::DoModal()
{
    // Cleared on each run, so that a change from an earlier run cannot count after a Cancel.
    m_bShotChanged = false;
    if (CDialog::DoModal() != IDOK)
        return 2;
    // The flag is only ever raised here: an OK without a change leaves the caller's earlier value
    // as it was.
    if (m_bShotChanged && m_pModified)
        *m_pModified = 1;
    return 1;
}

void CRecloseShotDlg::BuildTemplate(CDialogTemplate& t)
{
    // The frame is 2 * 124 + 3 * 6 = 266 wide and 4 * 16 + 2 * 6 = 76 high, which makes the dialog
    // 280 by 128.
    const int cxFrame = 2 * kColumnWidth + 3 * kShotInset;
    const int cyFrame = 4 * kShotRowHeight + 2 * kShotInset;
    t.DialogSize(2 * kShotMargin + cxFrame, 3 * kShotMargin + 10 + cyFrame + 21);
    t.Control(kColorLabelKind, IDC_SHOT_TITLE, "", SS_CENTER).At(kShotMargin, kShotMargin, cxFrame, 10);
    const int yFrame = 2 * kShotMargin + 10;
    t.GroupBox(IDC_STATIC, "").At(kShotMargin, yFrame, cxFrame, cyFrame);
    for (int nColumn = 0; nColumn < 2; ++nColumn)
    {
        const int x = kShotMargin + kShotInset + nColumn * (kColumnWidth + kShotInset);
        for (int nRow = 0; nRow < 4; ++nRow)
        {
            const CShotRow& row = kColumns[nColumn][nRow];
            const int y = yFrame + kShotInset + 2 + nRow * kShotRowHeight;
            t.Control(kColorLabelKind, row.m_nCaption, row.m_szCaption, SS_LEFT).At(x, y + 2, kShotCaptionWidth, 8);
            t.Combo(row.m_nCombo, CBS_DROPDOWNLIST | CBS_SORT | WS_TABSTOP)
                .At(x + kShotCaptionWidth + 6, y, kComboWidth, 12);
        }
    }
    // This gives 14 + 24 + 76 - 7 = 107, one margin below the frame's end at 100; the buttons end
    // at 121, one margin above the dialog's end.
    const int yButtons = 2 * kShotMargin + yFrame + cyFrame - kShotMargin;
    const int xRight = kShotMargin + cxFrame;
    t.Button(IDOK, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP).At(xRight - 110, yButtons, 50, 14);
    t.Button(IDCANCEL, "Cancel", BS_PUSHBUTTON | WS_TABSTOP).At(xRight - 50, yButtons, 50, 14);
}

bool CRecloseShotDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // Open comes before the first read of the titles, choices, positions and enabled states below.
    m_rules.Open();
    SetDlgItemText(IDC_SHOT_TITLE, m_rules.m_strTitle);
    SetWindowText(m_rules.m_strPrompt);
    for (const CRecloseShotRules::CElement& element : CRecloseShotRules::Elements())
    {
        auto* combo = GetDlgItemAs<QComboBox>(element.m_nCombo);
        combo->clear();
        for (const std::string& text : m_rules.Texts(element.m_nCombo))
            combo->addItem(QString::fromStdString(text));
        // Position is an index into the choices in the order Texts returns them, so the list must
        // be filled first and in that order.
        combo->setCurrentIndex(m_rules.Position(element.m_nCombo));
        EnableDlgItem(element.m_nCombo, m_rules.Enabled(element.m_nCombo));
        EnableDlgItem(element.m_nCaption, m_rules.Enabled(element.m_nCaption));
    }
    return true;
}

bool CRecloseShotDlg::OnCommand(int nID, int nCode)
{
    if (nCode == CBN_SELCHANGE)
        if (auto* combo = GetDlgItemAs<QComboBox>(nID))
        {
            // Choosing the entry already shown changes nothing.
            if (combo->currentIndex() != m_rules.Position(nID))
                m_rules.Select(nID, combo->currentIndex());
            return true;
        }
    return CDialog::OnCommand(nID, nCode);
}

void CRecloseShotDlg::OnOK()
{
    // The result must be stored before the base class ends the dialog, since DoModal reads it
    // afterwards. Cancel does not pass through here, so the flag then stays false.
    m_bShotChanged = m_rules.Ok();
    CDialog::OnOK();
}
