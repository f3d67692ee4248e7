#pragma once

#include "FileIdentity.h"

#include "quorel/records/Object.h"

#include <cstdint>
#include <string>

// The version record of an LMOX settings file; the main program neither reads nor writes it.
class CLMOXFileVersion : public CObject
{
    QUOREL_DECLARE_SERIAL(CLMOXFileVersion)

    static constexpr uint16_t kDefaultMajor = 1;
    static constexpr int kReserved = 8;

    // Major 1, minor 0, "Initial release", reserved words 0.
    void Initialize();
    // Both directions: major, minor (16 bits each), the release text, the eight reserved words. Loading is all
    // or nothing.
    void Serialize(CArchive& ar) override;

    uint16_t m_wMajor = 0;
    uint16_t m_wMinor = 0;
    std::string m_strRelease;
    uint16_t m_awReserved[kReserved] = {};
};
