#pragma once

#include <memory>

class CDateTime;

namespace vyr
{
// What the VYR clock dialog needs of the relay link: the clock read and sent (the plug-in's protocol proxy in the
// plug-in, a fake in tests), and the plug-in's link-in-use count held over a whole relay command, its password
// dialog and messages included.
class IVyrClockRelay
{
public:
    // Keeps the link held until the last copy is released.
    using CLinkHold = std::shared_ptr<void>;

    virtual ~IVyrClockRelay() = default;

    // The relay clock into record (hour, minute, second, day, month, two-digit year); 1 read, 0 failed.
    virtual int GetDateTime(CDateTime* pRecord) = 0;
    // The record's clock, with its password, to the relay; 1 set, 0 failed (also for a refused password).
    virtual int SendDateTime(CDateTime* pRecord) = 0;
    virtual CLinkHold HoldLink() = 0;
};
} // namespace vyr
