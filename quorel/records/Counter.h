#pragma once

#include "quorel/records/Object.h"
#include "quorel/records/RecordIndex.h"

#include <cstdint>
#include <string>

// Operation counters of a KZR relay. Stream "Counter Settings".
class CCounter : public CObject
{
    QUOREL_DECLARE_SERIAL(CCounter)

    enum ECounter
    {
        kKsiSumA, // L1
        kKsiSumB, // L2
        kKsiSumC, // L3
        kOvercurrentTrips,
        kBreakerOperations,
        k79Counter1,
        k79Counter2,
        kRecloserCounter1,
        kRecloserCounter2,
        kRecloserCounter3,
        kRecloserCounter4,
        kOvercurrentTripsA, // L1
        kOvercurrentTripsB, // L2
        kOvercurrentTripsC, // L3
        kOvercurrentTripsN,
        kSpare1,
        kSpare2,
        kSpare3,
        kSpare4,
        kSpare5,
        kCounters
    };
    static constexpr int32_t kRangeRow = 9;

    // All counters 0.
    void Initialize();
    // Every entry row 9.
    void SetIndex();
    // The 20 counters, 32 bits each.
    void Serialize(CArchive& ar) override;

    CCounterIndex m_index;               // slots 1-21; never loaded
    std::string m_strPassword;           // slot 22; never stored in files
    int32_t m_alCounter[kCounters] = {}; // slots 23-42
};
