#pragma once

#include "quorel/records/FaultValues.h"
#include "quorel/records/HistoryTime.h"
#include "quorel/records/Object.h"

#include <cstdint>
#include <string>

// One fault record or fault summary of the relay as the document keeps them (two arrays of 35). The caller
// sets the request, the firmware version and the relay type; the relay read fills the rest. Stores nothing.
class CFaultRecordLong : public CObject
{
    QUOREL_DECLARE_SERIAL(CFaultRecordLong)

    static constexpr int32_t kNewest = 99; // record number of the newest record
    static constexpr int kExtraValues = 6;

    // Request, firmware, relay type and sequence 0, the reset date 93-01-01 at midnight, fault code -1, every
    // other value 0, empty texts.
    void Initialize();

    int32_t m_nRecordNumber = 0;          // slot 1: request, 99 the newest
    int32_t m_bFirstRead = 0;             // slot 2: request, 1 on the first call of a series
    int32_t m_nSequence = 0;              // slot 3: sequence number; 0 no record
    int32_t m_nSeriesMark = 0;            // slot 4: cleared when the first record of a series is asked for
    float m_fFirmware = 0.0f;             // slot 5: set by the caller
    int32_t m_nRelayType = 0;             // slot 6: set by the caller
    CFaultValues m_values;                // slots 7-45
    char m_szDate[kHistoryTextSize] = {}; // slots 46-49
    char m_szTime[kHistoryTextSize] = {}; // slots 50-53
    std::string m_strText;                // slot 54
    int32_t m_alExtra[kExtraValues] = {}; // slots 55-60: the extra read of some special firmware
};
