#pragma once

#include "quorel/frame/AreaCommands.h"

// The commands of the History menus of the three main menus: History opens the History window over the view,
// or brings the open one to the top. Each item takes its menu rule.
class CHistoryCommands : public CAreaCommands
{
public:
    using CAreaCommands::CAreaCommands;

protected:
    const CCommandMapBase* GetCommandMap() const override;

private:
    void OnHistory();
};
