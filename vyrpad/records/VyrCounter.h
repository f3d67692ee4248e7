#pragma once

#include "vyrpad/records/VyrRecordIndex.h"

#include "quorel/records/Object.h"

#include <cstdint>
#include <string>

namespace vyr
{
// Operation counters of a VYR relay. Counters 1 to 7 travel in the main request, 8 to 10 in a second one for
// three-winding relays. Stream "Counter Settings".
class CVyrCounter : public CObject
{
    QUOREL_DECLARE_SERIAL(CVyrCounter)

    enum ECounter
    {
        kThroughFaults,
        kThroughFaultSummationA2,
        kThroughFaultSummationB2,
        kThroughFaultSummationC2,
        kThroughFaultCycleSummation,
        kOvercurrentTrips,
        kDifferentialTrips,
        kThroughFaultSummationA3, // three-winding relays
        kThroughFaultSummationB3, // three-winding relays
        kThroughFaultSummationC3, // three-winding relays
        kCounters
    };

    // All ten counters 0.
    void ClearCounts();
    // Row 44 for the cycle summation, 9 for the others.
    void SetIndex();
    // The ten counters, 32 bits each (40 bytes). Loading is all or nothing.
    void Serialize(CArchive& ar) override;

    CVyrCounterIndex m_index;            // never stored
    std::string m_strPassword;           // never stored
    int32_t m_nRelayType = 0;            // model code, stored before every transfer; never stored
    int32_t m_alCounter[kCounters] = {}; // raw counts, 16 bits on the relay
};
} // namespace vyr
