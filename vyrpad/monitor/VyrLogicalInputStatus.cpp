/*
 * Lays out one lamp list over a three-line legend; the list draws its cells from the base's
 * m_screen, and the base does the reading and redrawing.
 */
#include "VyrLogicalInputStatus.h"

#include "vyrpad/monitor/model/MonitorIds.h"

namespace vyr
{
CVyrLogicalInputStatus::CVyrLogicalInputStatus(CMonitorManager* pManager, IVyrMonitorRelay& relay)
    : CVyrLogicalStatusDlg(pManager, relay, IDD_VYR_LOGICAL_INPUTS, CVyrLogicalStatusScreen::kInputs,
                           IDC_VYR_LOGICAL_INPUT_LIST)
{
}

void CVyrLogicalInputStatus::BuildTemplate(CDialogTemplate& t)
{
    t.Caption("Logical Input Status");
    t.DialogSize(310, 272);
    t.Custom(IDC_VYR_LOGICAL_INPUT_LIST, StatusList(m_screen.States())).At(8, 8, 294, 214);
    // The legend starts below the list, which ends at 8 + 214 = 222; its third line at 228 + 24 =
    // 252 ends at 264, inside the height of 272.
    AddLegend(t, {IDC_VYR_LOGICAL_INPUT_OFF, IDC_VYR_LOGICAL_INPUT_ON, IDC_VYR_LOGICAL_INPUT_UNAVAILABLE}, 12, 228,
              "Disabled", "Enabled", "Unavailable");
}
} // namespace vyr
