/*
 * Forwards clock reads and writes to the proxy and hands its result back unchanged.
 */
#include "VyrProxyClockRelay.h"

#include "VyrLinkInUse.h"
#include "VyrProtocolProxy.h"

namespace vyr
{
int CVyrProxyClockRelay::GetDateTime(CDateTime* pRecord)
{
    return m_proxy.GetDateTime(pRecord);
}

int CVyrProxyClockRelay::SendDateTime(CDateTime* pRecord)
{
    return m_proxy.SendDateTime(pRecord);
}

IVyrClockRelay::CLinkHold CVyrProxyClockRelay::HoldLink()
{
    // The shared_ptr<void> still runs the CVyrLinkInUse destructor, because make_shared fixes the
    // deleter.
    return std::make_shared<CVyrLinkInUse>();
}
} // namespace vyr
