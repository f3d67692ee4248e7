#pragma once

#include "quorel/frame/AreaCommands.h"

// The commands of the Control and the relay's Comm menus of the three main menus, and the Settings menu's Clock.
// Each item takes its menu rule; the items whose windows are not part of the program yet stay disabled.
class CControlCommands : public CAreaCommands
{
public:
    using CAreaCommands::CAreaCommands;

protected:
    const CCommandMapBase* GetCommandMap() const override;

private:
    // Clock, Force Physical (inputs and outputs) and Pulse Physical: each runs its dialog modally.
    void OnClock();
    void OnForcePhysicalInputs();
    void OnForcePhysicalOutputs();
    void OnPulsePhysicalOutputs();
};
