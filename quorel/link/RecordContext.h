#pragma once

#include "quorel/link/CatalogFlags.h"

#include <cstdint>
#include <string>

// What the records read of the document that owns them: the relay model and firmware that choose defaults
// and range rows, and the identity of the settings file being read or written that chooses a stream layout.
// The document implements it; a storing or loading archive carries it to Serialize (CArchive::GetContext).
class IRecordContext
{
public:
    virtual ~IRecordContext() = default;

    // Relay type code: 1 to 8 for the KZR models.
    virtual int GetRelayType() const = 0;
    // Firmware version of the relay or file being worked on.
    virtual float GetFirmwareVersion() const = 0;
    virtual bool IsSpecialFirmware() const = 0;
    virtual CCatalogFlags GetCatalogFlags() const = 0;
    // True when the second (IEC) setting range table is in force.
    virtual bool IsIecRangeTable() const = 0;
    // Major version of the settings file being read or written (0 when it had no version stream).
    virtual uint16_t GetFileVersion() const = 0;
    // Firmware text of the header of the settings file being read ("V5.41"), empty when none.
    virtual std::string GetFileFirmwareText() const = 0;

    // The firmware version that decides a stream's layout while loading: the file's firmware text with every
    // 'V' removed, read as a decimal number (0 when it holds none), when that text is not empty; otherwise the
    // document's firmware version.
    float GetLoadFirmwareVersion() const;
};

// A firmware text read as a decimal number the way the settings files write it: every 'V' removed, leading
// blanks skipped, the longest decimal prefix taken; 0 when there is none.
float FirmwareTextToVersion(const std::string& text);
