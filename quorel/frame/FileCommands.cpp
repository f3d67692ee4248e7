#include "FileCommands.h"

const CCommandMapBase* CFileCommands::GetCommandMap() const
{
    using Map = CCommandMap<CFileCommands>;
    static const Map map(CCmdTarget::GetCommandMap(), RuleEntries<CFileCommands>(EMenuArea::File));
    return &map;
}
