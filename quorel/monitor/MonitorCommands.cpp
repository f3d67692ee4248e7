#include "MonitorCommands.h"

const CCommandMapBase* CMonitorCommands::GetCommandMap() const
{
    using Map = CCommandMap<CMonitorCommands>;
    static const Map map(CCmdTarget::GetCommandMap(), RuleEntries<CMonitorCommands>(EMenuArea::Monitor));
    return &map;
}
