#pragma once

#include "quorel/records/Object.h"

#include <cstdint>
#include <string>

// Names of the 16 user logical inputs (ULI) and outputs (ULO) of a KZR relay and the ULI/ULO configuration
// word. Stream "ULIO Settings".
class CUserLogicalIO : public CObject
{
    QUOREL_DECLARE_SERIAL(CUserLogicalIO)

    static constexpr int kPairs = 16;
    static constexpr int kUliNameSize = 21; // names hold at most 8 characters
    static constexpr int kUloNameSize = 9;  // 8 characters and a terminator
    // Bytes of a ULI name that files hold: 8 characters and a terminator.
    static constexpr int kStoredUliNameSize = 9;

    // Configuration word 0, names "ULI1" to "ULI16" and "ULO1" to "ULO16".
    void Initialize();
    // The configuration word (32 bits), then for each pair the first 9 bytes of the ULI name and the 9 bytes of
    // the ULO name: 292 bytes. A loaded ULI name is at most 8 characters and its field is zero behind it.
    void Serialize(CArchive& ar) override;

    std::string m_strPassword;                    // slot 1; never stored in files
    float m_fFirmware = 0.0f;                     // slot 2: set by the caller before a name transfer
    int32_t m_nUlioConfig = 0;                    // slot 3: bit n - 1 set: pair n is not connected
    char m_aszUliName[kPairs][kUliNameSize] = {}; // ULI 1 first
    char m_aszUloName[kPairs][kUloNameSize] = {}; // ULO 1 first
};
