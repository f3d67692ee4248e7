/*
 * Dispatches commands, updates and notifications by id. A target asks its command map, which
 * searches its own entries, then those of its base maps, and calls the first match on the target;
 * without a map or a match the answer is false. UpdateCmdUI settles whether an item is enabled,
 * and ExecuteCommand relies on that before it sends the command.
 */
#include "CmdTarget.h"

#include "CmdUI.h"
#include "CommandMap.h"

CCmdTarget::~CCmdTarget() = default;

const CCommandMapBase* CCmdTarget::GetCommandMap() const
{
    return nullptr;
}

bool CCmdTarget::OnCmdMsg(int nID, int nCode)
{
    const CCommandMapBase* map = GetCommandMap();
    return map && map->Execute(*this, nID, nCode);
}

bool CCmdTarget::OnUpdateCmdUI(CCmdUI& cmdUI)
{
    const CCommandMapBase* map = GetCommandMap();
    return map && map->Update(*this, cmdUI);
}

bool CCmdTarget::HasCmdHandler(int nID, int nCode) const
{
    const CCommandMapBase* map = GetCommandMap();
    return map && map->Has(nID, nCode);
}

bool CCmdTarget::OnNotify(CNotify& notify)
{
    const CCommandMapBase* map = GetCommandMap();
    return map && map->Notify(*this, notify);
}

void UpdateCmdUI(CCmdTarget& target, CCmdUI& cmdUI, bool bDisableIfNoHandler)
{
    // The update handler gets its turn first. An item whose enabled state was already set keeps
    // it, even if no handler took the update.
    if (!target.OnUpdateCmdUI(cmdUI) && bDisableIfNoHandler && !cmdUI.m_bEnableChanged)
        cmdUI.Enable(target.HasCmdHandler(cmdUI.m_nID, CN_COMMAND));
}

bool ExecuteCommand(CCmdTarget& target, int nID)
{
    CCmdUI state(nID);
    // state starts enabled, so a command with neither handler is turned off here and never sent.
    UpdateCmdUI(target, state);
    return state.IsEnabled() && target.OnCmdMsg(nID, CN_COMMAND);
}

CCommandMapBase::~CCommandMapBase() = default;

bool CCommandMapBase::Execute(CCmdTarget& target, int nID, int nCode) const
{
    // The most derived map comes first, so its entry hides a base class's for the same id and
    // code.
    for (const CCommandMapBase* map = this; map; map = map->m_pBase)
    {
        int nEntry = map->FindOwn(kCommand, nID, nCode);
        if (nEntry >= 0)
        {
            map->Call(nEntry, target, nID, nullptr, nullptr);
            return true;
        }
    }
    return false;
}

bool CCommandMapBase::Update(CCmdTarget& target, CCmdUI& cmdUI) const
{
    for (const CCommandMapBase* map = this; map; map = map->m_pBase)
    {
        int nEntry = map->FindOwn(kUpdate, cmdUI.m_nID, 0);
        if (nEntry >= 0)
        {
            map->Call(nEntry, target, cmdUI.m_nID, &cmdUI, nullptr);
            return true;
        }
    }
    return false;
}

bool CCommandMapBase::Has(int nID, int nCode) const
{
    for (const CCommandMapBase* map = this; map; map = map->m_pBase)
        if (map->FindOwn(kCommand, nID, nCode) >= 0)
            return true;
    return false;
}

bool CCommandMapBase::Notify(CCmdTarget& target, CNotify& notify) const
{
    for (const CCommandMapBase* map = this; map; map = map->m_pBase)
    {
        int nEntry = map->FindOwn(kNotify, notify.m_nID, notify.m_nCode);
        if (nEntry >= 0)
        {
            // True means only that a handler ran; a refusal is left in notify.m_nResult for the
            // caller to read.
            map->Call(nEntry, target, notify.m_nID, nullptr, &notify);
            return true;
        }
    }
    return false;
}
