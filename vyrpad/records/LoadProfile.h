#pragma once

#include "quorel/records/Object.h"

#include <cstdint>

namespace vyr
{
// The header and one block of a VYR relay's load profile, as the plug-in's load-profile retrieval reads them:
// unit name, start time and column scales from the header, then up to seven lines of nine values with their
// times. The plug-in's own layout, unlike the main program's record of the same name. Stores nothing.
class CLoadProfile : public CObject
{
    QUOREL_DECLARE_SERIAL(CLoadProfile)

    static constexpr int kUnitNameSize = 17; // 16 characters and a terminator
    static constexpr int kTimeTextSize = 11; // YYMMDDhhmm and a terminator
    static constexpr int kColumns = 9;
    static constexpr int kLines = 7;
    static constexpr int kMaxValueBytes = 126; // 7 lines of 9 two-byte values

    int32_t m_nHeaderChoice = 0;                    // slot 1: non-zero reads the header with 3-6-6, 0 with 3-6-3
    char m_szUnitName[kUnitNameSize] = {};          // from the header
    char m_szStartText[kTimeTextSize] = {};         // the first interval's time
    int32_t m_alScale[kColumns] = {};               // slots 9-17: each column's multiplier
    char m_aszLineTime[kLines][kTimeTextSize] = {}; // the time of each line of the last block
    int32_t m_aalValue[kLines][kColumns] = {};      // slots 38-100
    int32_t m_nValueByteCount = 0;                  // slot 101: value bytes of the last block
};
} // namespace vyr
