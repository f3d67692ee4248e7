#pragma once

#include "quorel/records/Object.h"
#include "quorel/records/RecordIndex.h"

#include <cstdint>
#include <string>

// Alarm thresholds of a KZR relay. The relay keeps values 0 to 13; the spare lives only in memory and in
// settings files. Stream "Alarm Settings".
class CAlarm : public CObject
{
    QUOREL_DECLARE_SERIAL(CAlarm)

    enum EAlarm
    {
        kKsiSummation,
        kOvercurrentTripCounter,
        k79Counter1,
        k79Counter2,
        kPhaseDemand,
        kNeutralDemand,
        kDemand3PkVar,
        kLowPowerFactor,
        kHighPowerFactor,
        kLoadCurrent,
        kPositivekVar,
        kNegativekVar,
        kPositivekWattAlarm1,
        kPositivekWattAlarm2,
        kSpare,
        kAlarms
    };

    void Initialize();
    // Entries 0 to 13; the spare's entry is never filled.
    void SetIndex();
    // The 15 values, 32 bits each.
    void Serialize(CArchive& ar) override;

    CAlarmIndex m_index;             // slots 1-16; never loaded
    std::string m_strPassword;       // slot 17; never stored in files
    int32_t m_alAlarm[kAlarms] = {}; // slots 18-32
};
