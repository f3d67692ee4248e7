#pragma once

#include "quorel/frame/AreaCommands.h"

// The commands of the Control and the relay's Comm menus of the three main menus, and Help's Unit Information.
// Each item takes its menu rule; the commands that talk to the relay themselves run through CRelayCommands.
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
};
