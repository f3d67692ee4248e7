#pragma once

#include "quorel/records/CatalogFlags.h"

#include <cstdint>
#include <string>

class CArchive;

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

    // The catalog number text of the relay or file (14 characters, position 8 '-'); records read single
    // positions of it for their defaults and range rows. The default is no catalog number (empty).
    virtual std::string GetCatalogNumber() const;
    // The authentication value a UCA communication record starts with. It is an installation setting: the
    // document reads it from the profile; the default is the value relays are delivered with. At most 19
    // characters are used (the record's field is 20 bytes with its terminator); the value is never logged.
    virtual std::string GetUcaAuthentication() const;

    // The firmware version that decides a stream's layout while loading: the file's firmware text with every
    // 'V' removed, read as a decimal number (0 when it holds none), when that text is not empty; otherwise the
    // document's firmware version.
    float GetLoadFirmwareVersion() const;
    // The catalog character at position (from 0), or '\0' past the end of the text.
    char GetCatalogChar(size_t position) const;
};

// A firmware text read as a decimal number the way the settings files write it: every 'V' removed, leading
// blanks skipped, the longest decimal prefix taken; 0 when there is none.
float FirmwareTextToVersion(const std::string& text);

// The document a record sees when it is moved through an archive that carries none: a new document (relay
// type 1, firmware 5.41, no catalog number, no options, ANSI range table, file version 6, the version this
// program writes, and no file firmware text).
const IRecordContext& NewDocumentContext();
// The archive's document, or the new document above when the archive carries none.
const IRecordContext& RecordContextOf(const CArchive& ar);
