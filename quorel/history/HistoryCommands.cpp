/*
 * Routes the History menu command to OnHistory, which opens the History window for the current
 * document with the view as its parent; the map is built once, on first use, and shared by all
 * instances.
 */
#include "HistoryCommands.h"

#include "HistoryDlg.h"

#include "resources/quorel/Resource.h"

#include "quorel/frame/QuorelView.h"

const CCommandMapBase* CHistoryCommands::GetCommandMap() const
{
    using Map = CCommandMap<CHistoryCommands>;
    static const Map map(CCmdTarget::GetCommandMap(),
                         RuleEntries<CHistoryCommands>(
                             EMenuArea::History, {
                                                     Map::Command(ID_HISTORY_HISTORY, &CHistoryCommands::OnHistory),
                                                 }));
    return &map;
}

void CHistoryCommands::OnHistory()
{
    CHistoryDlg::Open(GetDocument(), GetView());
}
