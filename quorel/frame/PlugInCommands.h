#pragma once

#include "AreaCommands.h"

// The commands of the plug-in menus (129 VYR, 130 LMOX): each goes unchanged to its operation of the document's mode
// object (model/ModeForwarding.h), the settings and history sheets with the view as parent; each item takes its menu
// rule, which asks the mode object. Without a mode object a command does nothing. The view reports nothing: the
// plug-in's operations show their own messages.
class CPlugInCommands : public CAreaCommands
{
public:
    using CAreaCommands::CAreaCommands;

protected:
    const CCommandMapBase* GetCommandMap() const override;

private:
    void OnForward(int nID);
};
