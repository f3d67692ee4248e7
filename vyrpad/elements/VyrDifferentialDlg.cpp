/*
 * Lays out the differential dialog as a single untitled column of label and value rows, with OK
 * and Cancel to its right. The base class runs the dialog and reaches the settings through
 * Model(), which returns m_rules. As m_rules is constructed after the base, the base constructor
 * cannot use it.
 */
#include "VyrDifferentialDlg.h"

#include "vyrpad/elements/model/VyrElementIds.h"

#include "platform/ui/ControlStyles.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/UiCodes.h"

namespace vyr
{
namespace
{
constexpr int kMargin = 7, kLabelWidth = 92, kValueWidth = 92, kButtonWidth = 50;
} // namespace

// pGroup is dereferenced here, so it must not be null.
CVyrDifferentialDlg::CVyrDifferentialDlg(const CVyrSettings* pGroup, bool bThreeWindings, QWidget* pParentWnd)
    : CVyrElementDlg(IDD_VYR_DIFFERENTIAL, pParentWnd), m_rules(*pGroup, bThreeWindings)
{
}

void CVyrDifferentialDlg::BuildTemplate(CDialogTemplate& t)
{
    // Most labels take the id just below their value's; the others have an id constant of their
    // own. The 87T-3 row is laid out whatever the number of windings.
    static constexpr CLabelledValue kValues[] = {
        {IDC_VYR_87T_CURVE_LABEL, "87T Curve Select", IDC_VYR_87T_CURVE},
        {IDC_VYR_87T_MIN_I_OPERATE_LABEL, "87T Min I Operate", IDC_VYR_87T_MIN_I_OPERATE},
        {IDC_VYR_87T_PERCENT_SLOPE - 1, "87T Percent Slope", IDC_VYR_87T_PERCENT_SLOPE},
        {IDC_VYR_87T_RESTRAINT_MODE - 1, "87T Restraint Mode", IDC_VYR_87T_RESTRAINT_MODE},
        {IDC_VYR_87T_2ND_HARMONIC - 1, "87T % 2nd Harm Rest", IDC_VYR_87T_2ND_HARMONIC},
        {IDC_VYR_87T_5TH_HARMONIC - 1, "87T % 5th Harm Rest", IDC_VYR_87T_5TH_HARMONIC},
        {IDC_VYR_87T_ALL_HARMONIC - 1, "87T % All Harm Rest", IDC_VYR_87T_ALL_HARMONIC},
        {IDC_VYR_87H_I_OPERATE - 1, "87H I Operate", IDC_VYR_87H_I_OPERATE},
        {IDC_VYR_87T1_TAP - 1, "87T-1 Tap Amp", IDC_VYR_87T1_TAP},
        {IDC_VYR_87T2_TAP - 1, "87T-2 Tap Amp", IDC_VYR_87T2_TAP},
        {IDC_VYR_87T3_TAP_LABEL, "87T-3 Tap Amp", IDC_VYR_87T3_TAP},
    };
    // The box grows with the table: 11 rows of 13 units plus 16 give a height of 159, and the
    // dialog becomes 275 by 173. The buttons start at 218 and end at 268, one margin from the
    // right edge.
    const int cxBox = kLabelWidth + kValueWidth + 16;
    const int cyBox = static_cast<int>(std::size(kValues)) * kRowHeight + 16;
    t.Caption("Differential").DialogSize(3 * kMargin + cxBox + kButtonWidth + 4, 2 * kMargin + cyBox);
    t.GroupBox(IDC_STATIC, "").At(kMargin, kMargin, cxBox, cyBox);
    ElementBlock(t, kMargin + 6, kMargin + 10, nullptr, kValues, kLabelWidth, kValueWidth);
    const int xButtons = 2 * kMargin + cxBox + 4;
    t.Button(IDOK, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP).At(xButtons, kMargin + 4, kButtonWidth, 14);
    t.Button(IDCANCEL, "Cancel", BS_PUSHBUTTON | WS_TABSTOP).At(xButtons, kMargin + 22, kButtonWidth, 14);
}
} // namespace vyr
