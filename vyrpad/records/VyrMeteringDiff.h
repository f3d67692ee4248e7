#pragma once

#include "quorel/records/Object.h"

#include <cstdint>
#include <string_view>

namespace vyr
{
// One read of the differential values of a two-winding VYR relay: operate and restraint currents, harmonic
// contents and the two taps. The caller stores the relay's catalog number first: its current-range character
// chooses how the taps are scaled. The differential values window owns it; never stored.
class CVyrMeteringDiff : public CObject
{
    QUOREL_DECLARE_SERIAL(CVyrMeteringDiff)

    static constexpr int kCatalogSize = 20;   // 19 characters and a terminator
    static constexpr int kRangeCharacter = 4; // the current-range character of the catalog number
    static constexpr int kPhases = 3;
    static constexpr int kRestraints = 6;    // A-1, B-1, C-1, A-2, B-2, C-2
    static constexpr int kHarmonicKinds = 3; // 2nd, 5th, all
    static constexpr int kTaps = 2;

    struct CRestraint
    {
        float m_fMagnitude; // per unit of the winding's tap
        int32_t m_nAngle;   // degrees
    };

    // Every value from the operate currents on 0; the catalog number and the mode word stay.
    void Initialize();
    // Copies a catalog number, cut to 19 characters.
    void SetCatalogNumber(std::string_view catalog);

    char m_szCatalog[kCatalogSize] = {};                   // slots 1-5; its range character in slot 2
    int32_t m_nModeWord = 0;                               // slot 6: status byte of the relay
    float m_afOperate[kPhases] = {};                       // slots 7-9: I Operate A, B, C in per unit
    CRestraint m_aRestraint[kRestraints] = {};             // slots 10-21
    float m_aafHarmonic[kHarmonicKinds][kRestraints] = {}; // slots 22-39: per cent, W1 A, B, C, W2 A, B, C
    float m_afTap[kTaps] = {};                             // slots 40-41
    int32_t m_nRecordParameter = 0;                        // slot 42: the word GetVyrDiffRecParam reads
};
} // namespace vyr
