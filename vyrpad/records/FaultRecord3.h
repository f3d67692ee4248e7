#pragma once

#include "quorel/records/Object.h"

#include <cstdint>

namespace vyr
{
// The third-winding and ground part of the VYR through-fault record with the same index. The history sheet
// owns 32 of them.
class CFaultRecord3 : public CObject
{
    QUOREL_DECLARE_SERIAL(CFaultRecord3)

    // Current-transformer ratios: phase and neutral of winding 3, ground.
    enum ECtRatio
    {
        kRatioPhase3,
        kRatioNeutral3,
        kRatioGround,
        kCtRatios
    };
    static constexpr int kCurrents = 5;  // winding 3 Ia, Ib, Ic, In, then the ground current Ig
    static constexpr int kSequences = 3; // winding 3 I0, I1, I2

    // Applies the defaults.
    CFaultRecord3();

    // Every current and angle 0; request fields, validity and ratios stay.
    void Initialize();
    // Every field after the object header in declaration order, 32 bits each. Loading is all or nothing.
    void Serialize(CArchive& ar) override;

    int32_t m_nRequest = 0;                     // slot 1
    int32_t m_nFirstRequest = 0;                // slot 2
    int32_t m_nValidity = 0;                    // slot 3
    int32_t m_anCtRatio[kCtRatios] = {};        // slots 4-6
    int32_t m_alCurrent[kCurrents] = {};        // slots 7-11
    int32_t m_anAngle[kCurrents] = {};          // slots 12-16
    int32_t m_alSequence[kSequences] = {};      // slots 17-19
    int32_t m_anSequenceAngle[kSequences] = {}; // slots 20-22
};
} // namespace vyr
