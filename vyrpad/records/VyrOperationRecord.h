#pragma once

#include "quorel/records/HistoryTime.h"
#include "quorel/records/Object.h"

#include <cstdint>

namespace vyr
{
// One entry of a VYR relay's operation log. The history sheet owns 32 of them; the request fields are set
// before each read. Stores nothing.
class CVyrOperationRecord : public CObject
{
    QUOREL_DECLARE_SERIAL(CVyrOperationRecord)

    // Request code asking for the first or next record (any other value: that record number).
    static constexpr int32_t kNextRecord = 99;

    // Applies the defaults.
    CVyrOperationRecord();

    // Request fields and validity 0, 1993-01-01 00:00:00.0, event code -1, value and number 0, empty texts.
    void Initialize();

    int32_t m_nRequest = 0;                    // slot 1: kNextRecord or a record number
    int32_t m_nFirstRequest = 0;               // slot 2: 1 for the first record of an upload
    int32_t m_nValidity = 0;                   // slot 3: the relay's count of records to come; 0 none
    int32_t m_anTime[kHistoryTimeFields] = {}; // slots 4-10: four-digit year ... fraction
    int32_t m_nEventCode = -1;                 // slot 11: operation event, negative for none
    int32_t m_nEventValue = 0;                 // slot 12: a 16-bit value of the relay
    int32_t m_nRecordNumber = 0;               // slot 13
    char m_szDate[kHistoryTextSize] = {};      // "%02d-%3s-%04d"
    char m_szTime[kHistoryTextSize] = {};      // "%02d:%02d:%02d.%03d" or ".%02d"
};
} // namespace vyr
