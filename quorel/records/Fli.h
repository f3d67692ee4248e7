#pragma once

#include "quorel/records/Object.h"

#include <cstdint>
#include <string>

class IRecordContext;

// The 32 forced logical inputs of a KZR relay: which logical input function each drives and its user name.
// Stream "Fli Index & Names Settings".
class CFli : public CObject
{
    QUOREL_DECLARE_SERIAL(CFli)

    static constexpr int kEntries = 32;
    static constexpr int kNameSize = 21; // 20 characters and a terminator
    static constexpr int32_t kNotUsed = 255;

    // The default function of each entry by relay type, its name the function's logical input name (cut to
    // 20 characters), copied into m_aszDefaultName as well. Relay types 6 to 8 have 31 entries: the 32nd keeps
    // its content.
    void Initialize(const IRecordContext& context);
    // For each entry its function code (32 bits) and its 21-byte name: 800 bytes.
    void Serialize(CArchive& ar) override;

    std::string m_strPassword;                       // slot 1; never stored in files
    int32_t m_alIndex[kEntries] = {};                // slots 2-33: logical input function codes (255: not used)
    char m_aszName[kEntries][kNameSize] = {};        // user names
    char m_aszDefaultName[kEntries][kNameSize] = {}; // the names Initialize gave; never stored
};
