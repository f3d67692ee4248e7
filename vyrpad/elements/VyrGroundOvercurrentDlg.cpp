#include "VyrGroundOvercurrentDlg.h"

#include "vyrpad/elements/model/VyrElementIds.h"

#include "platform/ui/ControlStyles.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/UiCodes.h"

namespace vyr
{
namespace
{
constexpr int kGroundMargin = 7, kGroundLabelWidth = 68, kGroundValueWidth = 108,
              kColumnWidth = kGroundLabelWidth + kGroundValueWidth + 8, kGroundButtonWidth = 50;
} // namespace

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
    const int cxBox = 3 * kColumnWidth + 8;
    const int cyBox = 11 + 3 * kRowHeight + 16;
    t.Caption("Ground Overcurrent").DialogSize(2 * kGroundMargin + cxBox, 3 * kGroundMargin + cyBox + 14);
    t.GroupBox(IDC_STATIC, "").At(kGroundMargin, kGroundMargin, cxBox, cyBox);
    const int y = kGroundMargin + 8;
    ElementBlock(t, kGroundMargin + 6, y, "51G:", k51G, kGroundLabelWidth, kGroundValueWidth);
    ElementBlock(t, kGroundMargin + 6 + kColumnWidth, y, "50G:", k50G, kGroundLabelWidth, kGroundValueWidth);
    ElementBlock(t, kGroundMargin + 6 + 2 * kColumnWidth, y, "150G:", k150G, kGroundLabelWidth, kGroundValueWidth);
    const int yButtons = 2 * kGroundMargin + cyBox;
    const int xRight = kGroundMargin + cxBox;
    t.Button(IDOK, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP)
        .At(xRight - 2 * kGroundButtonWidth - 6, yButtons, kGroundButtonWidth, 14);
    t.Button(IDCANCEL, "Cancel", BS_PUSHBUTTON | WS_TABSTOP)
        .At(xRight - kGroundButtonWidth, yButtons, kGroundButtonWidth, 14);
}
} // namespace vyr
