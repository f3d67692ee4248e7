/*
 * Lays out the ground overcurrent dialog: three titled blocks side by side in one box, with OK and
 * Cancel below at the right. The widths and column positions come from the base class, shared with
 * the winding dialogs, so a change there moves both. What the cells hold and when they are enabled
 * is left to m_rules, reached through Model().
 */
#include "VyrGroundOvercurrentDlg.h"

#include "vyrpad/elements/model/VyrElementIds.h"

#include "platform/ui/ControlStyles.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/UiCodes.h"

namespace vyr
{
namespace
{
constexpr int kGroundHeight = 101;
} // namespace

// pGroup must not be null, as it is dereferenced to build the rules.
CVyrGroundOvercurrentDlg::CVyrGroundOvercurrentDlg(const CVyrSettings* pGroup, QWidget* pParentWnd)
    : CVyrElementDlg(IDD_VYR_GROUND_OVERCURRENT, pParentWnd), m_rules(*pGroup, true)
{
}

void CVyrGroundOvercurrentDlg::BuildTemplate(CDialogTemplate& t)
{
    static constexpr CLabelledValue k51G[] = {
        {IDC_VYR_51G_CURVE_LABEL, "Curve", IDC_VYR_51G_CURVE},
        {IDC_VYR_51G_PICKUP_LABEL, "OA-G Rating Amp", IDC_VYR_51G_PICKUP},
        {IDC_VYR_51G_TIME - 1, "Time Dial or Delay", IDC_VYR_51G_TIME},
    };
    static constexpr CLabelledValue k50G[] = {
        {IDC_VYR_50G_CURVE - 1, "Curve", IDC_VYR_50G_CURVE},
        {IDC_VYR_50G_PICKUP - 1, "PickupX", IDC_VYR_50G_PICKUP},
        {IDC_VYR_50G_TIME - 1, "Time Dial or Delay", IDC_VYR_50G_TIME},
    };
    static constexpr CLabelledValue k150G[] = {
        {IDC_VYR_150G_ENABLE - 1, "Curve", IDC_VYR_150G_ENABLE},
        {IDC_VYR_150G_PICKUP - 1, "PickupX", IDC_VYR_150G_PICKUP},
        {IDC_VYR_150G_DELAY - 1, "Time Delay", IDC_VYR_150G_DELAY},
    };
    // The heights are worked out from the bottom up: the buttons start at 101 - 7 - 14 = 80, and
    // the box is 80 - 7 - 7 = 66 high, from 7 to 73. The blocks start at 15 and take 50, so they
    // end at 65, inside the box.
    const int cxBox = kOvercurrentWidth - 2 * kOvercurrentMargin;
    const int yButtons = kGroundHeight - kOvercurrentMargin - 14;
    const int cyBox = yButtons - 7 - kOvercurrentMargin;
    t.Caption("Ground Overcurrent").DialogSize(kOvercurrentWidth, kGroundHeight);
    t.GroupBox(IDC_STATIC, "").At(kOvercurrentMargin, kOvercurrentMargin, cxBox, cyBox);
    // The blocks, their titles and kOvercurrentColumns are matched by index, so their order must
    // stay the same.
    const std::span<const CLabelledValue> blocks[3] = {k51G, k50G, k150G};
    const char* const aszTitles[3] = {"51G:", "50G:", "150G:"};
    for (int i = 0; i < 3; ++i)
    {
        const COvercurrentColumn& column = kOvercurrentColumns[i];
        ElementBlock(t, kOvercurrentMargin + 6 + column.m_x, kOvercurrentMargin + 8, aszTitles[i], blocks[i],
                     column.m_cxLabel, column.m_cxValue);
    }
    // The buttons are placed from the box's right edge, 463: Cancel at 413 and OK at 357, with 6
    // units between them.
    const int xRight = kOvercurrentMargin + cxBox;
    t.Button(IDOK, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP)
        .At(xRight - 2 * kOvercurrentButtonWidth - 6, yButtons, kOvercurrentButtonWidth, 14);
    t.Button(IDCANCEL, "Cancel", BS_PUSHBUTTON | WS_TABSTOP)
        .At(xRight - kOvercurrentButtonWidth, yButtons, kOvercurrentButtonWidth, 14);
}
} // namespace vyr
