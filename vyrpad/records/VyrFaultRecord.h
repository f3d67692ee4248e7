#pragma once

#include "quorel/records/HistoryTime.h"
#include "quorel/records/Object.h"

#include <cstdint>

namespace vyr
{
// One through-fault record of a VYR relay, windings 1 and 2 (the third winding and the ground current are in
// the CFaultRecord3 of the same index). The history sheet owns 32 of them.
class CVyrFaultRecord : public CObject
{
    QUOREL_DECLARE_SERIAL(CVyrFaultRecord)

    static constexpr int32_t kNextRecord = 99;
    // Current-transformer ratios as the relay reports them: phase of windings 1 and 2, neutral of windings 1
    // and 2 (the library scales the currents with them).
    enum ECtRatio
    {
        kRatioPhase1,
        kRatioPhase2,
        kRatioNeutral1,
        kRatioNeutral2,
        kCtRatios
    };
    static constexpr int kCurrents = 8;  // winding 1 Ia, Ib, Ic, In, then winding 2
    static constexpr int kSequences = 6; // winding 1 I0, I1, I2, then winding 2

    // Applies the defaults.
    CVyrFaultRecord();

    // Validity 0, 1993-01-01 00:00:00.0, times 0, fault element -1, flags 1 (primary group), fault number 0,
    // every magnitude and angle 0, empty texts; the request fields and the ratios stay.
    void Initialize();
    // Every field after the object header in declaration order, 32 bits each and the texts as 16 bytes each.
    // Loading is all or nothing.
    void Serialize(CArchive& ar) override;

    int32_t m_nRequest = 0;                     // slot 1
    int32_t m_nFirstRequest = 0;                // slot 2
    int32_t m_nValidity = 0;                    // slot 3: the relay's count of records to come; 0 none
    int32_t m_anTime[kHistoryTimeFields] = {};  // slots 4-10
    float m_fClearTime = 0;                     // slot 11: seconds
    float m_fRelayTime = 0;                     // slot 12: seconds; negative: not available
    int32_t m_nFaultElement = -1;               // slot 13
    int32_t m_nFlags = 0;                       // slot 14: active settings group bits
    int32_t m_nFaultNumber = 0;                 // slot 15
    int32_t m_anCtRatio[kCtRatios] = {};        // slots 16-19
    int32_t m_alCurrent[kCurrents] = {};        // slots 20-27: amperes
    int32_t m_anAngle[kCurrents] = {};          // slots 28-35: degrees
    int32_t m_alSequence[kSequences] = {};      // slots 36-41
    int32_t m_anSequenceAngle[kSequences] = {}; // slots 42-47
    char m_szDate[kHistoryTextSize] = {};
    char m_szTime[kHistoryTextSize] = {};
};
} // namespace vyr
