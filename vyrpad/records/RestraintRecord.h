#pragma once

#include "quorel/records/HistoryTime.h"
#include "quorel/records/Object.h"

#include <cstdint>

namespace vyr
{
// One harmonic restraint record of a VYR relay. Most values are pairs: index 0 the value when the restraint
// started, index 1 when it stopped. The history sheet owns 32 of them; the upload stores the model code and
// the request fields before each read. Stores nothing.
class CRestraintRecord : public CObject
{
    QUOREL_DECLARE_SERIAL(CRestraintRecord)

    static constexpr int32_t kNextRecord = 99;
    static constexpr int32_t kTapsInFiftieths = 0x04; // status word, as in CDiffRecord
    // Flags: the restraining mode.
    static constexpr int32_t kMode2ndHarmonic = 0x10;
    static constexpr int32_t kMode2ndAnd5thHarmonic = 0x20;
    static constexpr int kSets = 2; // start, stop
    static constexpr int kWindings = 3;
    static constexpr int kPhases = 3;
    static constexpr int kRestraints = 9; // winding 1 A, B, C, winding 2, winding 3
    static constexpr int kHarmonics = 27; // winding by winding, phase by phase: 2nd, 5th, all

    // Applies the defaults.
    CRestraintRecord();

    // Request fields and validity 0, flags 1 (primary group), restraint number and status 0,
    // 1993-01-01 00:00:00.0, empty texts, every pair and the duration 0. The model code stays.
    void Initialize();

    int32_t m_nRelayType = 0;                             // slot 1: model code, stored by the upload
    int32_t m_nRequest = 0;                               // slot 2
    int32_t m_nFirstRequest = 0;                          // slot 3
    int32_t m_nValidity = 0;                              // slot 4
    int32_t m_nFlags = 0;                                 // slot 5
    int32_t m_nRestraintNumber = 0;                       // slot 6
    int32_t m_nStatusWord = 0;                            // slot 7
    int32_t m_anTime[kHistoryTimeFields] = {};            // slots 8-14
    char m_szDate[kHistoryTextSize] = {};                 // slots 15-18
    char m_szTime[kHistoryTextSize] = {};                 // slots 19-22
    float m_aafTap[kWindings][kSets] = {};                // slots 23-28
    float m_aafOperate[kPhases][kSets] = {};              // slots 29-34
    float m_aafRestraint[kRestraints][kSets] = {};        // slots 35-52
    float m_aafHarmonic[kHarmonics][kSets] = {};          // slots 53-106: per cent
    int32_t m_aanRestraintAngle[kRestraints][kSets] = {}; // slots 107-124: degrees
    float m_fDuration = 0;                                // slot 125: as the relay reports it
};
} // namespace vyr
