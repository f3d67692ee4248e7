#include "ControlCommands.h"

const CCommandMapBase* CControlCommands::GetCommandMap() const
{
    using Map = CCommandMap<CControlCommands>;
    static const Map map(CCmdTarget::GetCommandMap(), RuleEntries<CControlCommands>(EMenuArea::Control));
    return &map;
}
