#pragma once

#include "quorel/records/Object.h"

#include <cstdint>
#include <string>

namespace vyr
{
// The plug-in's user logical inputs and outputs: the ULI/ULO configuration word and the names of ULI1 to
// ULI9 and ULO1 to ULO9 (8 characters each on the relay). A layout of its own, unlike the main program's
// record of the same name. Stream "ULIO Settings".
class CUserLogicalIO : public CObject
{
    QUOREL_DECLARE_SERIAL(CUserLogicalIO)

    static constexpr int kPairs = 9;
    static constexpr int kUliNameSize = 21;
    static constexpr int kUloNameSize = 9;
    static constexpr int kStoredUliNameSize = 9; // the file keeps the first 9 bytes of a ULI slot

    // Word 0, names "ULI1" to "ULI9" and "ULO1" to "ULO9".
    void Initialize();
    // The word (32 bits), then pair by pair the first 9 bytes of the ULI name and the 9 bytes of the ULO name
    // (166 bytes). Loading is all or nothing; a loaded ULI name ends within its first 9 bytes.
    void Serialize(CArchive& ar) override;

    std::string m_strPassword; // never stored
    int32_t m_nConfigWord = 0; // 16 bits used: bit k-1 set, pair k shows that it has no connection
    char m_aszUliName[kPairs][kUliNameSize] = {};
    char m_aszUloName[kPairs][kUloNameSize] = {};
};
} // namespace vyr
