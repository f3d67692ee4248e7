#pragma once

#include "quorel/records/Object.h"

#include <cstdint>
#include <string>

// Power-quality monitoring settings of a KZR relay: which of the seven monitoring units are enabled and the
// thresholds and time maxima of each. Every value is raw; the index field beside a value names the row of the
// setting range table that bounds and formats it. Stream "PQM Settings".
class CPqmSettings : public CObject
{
    QUOREL_DECLARE_SERIAL(CPqmSettings)

    // Bits of m_UnitsEnabled (a set bit enables the unit).
    enum EUnitBit : int32_t
    {
        kSag = 0x01,
        kSwell = 0x02,
        kInterruption = 0x04,
        kUnderVoltage = 0x08,
        kOverVoltage = 0x10,
        kCurrentTDD = 0x20,
        kVoltageTHD = 0x40,
        kAllUnits = 0x7F,
    };
    static constexpr int kDemandIntervals = 4;

    // Every default: values, index fields, the interval texts, no unit enabled.
    void Initialize();
    // Nothing to fill: the index fields live in the record. Returns 1.
    int SetIndex();
    // 36 values of 32 bits, then the units-enabled mask and the THD window type (38 values). The password, the
    // Swell and Sag index fields and the interval texts are not in the stream. A 36-value stream (an older file)
    // is read as before and keeps the mask and the window type the record held.
    void Serialize(CArchive& ar) override;

    std::string m_Password; // never stored in files
    int32_t m_SwellInstVoltage = 0;
    int32_t m_SwellInstVoltageIndex = 0;
    int32_t m_SwellInstTimeMax = 0; // cycles x 100, steps of 25
    int32_t m_SwellInstTimeMaxIndex = 0;
    int32_t m_SwellMomVoltage = 0;
    int32_t m_SwellMomVoltageIndex = 0;
    int32_t m_SwellMomTimeMax = 0;
    int32_t m_SwellMomTimeMaxIndex = 0;
    int32_t m_SwellTempVoltage = 0;
    int32_t m_SwellTempVoltageIndex = 0;
    int32_t m_SwellTempTimeMaxIndex = 0; // stands before its value
    int32_t m_SwellTempTimeMax = 0;
    int32_t m_SagInstVoltage = 0;
    int32_t m_SagInstVoltageIndex = 0;
    int32_t m_SagInstTimeMax = 0; // cycles x 100, steps of 25
    int32_t m_SagInstTimeMaxIndex = 0;
    int32_t m_SagMomVoltage = 0;
    int32_t m_SagMomVoltageIndex = 0;
    int32_t m_SagMomTimeMax = 0;
    int32_t m_SagMomTimeMaxIndex = 0;
    int32_t m_SagTempVoltage = 0;
    int32_t m_SagTempVoltageIndex = 0;
    int32_t m_SagTempTimeMaxIndex = 0; // stands before its value
    int32_t m_SagTempTimeMax = 0;
    int32_t m_InterruptionVoltage = 0;
    int32_t m_InterruptionVoltageIndex = 0;
    int32_t m_InterruptionMomTimeMax = 0;
    int32_t m_InterruptionMomTimeMaxIndex = 0;
    int32_t m_InterruptionTempTimeMax = 0;
    int32_t m_InterruptionTempTimeMaxIndex = 0;
    int32_t m_InterruptionSustTimeMaxIndex = 0; // stands before its value
    int32_t m_InterruptionSustTimeMax = 0;
    int32_t m_OverVoltageThreshold = 0;
    int32_t m_OverVoltageThresholdIndex = 0;
    int32_t m_OverVoltageTimeMax = 0;
    int32_t m_OverVoltageTimeMaxIndex = 0;
    int32_t m_UnderVoltageThreshold = 0;
    int32_t m_UnderVoltageThresholdIndex = 0;
    int32_t m_UnderVoltageTimeMax = 0;
    int32_t m_UnderVoltageTimeMaxIndex = 0;
    int32_t m_CurrentTDDThreshold = 0;
    int32_t m_CurrentTDDThresholdIndex = 0;
    int32_t m_InitialPeakCurrent = 0;
    int32_t m_InitialPeakCurrentIndex = 0;
    int32_t m_PeakUpdateMode = 0; // 0 off, 1 on
    int32_t m_VoltageTHDThreshold = 0;
    int32_t m_VoltageTHDThresholdIndex = 0;
    int32_t m_THDWindowType = 0;                        // 0 "Sliding", 1 "Profile"
    std::string m_DemandIntervalText[kDemandIntervals]; // the four demand-interval choices, in minutes
    int32_t m_DemandInterval = 0;                       // index into m_DemandIntervalText
    int32_t m_UnitsEnabled = 0;                         // EUnitBit mask
};
