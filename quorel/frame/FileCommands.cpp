#include "FileCommands.h"

#include "resources/quorel/Resource.h"

#include "quorel/shell/QuorelDoc.h"

const CCommandMapBase* CFileCommands::GetCommandMap() const
{
    using Map = CCommandMap<CFileCommands>;
    static const Map map(
        CCmdTarget::GetCommandMap(),
        RuleEntries<CFileCommands>(EMenuArea::File, {Map::Command(ID_FILE_SAVE, &CFileCommands::OnFileSave)}));
    return &map;
}

void CFileCommands::OnFileSave()
{
    GetDocument().DoFileSave();
}
