#pragma once

#include "vyrpad/link/VyrClockRelay.h"

namespace vyr
{
class CVyrProtocolProxy;

// The VYR clock dialog's way to the relay: the plug-in's protocol proxy, and the plug-in's link-in-use count for
// the dialog's relay commands.
class CVyrProxyClockRelay : public IVyrClockRelay
{
public:
    explicit CVyrProxyClockRelay(CVyrProtocolProxy& proxy) : m_proxy(proxy) {}

    int GetDateTime(CDateTime* pRecord) override;
    int SendDateTime(CDateTime* pRecord) override;
    CLinkHold HoldLink() override;

private:
    CVyrProtocolProxy& m_proxy;
};
} // namespace vyr
