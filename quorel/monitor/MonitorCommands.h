#pragma once

#include "quorel/frame/AreaCommands.h"

// The commands of the Monitoring menus of the three main menus. Each item takes its menu rule; the windows of these
// commands are not part of the program yet.
class CMonitorCommands : public CAreaCommands
{
public:
    using CAreaCommands::CAreaCommands;

protected:
    const CCommandMapBase* GetCommandMap() const override;
};
