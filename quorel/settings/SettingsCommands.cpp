/*
 * Connects the settings commands to their handlers, with the base class's map passed in beside its
 * own entries.
 */
#include "SettingsCommands.h"

#include "resources/quorel/Resource.h"

#include "quorel/frame/QuorelView.h"

const CCommandMapBase* CSettingsCommands::GetCommandMap() const
{
    using Map = CCommandMap<CSettingsCommands>;
    // Built on the first call and shared by later ones; the entries are member pointers, so they
    // hold no instance.
    static const Map map(
        CCmdTarget::GetCommandMap(),
        RuleEntries<CSettingsCommands>(EMenuArea::Settings,
                                       {
                                           Map::Command(ID_VIEW_NORMAL, &CSettingsCommands::OnNormalView),
                                           Map::Command(ID_SETTINGS_SETTINGS, &CSettingsCommands::OnSettings),
                                           Map::Command(ID_VIEW_COMPARE, &CSettingsCommands::OnCompareView),
                                       }));
    return &map;
}

void CSettingsCommands::OnSettings()
{
    // Without a view the command does nothing.
    if (GetView())
        GetView()->OpenSettingsSheet();
}
