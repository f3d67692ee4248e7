#pragma once

#include "quorel/records/HistoryTime.h"
#include "quorel/records/Object.h"

#include <cstdint>
#include <string>

// One power-quality record of the relay as the document keeps them (999). Filled by the relay read; stores
// nothing.
class CPQMRecordFile : public CObject
{
    QUOREL_DECLARE_SERIAL(CPQMRecordFile)

    static constexpr int32_t kResetValue = 10;

    // Count 0, the reset date 93-01-01 at midnight, the ten values 10, empty texts; slots 12 and 13 stay as
    // they are.
    void Initialize();

    int32_t m_nCount = 0;                      // slot 1: 0 no record
    int32_t m_alTime[kHistoryTimeFields] = {}; // slots 2-8 (fraction in hundredths)
    int32_t m_alValueA[3] = {};                // slots 9-11
    int32_t m_alSpare[2] = {};                 // slots 12-13: not filled by the relay read
    int32_t m_alValueB[7] = {};                // slots 14-20
    char m_szDate[kHistoryTextSize] = {};      // slots 21-24
    char m_szTime[kHistoryTextSize] = {};      // slots 25-28
    std::string m_strText;                     // slot 29
};
