/*
 * Routes the monitoring menu commands to one handler, which looks up the dialog for the command
 * and relay type and asks the view to open it.
 */
#include "MonitorCommands.h"

#include "resources/quorel/Resource.h"

#include "quorel/frame/QuorelView.h"
#include "quorel/shell/QuorelDoc.h"

const CCommandMapBase* CMonitorCommands::GetCommandMap() const
{
    using Map = CCommandMap<CMonitorCommands>;
    // Built on the first call and then shared by all instances; it is chained to the CCmdTarget
    // map.
    static const Map map(CCmdTarget::GetCommandMap(),
                         RuleEntries<CMonitorCommands>(
                             EMenuArea::Monitor,
                             {
                                 Map::CommandRange(ID_MONITORING_OSC_ACQUISITION, ID_MONITORING_LOGICAL_OUTPUTS,
                                                   &CMonitorCommands::OnMonitor),
                                 Map::CommandRange(ID_MONITORING_PQM, ID_MONITORING_PQM, &CMonitorCommands::OnMonitor),
                             }));
    return &map;
}

void CMonitorCommands::OnMonitor(int nID)
{
    // Zero stands for no window, and the command then does nothing.
    const int nDialogId = MonitorDialogFor(nID, GetDocument().m_model.m_nRelayType);
    if (GetView() && nDialogId != 0)
        GetView()->OpenMonitor(nDialogId);
}
