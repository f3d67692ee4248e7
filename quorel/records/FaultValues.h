#pragma once

#include "quorel/records/HistoryTime.h"

#include <cstdint>

// The values of a fault record or fault summary from its time stamp to its last value, as both forms of the
// fault record hold them (the long form from slot 7, the short form from slot 1).
struct CFaultValues
{
    static constexpr int kCurrents = 4;
    static constexpr int kFurtherCurrents = 7;

    int32_t m_alTime[kHistoryTimeFields] = {};         // +0..6
    int32_t m_nFaultCode = 0;                          // +7: first byte of the record's head (-1 after a reset)
    int32_t m_nHeadValue = 0;                          // +8: second byte of the record's head
    int32_t m_nSequence = 0;                           // +9: sequence number (copy)
    int32_t m_alCurrent[kCurrents] = {};               // +10..13: scaled by the record's multiplier
    int32_t m_alFurtherCurrent[kFurtherCurrents] = {}; // +14..20: scaled by the record's multiplier
    int32_t m_alValueA[3] = {};                        // +21..23: 16-bit values
    float m_afValueA[3] = {};                          // +24..26: x 0.01
    int32_t m_alValueB[3] = {};                        // +27..29: 16-bit values
    float m_afValueB[2] = {};                          // +30..31: x 0.01
    int32_t m_alValueC[2] = {};                        // +32..33: 16-bit values
    float m_fValueC = 0.0f;                            // +34: x 0.1
    float m_afValueD[3] = {};                          // +35..37: 32-bit values x 0.001
    int32_t m_nValueD = 0;                             // +38: 16-bit value
};
static_assert(sizeof(CFaultValues) == 39 * 4);
