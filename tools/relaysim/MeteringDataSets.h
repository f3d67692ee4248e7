#pragma once

#include "RelaySim.h"

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>

// The metering data sets of a simulated KZR relay, showing the values it is told to: load values (3-5-1),
// load currents (3-5-5), demand (3-5-2) and maximum and minimum demand (3-5-3, 3-5-4), each in the relay's own
// terms. The measurements the load reply lacks and the power-quality monitoring blocks live in relay memory
// (the static setters).
class CMeteringDataSets
{
public:
    // Load values as the relay sends them.
    struct CLoad
    {
        uint8_t m_nFlags = 0;
        std::array<uint16_t, 8> m_anCurrents = {};         // IA, angle, IB, angle, IC, angle, IN, angle
        std::array<uint16_t, 6> m_anVoltages = {};         // kVAN x 100, angle, kVBN x 100, angle, kVCN ...
        std::array<int32_t, 16> m_anPowers = {};           // kW A B C 3P, kVAR, kWHr, kVARHr (signed 24 bits)
        std::array<uint16_t, 6> m_anSequenceCurrents = {}; // I0, angle, I1, angle, I2, angle
        std::array<uint16_t, 4> m_anSequenceVoltages = {}; // kV1 x 100, angle, kV2 x 100, angle
        uint16_t m_nFrequency = 0;                         // Hz x 100
        uint8_t m_nPowerFactor = 0;                        // low 7 bits x 100; bit 7 set: lagging
    };
    struct CDemand
    {
        uint8_t m_nFlags = 0;
        std::array<uint16_t, 4> m_anCurrents = {}; // IA, IB, IC, IN
        std::array<int32_t, 8> m_anPowers = {};    // kW A B C 3P, kVAR A B C 3P (signed 24 bits)
    };
    // One maximum or minimum demand value with its stamp (two-digit year).
    struct CPeak
    {
        int32_t m_nValue = 0; // 16 bits for the four currents, signed 24 bits for the powers
        uint8_t m_nYear = 0, m_nMonth = 1, m_nDay = 1, m_nHour = 0, m_nMinute = 0;
    };
    struct CPeaks
    {
        uint8_t m_nFlags = 0;
        std::array<CPeak, 12> m_aPeak = {}; // IA IB IC IN, kW A B C 3P, kVAR A B C 3P
    };
    // A worst-case block of power-quality monitoring as the relay keeps it (15 words).
    struct CPqmWorstCase
    {
        uint8_t m_nCount = 0;
        uint16_t m_nDuration = 0;
        uint8_t m_nEventClass = 0;
        uint8_t m_nYear = 0, m_nMonth = 1, m_nDay = 1, m_nHour = 0, m_nMinute = 0, m_nSecond = 0;
        uint8_t m_nPostEvent = 0; // the block's twelfth byte
    };

    // Installs the data sets in sim, all values zero. The sim keeps the object alive.
    static std::shared_ptr<CMeteringDataSets> Install(CRelaySim& sim);

    void SetLoad(const CLoad& load);
    void SetLoadCurrents(const std::array<uint16_t, 4>& currents);
    void SetDemand(const CDemand& demand);
    void SetPeaks(bool maximum, const CPeaks& peaks);

    // A measurement in relay memory: a signed 32-bit value (thousandths) and a 16-bit angle at address.
    static constexpr uint16_t kSensitiveEarthAddress = 0x0190; // the auxiliary voltage follows at 0x0196
    static constexpr uint16_t kAuxiliaryVoltageAddress = 0x0196;
    static constexpr uint16_t kZeroSequenceVoltageAddress = 0x01A1;
    static void SetMeasurement(CRelaySim& sim, uint16_t address, int32_t thousandths, uint16_t angle);
    // Power-quality monitoring: the counters-reset stamp (16-bit values), the six worst-case blocks (swell
    // instantaneous, momentary, temporary, then sag) and the seven counters. The stamp's last word (the second)
    // is the first word of the first worst-case block, as the relay's memory has it.
    static void SetPqmResetStamp(CRelaySim& sim, const std::array<uint16_t, 6>& yearMonthDayHourMinuteSecond);
    static void SetPqmWorstCase(CRelaySim& sim, int block, const CPqmWorstCase& worst);
    static void SetPqmCounters(CRelaySim& sim, const std::array<uint8_t, 7>& counters);

private:
    using Bytes = CRelaySim::Bytes;

    CMeteringDataSets() = default;

    mutable std::mutex m_mutex;
    Bytes m_loadData;
    Bytes m_currentData;
    Bytes m_demandData;
    Bytes m_peakData[2]; // minimum, maximum
};
