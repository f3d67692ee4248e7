#pragma once

#include "quorel/records/Object.h"

#include <cstdint>
#include <string_view>

namespace vyr
{
// One read of the differential values of a three-winding VYR relay: operate and restraint currents, harmonic
// contents and the three taps. The caller stores the relay's catalog number first: its current-range
// character chooses how the taps are scaled. The differential values window owns it; never stored.
class CVyrMeteringDiff3 : public CObject
{
    QUOREL_DECLARE_SERIAL(CVyrMeteringDiff3)

    static constexpr int kCatalogSize = 20;
    static constexpr int kRangeCharacter = 4;
    static constexpr int kPhases = 3;
    static constexpr int kRestraints = 9; // A-1, B-1, C-1, A-2, ..., C-3
    // Winding by winding: 2nd A, 2nd B, 2nd C, 5th A, 5th B, 5th C, All A, All B, All C.
    static constexpr int kHarmonics = 27;
    static constexpr int kTaps = 3;

    // The mode word and every value 0; the catalog number stays.
    void Initialize();
    // Copies a catalog number, cut to 19 characters.
    void SetCatalogNumber(std::string_view catalog);

    char m_szCatalog[kCatalogSize] = {};            // slots 1-5
    int32_t m_nModeWord = 0;                        // slot 6: a 16-bit value of the relay
    float m_afOperate[kPhases] = {};                // slots 7-9
    float m_afRestraintMagnitude[kRestraints] = {}; // slots 10-18: per unit of the tap
    int32_t m_anRestraintAngle[kRestraints] = {};   // slots 19-27: degrees
    float m_afHarmonic[kHarmonics] = {};            // slots 28-54: per cent
    float m_afTap[kTaps] = {};                      // slots 55-57
};
} // namespace vyr
