#pragma once

#include "VyrLinkInUse.h"

#include "vyrpad/link/VyrHistoryHost.h"

#include <memory>
#include <vector>

namespace vyr
{
class CVyrMode;

// What the history sheet reaches of the relay: the mode object's facts, its protocol proxy's batch hold of the
// port and the plug-in's link-in-use count.
class CVyrHistoryHost : public IVyrHistoryHost
{
public:
    explicit CVyrHistoryHost(CVyrMode& mode) : m_mode(mode) {}

    bool IsConnected() const override;
    int GetRelayType() const override;
    bool HasThreeWindings() const override;
    void SetKeepPortOpen(bool bKeep) override;
    void HoldLink(bool bHold) override;

private:
    CVyrMode& m_mode;
    std::vector<std::unique_ptr<CVyrLinkInUse>> m_holds;
};
} // namespace vyr
