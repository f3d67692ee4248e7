#pragma once

#include "VyrLinkInUse.h"

#include "VyrHistoryHost.h"

#include <memory>
#include <vector>

namespace vyr
{
class CVyrProtocolProxy;
class IVyrRelayFacts;

// What the history sheet reaches of the relay: the relay's facts, the protocol proxy's batch hold of the
// port and the plug-in's link-in-use count.
class CVyrProxyHistoryHost : public IVyrHistoryHost
{
public:
    CVyrProxyHistoryHost(CVyrProtocolProxy& proxy, const IVyrRelayFacts& facts) : m_proxy(proxy), m_facts(facts) {}

    bool IsConnected() const override;
    int GetRelayType() const override;
    bool HasThreeWindings() const override;
    void SetKeepPortOpen(bool bKeep) override;
    void HoldLink(bool bHold) override;

private:
    CVyrProtocolProxy& m_proxy;
    const IVyrRelayFacts& m_facts;
    std::vector<std::unique_ptr<CVyrLinkInUse>> m_holds;
};
} // namespace vyr
