/*
 * Answers from the relay facts, sends port batches to the proxy and keeps its link holds in a
 * vector.
 */
#include "VyrProxyHistoryHost.h"

#include "VyrProtocolProxy.h"
#include "VyrRelayFacts.h"

#include "vyrpad/records/VyrModel.h"

namespace vyr
{
bool CVyrProxyHistoryHost::IsConnected() const
{
    return m_facts.IsOnLine();
}

int CVyrProxyHistoryHost::GetRelayType() const
{
    return m_facts.GetModelCode();
}

bool CVyrProxyHistoryHost::HasThreeWindings() const
{
    return IsThreeWindingModel(m_facts.GetModelCode());
}

void CVyrProxyHistoryHost::SetKeepPortOpen(bool bKeep)
{
    m_proxy.SetKeepPortOpen(bKeep);
}

void CVyrProxyHistoryHost::HoldLink(bool bHold)
{
    // Holds nest: two true calls and one false leave one object in m_holds.
    if (bHold)
        m_holds.push_back(std::make_unique<CVyrLinkInUse>());
    else if (!m_holds.empty())
        m_holds.pop_back();
}
} // namespace vyr
