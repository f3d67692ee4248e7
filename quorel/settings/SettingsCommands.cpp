#include "SettingsCommands.h"

#include "resources/quorel/Resource.h"

const CCommandMapBase* CSettingsCommands::GetCommandMap() const
{
    using Map = CCommandMap<CSettingsCommands>;
    static const Map map(CCmdTarget::GetCommandMap(),
                         RuleEntries<CSettingsCommands>(
                             EMenuArea::Settings, {
                                                      Map::Command(ID_VIEW_NORMAL, &CSettingsCommands::OnNormalView),
                                                      Map::Command(ID_VIEW_COMPARE, &CSettingsCommands::OnCompareView),
                                                  }));
    return &map;
}
