#pragma once

#include "vyrpad/records/VyrRecordIndex.h"

#include "quorel/records/Object.h"

#include <cstdint>
#include <string>

namespace vyr
{
// Alarm thresholds of a VYR relay. A threshold at its page row's maximum is the disabled setting, which every
// default is. Thresholds 1 to 15 travel in the main request, 17 and 18 in a second one for three-winding
// relays; the spare (16) never reaches the relay. Stream "Alarm Settings".
class CVyrAlarm : public CObject
{
    QUOREL_DECLARE_SERIAL(CVyrAlarm)

    enum EAlarm
    {
        kThroughFaults,
        kThroughFaultSummationKAmp,
        kThroughFaultSummationCycle,
        kOvercurrentTrips,
        kDifferentialTrips,
        kPhaseDemand,
        kNeutralDemand,
        kLoadCurrent,
        kDemand3PkVar,
        kLowPowerFactor,
        kHighPowerFactor,
        kPositivekVar,
        kNegativekVar,
        kPositivekWatt1,
        kPositivekWatt2,
        kSpare,                      // not shown, not exchanged with the relay
        kPositivekWatt3,             // three-winding relays
        kThroughFaultSummationKAmp3, // three-winding relays
        kAlarms
    };

    // The row through which the Alarm Thresholds page edits threshold n: the record's row with the maximum
    // one step higher, that maximum standing for "Disable  "; 0 for the spare, which no page shows.
    static int32_t GetPageRow(int alarm);

    void Initialize();
    // Each threshold's record row (0 for the spare).
    void SetIndex();
    // The 18 thresholds, 32 bits each (72 bytes). Loading is all or nothing.
    void Serialize(CArchive& ar) override;

    CVyrAlarmIndex m_index;          // never stored
    std::string m_strPassword;       // never stored
    int32_t m_nRelayType = 0;        // model code, stored before every transfer; never stored
    int32_t m_alAlarm[kAlarms] = {}; // raw thresholds, 16 bits on the relay
};
} // namespace vyr
