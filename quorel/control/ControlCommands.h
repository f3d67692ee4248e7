#pragma once

#include "quorel/frame/AreaCommands.h"

// The commands of the Control and the relay's Comm menus of the three main menus, Help's Unit Information and the
// Settings menu's Clock. Each item takes its menu rule; the commands that talk to the relay themselves run through
// CRelayCommands, the others open their dialogs; the items whose windows are not part of the program yet stay
// disabled.
class CControlCommands : public CAreaCommands
{
public:
    using CAreaCommands::CAreaCommands;

protected:
    const CCommandMapBase* GetCommandMap() const override;

private:
    // The relay commands of the view.
    void OnUnitInformation();
    void OnTerminal();
    void OnBreakerTrip();
    void OnBreakerClose();
    void OnResetTargets();
    void OnResetMaxMinDemand();
    void OnStartAcquisition();
    void OnStopAcquisition();
    // Clock, Force Physical (inputs and outputs) and Pulse Physical: each runs its dialog modally.
    void OnClock();
    void OnForcePhysicalInputs();
    void OnForcePhysicalOutputs();
    void OnPulsePhysicalOutputs();
    // Force Logical Inputs, Set/Clear ULO's and Sealed In Alarms: their dialogs, run modally.
    void OnForceLogicalInputs();
    void OnSetClearUlos();
    void OnSealedInAlarm();
};
