// The dialog registry's rows of this area: each window built for real with what it needs. The rows end with the module
// "Vyrpad": the plug-in numbers its templates on its own.
#include "tests/support/ui/DialogRows.h"

#include "platform/ui/LocalePictures.h"
#include "tests/support/FakeVyrClockRelay.h"
#include "tests/support/FakeVyrMonitorRelay.h"
#include "vyrpad/control/VyrClockDlg.h"
#include "vyrpad/control/VyrForceLogicalInputDlg.h"
#include "vyrpad/control/VyrForcePhysicalInputsDlg.h"
#include "vyrpad/control/VyrPulseOutputsDlg.h"
#include "vyrpad/control/VyrSealedInAlarmsDlg.h"
#include "vyrpad/control/VyrSetClrULODlg.h"
#include "vyrpad/control/model/VyrControlIds.h"
#include "vyrpad/records/VyrEnergizeOutputContacts.h"
#include "vyrpad/shell/VyrPasswordMemory.h"
#include "vyrpad/shell/VyrRelayState.h"

namespace
{
// The VYR clock over a relay clock of the test's, with the mode object's password memory.
struct CVyrClockState
{
    vyr::CVyrPasswordMemory m_memory;
    CFakeVyrClockRelay m_relay;
};

// A control dialog's relay: on line, a two-winding VYR6100X that answers every read with zeros and blank names.
struct CVyrControlDialogState
{
    vyr::CVyrRelayState m_state;
    CFakeVyrMonitorRelay m_relay;
    vyr::CVyrEnergizeOutputContacts m_trip;
};

template <class T, class TMake> std::function<std::unique_ptr<CDialogUnderTest>()> VyrControlFactory(TMake make)
{
    return PluginFactory<T, CVyrControlDialogState>(make);
}
} // namespace

std::vector<CDialogRow> VyrControlDialogRows()
{
    return {
        {vyr::IDD_VYR_CLOCK, "VYR Clock", true, true,
         PluginFactory<vyr::CVyrClockDlg, CVyrClockState>(
             [](CVyrClockState& state)
             { return std::make_unique<vyr::CVyrClockDlg>(state.m_memory, state.m_relay, CClockPictures{}); }),
         kPluginModule},
        {vyr::IDD_VYR_FORCE_PHYSICAL_INPUTS, "VYR Force Physical Inputs", true, true,
         VyrControlFactory<vyr::CVyrForcePhysicalInputsDlg>(
             [](CVyrControlDialogState& s)
             { return std::make_unique<vyr::CVyrForcePhysicalInputsDlg>(s.m_state, s.m_relay, 0); }),
         kPluginModule},
        {vyr::IDD_VYR_FORCE_LOGICAL, "VYR Force Logical Input", true, true,
         VyrControlFactory<vyr::CVyrForceLogicalInputDlg>(
             [](CVyrControlDialogState& s)
             { return std::make_unique<vyr::CVyrForceLogicalInputDlg>(s.m_state, s.m_relay); }),
         kPluginModule},
        {vyr::IDD_VYR_SET_CLEAR_ULOS, "VYR Set/Clear ULO's", true, true,
         VyrControlFactory<vyr::CVyrSetClrULODlg>(
             [](CVyrControlDialogState& s) { return std::make_unique<vyr::CVyrSetClrULODlg>(s.m_state, s.m_relay); }),
         kPluginModule},
        {vyr::IDD_VYR_SEALED_IN_ALARMS, "VYR Sealed In Alarms", true, true,
         VyrControlFactory<vyr::CVyrSealedInAlarmsDlg>(
             [](CVyrControlDialogState& s)
             { return std::make_unique<vyr::CVyrSealedInAlarmsDlg>(s.m_state, s.m_relay); }),
         kPluginModule},
        {vyr::IDD_VYR_FORCE_PHYSICAL_OUTPUTS, "VYR Force Physical Outputs", true, true,
         VyrControlFactory<vyr::CVyrForcePhysicalInputsDlg>(
             [](CVyrControlDialogState& s)
             { return std::make_unique<vyr::CVyrForcePhysicalInputsDlg>(s.m_state, s.m_relay, 1); }),
         kPluginModule},
        {vyr::IDD_VYR_PULSE_OUTPUTS, "VYR Pulse Physical Outputs", true, true,
         VyrControlFactory<vyr::CVyrPulseOutputsDlg>(
             [](CVyrControlDialogState& s)
             { return std::make_unique<vyr::CVyrPulseOutputsDlg>(s.m_state, s.m_relay, s.m_trip); }),
         kPluginModule},
    };
}
