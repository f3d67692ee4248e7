#pragma once

#include "VyrFileIdentity.h"
#include "VyrSettingsStreams.h"

#include <cstdint>

class CObject;

namespace vyr
{
// What a VYR settings file is read into and written from: the settings sheet's records, one per settings stream,
// its pages' data states, and the mode object's identity of the relay (the header). The settings sheet
// implements it with the mode object.
class IVyrSettingsFileOwner
{
public:
    virtual ~IVyrSettingsFileOwner() = default;

    // The record a settings stream holds; it loads all or nothing.
    virtual CObject& StreamRecord(EVyrStream eStream) = 0;
    // A page's data state (22: read from a file).
    virtual void SetPageState(EVyrSettingsPage ePage, int nState) = 0;
    // The relay the header names: written from here, and taken when a header is read.
    virtual CVyrFileIdentity GetFileIdentity() const = 0;
    virtual void SetFileIdentity(const CVyrFileIdentity& identity) = 0;
    // The layout word of the file read whole (its settings version's major version, 0 without one).
    virtual void SetFileVersionWord(uint16_t wVersion) = 0;
};
} // namespace vyr
