/*
 * Answers the history sheet's questions about the relay by forwarding them to the mode object and
 * its proxy.
 */
#include "VyrHistoryHost.h"

#include "VyrMode.h"
#include "VyrProtocolProxy.h"

namespace vyr
{
bool CVyrHistoryHost::IsConnected() const
{
    return m_mode.IsConnected() != 0;
}

int CVyrHistoryHost::GetRelayType() const
{
    return m_mode.GetModelCode();
}

bool CVyrHistoryHost::HasThreeWindings() const
{
    return m_mode.HasThreeWindings();
}

void CVyrHistoryHost::SetKeepPortOpen(bool bKeep)
{
    m_mode.GetProxy().SetKeepPortOpen(bKeep);
}

void CVyrHistoryHost::HoldLink(bool bHold)
{
    // Holds nest: after two holds, one release leaves one in place. A release with none held does
    // nothing.
    if (bHold)
        m_holds.push_back(std::make_unique<CVyrLinkInUse>());
    else if (!m_holds.empty())
        m_holds.pop_back();
}
} // namespace vyr
