#pragma once

#include <string>

namespace vyr
{
// What the VYR records read of the plug-in's mode object: the relay model, its firmware and its catalog
// number, which choose defaults and setting range rows. The mode object implements it; the records take it as
// an argument of Initialize, SetFlags and SetIndex.
class IVyrRecordContext
{
public:
    virtual ~IVyrRecordContext() = default;

    // Model code (EVyrModel): 0, 2 to 5, or -1 while no catalog number is known.
    virtual int GetRelayType() const = 0;
    // Firmware version of the relay or of the settings file being worked on.
    virtual float GetFirmwareVersion() const = 0;
    // The catalog number text; its characters are read by position (counting from 0) and may be fewer than
    // expected.
    virtual std::string GetCatalogNumber() const = 0;
};
} // namespace vyr
