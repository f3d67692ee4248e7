#include "HistoryCommands.h"

const CCommandMapBase* CHistoryCommands::GetCommandMap() const
{
    using Map = CCommandMap<CHistoryCommands>;
    static const Map map(CCmdTarget::GetCommandMap(), RuleEntries<CHistoryCommands>(EMenuArea::History));
    return &map;
}
