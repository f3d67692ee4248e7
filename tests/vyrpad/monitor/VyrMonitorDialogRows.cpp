// The dialog registry's rows of this area: each window built for real with what it needs. The rows end with the module
// "Vyrpad": the plug-in numbers its templates on its own.
#include "tests/support/ui/DialogRows.h"

#include "tests/support/FakeVyrMonitorRelay.h"
#include "vyrpad/monitor/VyrAcquisitionStatusDlg.h"
#include "vyrpad/monitor/VyrDemandValuesDlg.h"
#include "vyrpad/monitor/VyrDifferentialValuesDlg.h"
#include "vyrpad/monitor/VyrLoadValuesDlg.h"
#include "vyrpad/monitor/VyrLogicalInputStatus.h"
#include "vyrpad/monitor/VyrLogicalOutputStatus.h"
#include "vyrpad/monitor/VyrMaxMinDemandDlg.h"
#include "vyrpad/monitor/VyrPhysicalIODlg.h"
#include "vyrpad/monitor/model/MonitorIds.h"
#include "vyrpad/shell/VyrRelayState.h"

namespace
{
// A monitor window's relay: on line, a three-winding relay with voltage inputs, every value zero.
struct CMonitorState
{
    CFakeVyrMonitorRelay m_relay;
    vyr::CVyrRelayState m_relayState;
    CMonitorState() { m_relay.m_nRelayType = 5; }
};

template <class T> std::function<std::unique_ptr<CDialogUnderTest>()> MonitorFactory()
{
    return PluginFactory<T, CMonitorState>([](CMonitorState& state)
                                           { return std::make_unique<T>(nullptr, state.m_relay); });
}

// A metering window also names the relay in its reports' headers.
template <class T> std::function<std::unique_ptr<CDialogUnderTest>()> MeteringFactory()
{
    return PluginFactory<T, CMonitorState>([](CMonitorState& state)
                                           { return std::make_unique<T>(nullptr, state.m_relay, state.m_relayState); });
}
} // namespace

std::vector<CDialogRow> VyrMonitorDialogRows()
{
    return {
        // A monitor window closes only through its close box: Esc leaves it open.
        {vyr::IDD_VYR_DIFFERENTIAL_VALUES, "VYR Differential Values", true, false,
         MeteringFactory<vyr::CVyrDifferentialValuesDlg>(), kPluginModule},
        {vyr::IDD_VYR_LOAD_VALUES, "VYR Load Values", true, false, MeteringFactory<vyr::CVyrLoadValuesDlg>(),
         kPluginModule},
        {vyr::IDD_VYR_DEMAND_VALUES, "VYR Demand Values", true, false, MeteringFactory<vyr::CVyrDemandValuesDlg>(),
         kPluginModule},
        {vyr::IDD_VYR_MAXMIN_DEMAND, "VYR Max/Min Demand Values", true, false,
         MeteringFactory<vyr::CVyrMaxMinDemandDlg>(), kPluginModule},
        {vyr::IDD_VYR_PHYSICAL_IO, "VYR Physical I/O", true, false, MonitorFactory<vyr::CVyrPhysicalIODlg>(),
         kPluginModule},
        {vyr::IDD_VYR_LOGICAL_INPUTS, "VYR Logical Input Status", true, false,
         MonitorFactory<vyr::CVyrLogicalInputStatus>(), kPluginModule},
        {vyr::IDD_VYR_LOGICAL_OUTPUTS, "VYR Logical Output Status", true, false,
         MonitorFactory<vyr::CVyrLogicalOutputStatus>(), kPluginModule},
        {vyr::IDD_VYR_ACQUISITION_STATUS, "VYR Acquisition Status", true, false,
         MonitorFactory<vyr::CVyrAcquisitionStatusDlg>(), kPluginModule},
    };
}
