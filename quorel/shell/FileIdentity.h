#pragma once

#include "platform/Archive.h"

#include <cstdint>
#include <string>

// What the file identity records share. CFileDoc, CVYRFileDoc and CLMOXFileDoc hold the same members: five
// texts (m_astrText, indexed by EFileText), the relay type code and the firmware version; CKzrFileVersion and
// CLMOXFileVersion hold a major and minor version, a release text and eight reserved words.

enum EFileText : int
{
    kFileTextConnection, // "Offline" or "OnLine"; KZR headers only
    kFileTextCatalog,
    kFileTextSerial,
    kFileTextUnitAddress,
    kFileTextFirmware, // "V5.41"
    kFileTexts
};

// Loads texts firstText to the last, then the relay type (32 bits) and the firmware version (32-bit float), all
// or nothing: a short or damaged stream throws and leaves the record as it was. Whatever follows the firmware
// version (the rest of a KZR header) is not read.
template <class TIdentity> void LoadFileIdentity(CArchive& ar, TIdentity& record, int firstText)
{
    TIdentity loaded;
    for (int n = firstText; n < kFileTexts; ++n)
        ar >> loaded.m_astrText[n];
    ar >> loaded.m_nRelayType >> loaded.m_fFirmware;
    record = std::move(loaded);
}

inline constexpr const char* kInitialReleaseText = "Initial release";

// The defaults of a version record with the given major version.
template <class TVersion> void InitializeFileVersion(TVersion& record, uint16_t wMajor)
{
    record.m_wMajor = wMajor;
    record.m_wMinor = 0;
    record.m_strRelease = kInitialReleaseText;
    for (uint16_t& w : record.m_awReserved)
        w = 0;
}

// A version record in its stream: major, minor (16 bits each), release text, the eight reserved words. Loading
// is all or nothing.
template <class TVersion> void SerializeFileVersion(CArchive& ar, TVersion& record)
{
    if (ar.IsStoring())
    {
        ar << record.m_wMajor << record.m_wMinor << record.m_strRelease;
        for (uint16_t w : record.m_awReserved)
            ar << w;
        return;
    }
    TVersion loaded = record;
    ar >> loaded.m_wMajor >> loaded.m_wMinor >> loaded.m_strRelease;
    for (uint16_t& w : loaded.m_awReserved)
        ar >> w;
    record = std::move(loaded);
}
