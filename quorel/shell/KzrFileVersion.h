#pragma once

#include "FileIdentity.h"

#include "quorel/records/Object.h"

#include <cstdint>
#include <string>

// The version record of a KZR settings file (stream "Quorel Settings Version"): the records of the file's settings
// streams are laid out as its major version says.
class CKzrFileVersion : public CObject
{
    QUOREL_DECLARE_SERIAL(CKzrFileVersion)

    static constexpr uint16_t kDefaultMajor = 6;
    static constexpr int kReserved = 8;

    // Major 6, minor 0, "Initial release", reserved words 0.
    void Initialize();
    // Both directions: major, minor (16 bits each), the release text, the eight reserved words. Loading is all
    // or nothing.
    void Serialize(CArchive& ar) override;

    uint16_t m_wMajor = 0;
    uint16_t m_wMinor = 0;
    std::string m_strRelease;
    uint16_t m_awReserved[kReserved] = {};
};
