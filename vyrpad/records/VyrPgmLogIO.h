#pragma once

#include "quorel/records/Object.h"

#include <cstdint>

namespace vyr
{
// A snapshot of the logical input and output status: the relay's status bytes and one flag (0 or 1) per bit,
// the most significant bit of each byte first. The three-winding groups are read only on request. Carries
// data from the relay only; never stored.
class CVyrPgmLogIO : public CObject
{
    QUOREL_DECLARE_SERIAL(CVyrPgmLogIO)

    static constexpr int kStatusBytes = 16;
    static constexpr int kStatusBytes3WOutputs = 8;
    static constexpr int kStatusBytes3WInputs = 4;

    // Every group's flags from the low byte of its status values; the protocol library calls it after a read.
    void SpreadFlags();

    int32_t m_anOutputStatus[kStatusBytes] = {};              // first group: logical outputs
    int32_t m_anInputStatus[kStatusBytes] = {};               // second group: logical inputs
    int32_t m_anOutputFlag[8 * kStatusBytes] = {};            // 56 to 75 element alarms, 76 to 84 ULO1-9
    int32_t m_anInputFlag[8 * kStatusBytes] = {};             // flag n: logical input n
    int32_t m_anOutputStatus3W[kStatusBytes3WOutputs] = {};   // third group: three-winding outputs
    int32_t m_anInputStatus3W[kStatusBytes3WInputs] = {};     // fourth group: three-winding inputs
    int32_t m_anOutputFlag3W[8 * kStatusBytes3WOutputs] = {}; // 20 to 29 the three-winding element alarms
    int32_t m_anInputFlag3W[8 * kStatusBytes3WInputs] = {};   // flags 0 to 9: logical inputs 35 to 44
};
} // namespace vyr
