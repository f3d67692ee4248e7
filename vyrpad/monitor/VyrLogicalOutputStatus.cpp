#include "VyrLogicalOutputStatus.h"

#include "MonitorManager.h"

#include "vyrpad/monitor/model/MonitorIds.h"

namespace vyr
{
CVyrLogicalOutputStatus::CVyrLogicalOutputStatus(CMonitorManager* pManager, IVyrMonitorRelay& relay)
    : CVyrLogicalStatusDlg(pManager, relay, IDD_VYR_LOGICAL_OUTPUTS, CVyrLogicalStatusScreen::kOutputs,
                           IDC_VYR_LOGICAL_OUTPUT_LIST)
{
}

void CVyrLogicalOutputStatus::BuildTemplate(CDialogTemplate& t)
{
    t.Caption("Logical Output Status");
    // A list tall enough for 27 rows holds every output without scrolling on a small screen: five column pairs
    // of the three-winding relays' 135, four of the two-winding relays' 99 with their wider names.
    t.DialogSize(506, 358);
    t.Custom(IDC_VYR_LOGICAL_OUTPUT_LIST, StatusList(m_screen.States())).At(8, 8, 490, 300);
    AddLegend(t, {IDC_VYR_LOGICAL_OUTPUT_OFF, IDC_VYR_LOGICAL_OUTPUT_ON, IDC_VYR_LOGICAL_OUTPUT_UNAVAILABLE}, 12, 314,
              "De-energized", "Energized", "Unavailable");
    t.Text(IDC_STATIC, "*   Sealed In Alarm").At(170, 316, 80, 9);
}

void CVyrLogicalOutputStatus::RefreshScreen()
{
    // Off line the flag keeps its value; a read sets it.
    const CVyrLogicalStatusScreen::EResult result = RefreshStatus();
    if (result != CVyrLogicalStatusScreen::kOffLine && m_pManager)
        m_pManager->SetFailure(result == CVyrLogicalStatusScreen::kFailed ? 1 : 0);
}
} // namespace vyr
