/*
 * Connects the Control, Comm, clock and unit information menu ids to handlers. A command goes
 * through the map to its handler, which either calls one operation on a temporary CRelayCommands
 * or runs a dialog modally. The handlers fetch the document, and the view where it is needed, at
 * the moment of the command and keep no state of their own between commands.
 */
#include "ControlCommands.h"

#include "quorel/control/ClockDlg.h"
#include "quorel/control/ForceLogicalInputDlg.h"
#include "quorel/control/ForcePhysicalInputsDlg.h"
#include "quorel/control/PulseOutputsDlg.h"
#include "quorel/control/RelayCommands.h"
#include "quorel/control/SealedInAlarmsDlg.h"
#include "quorel/control/SetClrULO.h"
#include "quorel/frame/QuorelView.h"
#include "resources/quorel/Resource.h"

const CCommandMapBase* CControlCommands::GetCommandMap() const
{
    using Map = CCommandMap<CControlCommands>;
    // Built on the first call and shared by all objects of the class, which works because it holds
    // member function pointers and no object. Being static, it also outlives the call, so its
    // address can be returned. The first argument chains it to the map of CCmdTarget.
    static const Map map(
        CCmdTarget::GetCommandMap(),
        RuleEntries<CControlCommands>(
            EMenuArea::Control,
            {
                Map::Command(ID_HELP_UNIT_INFORMATION, &CControlCommands::OnUnitInformation),
                Map::Command(ID_COMM_TERMINAL, &CControlCommands::OnTerminal),
                Map::Command(ID_VYR_COMM_TERMINAL, &CControlCommands::OnTerminal),
                Map::Command(ID_CONTROL_BREAKER_TRIP, &CControlCommands::OnBreakerTrip),
                Map::Command(ID_CONTROL_BREAKER_CLOSE, &CControlCommands::OnBreakerClose),
                Map::Command(ID_CONTROL_RESET_TARGETS, &CControlCommands::OnResetTargets),
                Map::Command(ID_CONTROL_RESET_MAXMIN_DEMAND, &CControlCommands::OnResetMaxMinDemand),
                Map::Command(ID_CONTROL_OSC_START, &CControlCommands::OnStartAcquisition),
                Map::Command(ID_CONTROL_OSC_STOP, &CControlCommands::OnStopAcquisition),
                Map::Command(ID_SETTINGS_CLOCK, &CControlCommands::OnClock),
                Map::Command(ID_CONTROL_FORCE_PHYSICAL_INPUTS, &CControlCommands::OnForcePhysicalInputs),
                Map::Command(ID_CONTROL_FORCE_PHYSICAL_OUTPUTS, &CControlCommands::OnForcePhysicalOutputs),
                Map::Command(ID_CONTROL_PULSE_OUTPUTS, &CControlCommands::OnPulsePhysicalOutputs),
                Map::Command(ID_CONTROL_FORCE_LOGICAL_INPUTS, &CControlCommands::OnForceLogicalInputs),
                Map::Command(ID_CONTROL_SET_CLEAR_ULOS, &CControlCommands::OnSetClearUlos),
                Map::Command(ID_CONTROL_SEALED_IN_ALARMS, &CControlCommands::OnSealedInAlarm),
            }));
    return &map;
}

void CControlCommands::OnUnitInformation()
{
    // The temporary lives until the end of the statement, so the whole operation runs before it is
    // destroyed.
    CRelayCommands(GetDocument(), GetView()).UnitInformation();
}

void CControlCommands::OnTerminal()
{
    // Two menu ids lead here, ID_COMM_TERMINAL and ID_VYR_COMM_TERMINAL; the handler does not tell
    // them apart.
    CRelayCommands(GetDocument(), GetView()).Terminal();
}

void CControlCommands::OnBreakerTrip()
{
    // The constant is all that separates a trip from a close, as both take the same path through
    // Breaker.
    CRelayCommands(GetDocument(), GetView()).Breaker(kBreakerTrip);
}

void CControlCommands::OnBreakerClose()
{
    CRelayCommands(GetDocument(), GetView()).Breaker(kBreakerClose);
}

void CControlCommands::OnResetTargets()
{
    CRelayCommands(GetDocument(), GetView()).ResetTargets();
}

void CControlCommands::OnResetMaxMinDemand()
{
    CRelayCommands(GetDocument(), GetView()).ResetMaxMinDemand();
}

void CControlCommands::OnStartAcquisition()
{
    // True starts the acquisition; OnStopAcquisition passes false to the same method.
    CRelayCommands(GetDocument(), GetView()).Capture(true);
}

void CControlCommands::OnStopAcquisition()
{
    CRelayCommands(GetDocument(), GetView()).Capture(false);
}

void CControlCommands::OnClock()
{
    CClockDlg dlg(GetDocument());
    dlg.DoModal();
}

void CControlCommands::OnForcePhysicalInputs()
{
    CForcePhysicalInputsDlg dlg(GetDocument());
    // Must be set before DoModal: the dialog's initialization reads it to choose the caption, the
    // rows, the choices and which names to read from the relay. 0 stands for inputs.
    dlg.m_bOutputMode = 0;
    dlg.DoModal();
}

void CControlCommands::OnForcePhysicalOutputs()
{
    CForcePhysicalInputsDlg dlg(GetDocument());
    // The same dialog class serves the outputs; 1 selects them, again before DoModal.
    dlg.m_bOutputMode = 1;
    dlg.DoModal();
}

void CControlCommands::OnPulsePhysicalOutputs()
{
    CPulseOutputsDlg dlg(GetDocument());
    dlg.DoModal();
}

void CControlCommands::OnForceLogicalInputs()
{
    // The view goes along so that the dialog can pause its poll timer during a download. The
    // result of DoModal is not needed, since the dialog sends to the relay itself.
    CForceLogicalInputDlg dlg(GetDocument(), GetView());
    dlg.DoModal();
}

void CControlCommands::OnSetClearUlos()
{
    SetClrULO dlg(GetDocument());
    dlg.DoModal();
}

void CControlCommands::OnSealedInAlarm()
{
    CSealedInAlarmsDlg dlg(GetDocument(), GetView());
    dlg.DoModal();
}
