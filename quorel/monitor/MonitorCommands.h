#pragma once

#include "quorel/frame/AreaCommands.h"

// The commands of the Monitoring menus of the three main menus, and the power-quality monitor's command 304. Each
// item takes its menu rule; the items of monitor windows that are not part of the program yet stay disabled.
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
