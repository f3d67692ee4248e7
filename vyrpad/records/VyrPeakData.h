#pragma once

#include "quorel/records/Object.h"

#include <cstdint>

namespace vyr
{
// One read of the maximum and minimum demands of a VYR relay, each with the date and time it was reached.
// The max/min demand window owns it; never stored.
class CVyrPeakData : public CObject
{
    QUOREL_DECLARE_SERIAL(CVyrPeakData)

    static constexpr int kDateSize = 11; // "01/01/1993"
    static constexpr int kTimeSize = 9;  // "00:00"
    static constexpr int kCurrents = 4;  // IA, IB, IC, IN
    // kW-A, kW-B, kW-C, kW-3P, kVAR-A, kVAR-B, kVAR-C, kVAR-3P.
    static constexpr int kPowers = 8;
    static constexpr const char* kDefaultDate = "01/01/1993";
    static constexpr const char* kDefaultTime = "00:00";

    // One time-stamped value: 24 bytes, as the protocol library fills it.
    struct CEntry
    {
        int32_t m_lValue;
        char m_szDate[kDateSize];
        char m_szTime[kTimeSize];
    };

    // Both mode words 0; every entry value 0, date "01/01/1993", time "00:00". The relay type stays.
    void Initialize();

    int32_t m_nRelayType = 0;             // slot 1: model code, stored by the caller before every read
    int32_t m_nMaxModeWord = 0;           // slot 2: delivered with the maxima
    CEntry m_aMaxCurrent[kCurrents] = {}; // slots 3-26
    int32_t m_nMinModeWord = 0;           // slot 27: delivered with the minima; the one the windows use
    CEntry m_aMinCurrent[kCurrents] = {}; // from slot 28
    CEntry m_aMaxPower[kPowers] = {};     // models with voltage inputs only
    CEntry m_aMinPower[kPowers] = {};     // models with voltage inputs only
};
static_assert(sizeof(CVyrPeakData::CEntry) == 24);
} // namespace vyr
