#pragma once

#include "quorel/records/HistoryTime.h"
#include "quorel/records/Object.h"

#include <cstdint>
#include <string>

// One operation record of the relay as the document keeps it (256 of them). The caller sets the request; the
// relay read fills the rest. Stores nothing.
class COperationRecordLong : public CObject
{
    QUOREL_DECLARE_SERIAL(COperationRecordLong)

    static constexpr int32_t kNewest = 99; // record number of the newest record
    static constexpr int kSpares = 4;

    // Request and sequence 0, the reset date 93-01-01 at midnight, operation code -1, the other values 0,
    // empty texts.
    void Initialize();

    int32_t m_nRecordNumber = 0;               // slot 1: request, 99 the newest
    int32_t m_bFirstRead = 0;                  // slot 2: request, 1 on the first call of a series
    int32_t m_nSequence = 0;                   // slot 3: sequence number of the record read; 0 no record
    int32_t m_nSeriesMark = 0;                 // slot 4: cleared when the newest is asked for first
    int32_t m_alTime[kHistoryTimeFields] = {}; // slots 5-11
    int32_t m_nOperationCode = 0;              // slot 12
    int32_t m_nValue = 0;                      // slot 13: the record's 16-bit value
    int32_t m_nSequenceCopy = 0;               // slot 14
    int32_t m_alSpare[kSpares] = {};           // slots 15-18: not filled by the relay read
    char m_szDate[kHistoryTextSize] = {};      // slots 19-22: "dd-Mmm-yyyy"
    char m_szTime[kHistoryTextSize] = {};      // slots 23-26: "hh:mm:ss.fff" or "hh:mm:ss.ff"
    std::string m_strText;                     // slot 27
};
