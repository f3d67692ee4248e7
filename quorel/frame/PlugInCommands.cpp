/*
 * Turns each forwarding row into a one-id command range that lands in OnForward, which finds the
 * row again by id and calls its operation on the mode object.
 */
#include "PlugInCommands.h"

#include "QuorelView.h"
#include "quorel/frame/model/ModeForwarding.h"

#include "quorel/shell/QuorelDoc.h"

const CCommandMapBase* CPlugInCommands::GetCommandMap() const
{
    using Map = CCommandMap<CPlugInCommands>;
    // Built on the first call and shared by all instances, so no entry may depend on one object.
    static const Map map = [this]
    {
        std::vector<Map::CEntry> own;
        for (const CModeForwardRow& row : ModeForwardRows())
            own.push_back(Map::CommandRange(row.m_nID, row.m_nID, &CPlugInCommands::OnForward));
        return Map(CCmdTarget::GetCommandMap(), RuleEntries<CPlugInCommands>(EMenuArea::PlugIn, std::move(own)));
    }();
    return &map;
}

void CPlugInCommands::OnForward(int nID)
{
    CRelayMode* pMode = GetDocument().GetModeObject();
    const CModeForwardRow* row = FindModeForward(nID);
    if (!pMode || !row)
        return;
    CallModeCommand(*pMode, row->m_eCommand, GetView());
}
