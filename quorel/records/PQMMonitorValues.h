#pragma once

#include "quorel/records/Object.h"

#include <cstdint>

// The worst-case record of one swell or sag duration class.
struct CPQMWorstCase
{
    static constexpr int kDateSize = 11;
    static constexpr int kTimeSize = 9;

    char m_Date[kDateSize] = {}; // exactly 11 characters "DD-Mon-YYYY", no terminator of its own
    char m_Time[kTimeSize] = {}; // "HH:MM:SS", zero-terminated
    uint8_t m_abReserved[4] = {};
    int32_t m_Duration = 0;
    int32_t m_EventClass = 0;
    int32_t m_OperType = 0;
    int32_t m_PreEvCurrent = 0;
    int32_t m_PreEvQuant = 0;
    int32_t m_PostEvQuant = 0;
};
static_assert(sizeof(CPQMWorstCase) == 48);

// The power-quality monitoring values of a KZR relay: event counters, the worst-case record of each swell and
// sag duration class and when the counters were last reset. Filled in place by the protocol library for the
// Monitoring PQM window; no run-time class of its own and never stored.
class CPQMMonitorValues : public CObject
{
public:
    static constexpr int kDateSize = 11;
    static constexpr int kTimeSize = 9;
    // Duration classes of m_SwellCount, m_SwellWorst, m_SagCount and m_SagWorst.
    enum EDurationClass
    {
        kInstantaneous,
        kMomentary,
        kTemporary,
        kDurationClasses
    };

    int32_t m_RelayType = 0;          // set by the window when it opens
    float m_Firmware = 0.0f;          // set by the window before each read
    char m_ResetDate[kDateSize] = {}; // exactly 11 characters, no terminator of its own
    char m_ResetTime[kTimeSize] = {}; // "HH:MM:SS", zero-terminated
    // The library's work values: the time stamp of the last worst-case record read.
    int32_t m_StampYear = 0, m_StampMonth = 0, m_StampDay = 0, m_StampHour = 0, m_StampMinute = 0, m_StampSecond = 0;
    int32_t m_SwellCount[kDurationClasses] = {};
    CPQMWorstCase m_SwellWorst[kDurationClasses] = {};
    int32_t m_SagCount[kDurationClasses] = {};
    CPQMWorstCase m_SagWorst[kDurationClasses] = {};
    uint8_t m_abReserved[156] = {}; // not used; keeps the positions of the counters behind it
    int32_t m_InterruptionMomentary = 0;
    int32_t m_InterruptionSustained = 0;
    int32_t m_InterruptionTemporary = 0;
    int32_t m_OvervoltageCount = 0;
    int32_t m_UndervoltageCount = 0;
    int32_t m_HarmonicEventCount1 = 0; // sixth counter of the relay's counter block
    int32_t m_HarmonicEventCount2 = 0; // seventh counter of that block
};
