#pragma once

#include "quorel/records/Object.h"

#include <cstdint>
#include <string>

namespace vyr
{
// Forcing of the 32 logical inputs (bit n for logical input n + 1). Each input carries a state character:
// 'E' forced energized, 'D' forced de-energized, 'N' not forced (a send treats any other character as not
// forced). Carries data to and from the relay only; never stored.
class CVyrPgmLogInput : public CObject
{
    QUOREL_DECLARE_SERIAL(CVyrPgmLogInput)

    static constexpr int kInputs = 32;
    static constexpr char kForceEnergized = 'E';
    static constexpr char kForceDeEnergized = 'D';
    static constexpr char kNotForced = 'N';
    static constexpr int32_t kForcedMarker = 'F';
    static constexpr int32_t kNotForcedMarker = ' ';

    struct CForceMasks
    {
        uint32_t m_dwForced;    // inputs 'E' and 'D'
        uint32_t m_dwEnergized; // inputs 'E'
    };

    // Before a send: the two masks from the state characters; the record is left as it is.
    CForceMasks GetForceMasks() const;
    // After a read: keeps the two masks; a forced input gets the marker 'F' and 'E' (energized bit set too)
    // or 'D', every other input a blank marker and 'N'.
    void ApplyForcedState(uint32_t forcedMask, uint32_t energizedMask);

    std::string m_strPassword;
    uint32_t m_dwForcedMask = 0;
    uint32_t m_dwEnergizedMask = 0;
    int32_t m_anForcedMarker[kInputs] = {}; // kForcedMarker or kNotForcedMarker
    char m_achState[kInputs] = {};
};
} // namespace vyr
