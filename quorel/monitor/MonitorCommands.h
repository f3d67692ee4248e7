#pragma once

#include "quorel/frame/AreaCommands.h"

// The commands of the Monitoring menus of the three main menus. Each item takes its menu rule; the monitor windows
// themselves are not part of the program yet, so their items stay disabled.
class CMonitorCommands : public CAreaCommands
{
public:
    using CAreaCommands::CAreaCommands;

protected:
    const CCommandMapBase* GetCommandMap() const override;

private:
    // A monitor window, one per kind: a second request brings the open one to the top.
    void OnMonitor(int nID);
};
