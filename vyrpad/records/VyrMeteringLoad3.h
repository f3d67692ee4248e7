#pragma once

#include "quorel/records/Object.h"

#include <cstdint>

namespace vyr
{
// One read of the load values of a three-winding VYR relay: phase and sequence currents of the three
// windings and the ground current, each with its angle. The load values window owns it; never stored.
class CVyrMeteringLoad3 : public CObject
{
    QUOREL_DECLARE_SERIAL(CVyrMeteringLoad3)

    static constexpr int kPhaseCurrents = 12;   // winding 1 IA, IB, IC, IN, then windings 2 and 3
    static constexpr int kSequenceCurrents = 9; // winding 1 I0, I1, I2, then windings 2 and 3

    // The mode word and every current 0.
    void Initialize();

    int32_t m_nReserved = 0;                               // slot 1
    int32_t m_nModeWord = 0;                               // slot 2: a 16-bit value of the relay
    int32_t m_alPhaseMagnitude[kPhaseCurrents] = {};       // slots 3-14: amperes
    int32_t m_anPhaseAngle[kPhaseCurrents] = {};           // slots 15-26: degrees
    int32_t m_alSequenceMagnitude[kSequenceCurrents] = {}; // slots 27-35
    int32_t m_anSequenceAngle[kSequenceCurrents] = {};     // slots 36-44
    int32_t m_lGroundMagnitude = 0;                        // slot 45: IG
    int32_t m_nGroundAngle = 0;                            // slot 46
};
} // namespace vyr
