#pragma once

#include <string>

namespace vyr
{
// What the relay interfaces over the protocol proxy read of the relay at hand: whether it is on line, its stored
// model code (EVyrModel, or 10, or -1), its catalog number and its firmware version. The plug-in answers from the
// relay's state.
class IVyrRelayFacts
{
public:
    virtual ~IVyrRelayFacts() = default;

    virtual bool IsOnLine() const = 0;
    virtual int GetModelCode() const = 0;
    virtual std::string GetCatalogNumber() const = 0;
    virtual float GetFirmwareVersion() const = 0;
};
} // namespace vyr
