#pragma once

#include "quorel/records/HistoryTime.h"
#include "quorel/records/Object.h"

#include <cstdint>

namespace vyr
{
// One differential fault record of a VYR relay: taps, operate and restraint currents, harmonic contents and
// the line and sequence currents of every winding. The history sheet owns 32 of them; the upload stores the
// model code and the request fields before each read.
class CDiffRecord : public CObject
{
    QUOREL_DECLARE_SERIAL(CDiffRecord)

    static constexpr int32_t kNextRecord = 99;
    // Status word: the taps come in a unit the pages multiply by 0.02.
    static constexpr int32_t kTapsInFiftieths = 0x04;
    static constexpr int kWindings = 3;
    static constexpr int kPhases = 3;
    static constexpr int kRestraints = 9; // winding 1 A, B, C, winding 2 A, B, C, winding 3 A, B, C
    static constexpr int kHarmonics = 27; // winding by winding, phase by phase: 2nd, 5th, all
    // Current-transformer ratios: phase of windings 1 to 3, neutral of windings 1 to 3, ground.
    enum ECtRatio
    {
        kRatioPhase1,
        kRatioPhase2,
        kRatioPhase3,
        kRatioNeutral1,
        kRatioNeutral2,
        kRatioNeutral3,
        kRatioGround,
        kCtRatios
    };
    static constexpr int kLineCurrents = 13; // IA, IB, IC, IN of windings 1 to 3, then IG
    static constexpr int kSequences = 9;     // I0, I1, I2 of windings 1 to 3

    // Validity 0, flags 1 (primary group), differential number 0, fault element -1, 1993-01-01 00:00:00.0,
    // empty texts, every current, tap, time, harmonic and angle 0. The model code, the request fields, the
    // status word and the ratios stay.
    void Initialize();
    // Every field after the object header in declaration order, 32 bits each and the texts as 16 bytes each.
    // Loading is all or nothing.
    void Serialize(CArchive& ar) override;

    int32_t m_nRelayType = 0;                     // slot 1: model code, stored by the upload
    int32_t m_nRequest = 0;                       // slot 2
    int32_t m_nFirstRequest = 0;                  // slot 3
    int32_t m_nValidity = 0;                      // slot 4: the relay's count of records to come; 0 none
    int32_t m_nFlags = 0;                         // slot 5: active settings group bits
    int32_t m_nStatusWord = 0;                    // slot 6
    int32_t m_nDiffNumber = 0;                    // slot 7: "Differential Number"
    int32_t m_nFaultElement = 0;                  // slot 8
    int32_t m_anTime[kHistoryTimeFields] = {};    // slots 9-15
    char m_szDate[kHistoryTextSize] = {};         // slots 16-19
    char m_szTime[kHistoryTextSize] = {};         // slots 20-23
    float m_fClearTime = 0;                       // slot 24: seconds
    float m_afTap[kWindings] = {};                // slots 25-27
    float m_afOperate[kPhases] = {};              // slots 28-30
    float m_afRestraint[kRestraints] = {};        // slots 31-39
    float m_afHarmonic[kHarmonics] = {};          // slots 40-66: per cent
    int32_t m_anRestraintAngle[kRestraints] = {}; // slots 67-75
    int32_t m_anCtRatio[kCtRatios] = {};          // slots 76-82: the library's own; not shown, not in files
    int32_t m_alLineCurrent[kLineCurrents] = {};  // slots 83-95: amperes
    int32_t m_anLineAngle[kLineCurrents] = {};    // slots 96-108
    int32_t m_alSequence[kSequences] = {};        // slots 109-117
    int32_t m_anSequenceAngle[kSequences] = {};   // slots 118-126
};
} // namespace vyr
