#pragma once

namespace vyr
{
// What the VYR history sheet knows of the relay: the relay's facts, the protocol proxy's batch hold of the port and
// the plug-in's link-in-use count. CVyrProxyHistoryHost implements it over the proxy; tests fake it.
class IVyrHistoryHost
{
public:
    virtual ~IVyrHistoryHost() = default;

    virtual bool IsConnected() const = 0;
    // The model code (0 VYR6100, 2 to 5 VYR6100X, -1 unknown).
    virtual int GetRelayType() const = 0;
    virtual bool HasThreeWindings() const = 0;
    // Keeps the relay port open over a batch of uploads (true), or closes it again (false).
    virtual void SetKeepPortOpen(bool bKeep) = 0;
    // Holds (true) or releases (false) the link, so that no monitor poll runs under a command; holds nest.
    virtual void HoldLink(bool bHold) = 0;
};
} // namespace vyr
