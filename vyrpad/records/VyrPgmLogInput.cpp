/*
 * Translates between a state character per logical input and two bit masks: GetForceMasks builds
 * masks from characters, ApplyForcedState characters and markers from masks.
 */
#include "VyrPgmLogInput.h"

namespace vyr
{
QUOREL_IMPLEMENT_SERIAL(CVyrPgmLogInput, CObject, 0)

CVyrPgmLogInput::CForceMasks CVyrPgmLogInput::GetForceMasks() const
{
    CForceMasks masks = {0, 0};
    for (int input = 0; input < kInputs; ++input)
    {
        // Unsigned, so that input 31 yields 0x80000000 without shifting into a sign bit.
        const uint32_t bit = uint32_t(1) << input;
        if (m_achState[input] == kForceEnergized)
        {
            masks.m_dwForced |= bit;
            masks.m_dwEnergized |= bit;
        }
        else if (m_achState[input] == kForceDeEnergized)
        {
            masks.m_dwForced |= bit;
        }
    }
    return masks;
}

void CVyrPgmLogInput::ApplyForcedState(uint32_t forcedMask, uint32_t energizedMask)
{
    m_dwForcedMask = forcedMask;
    m_dwEnergizedMask = energizedMask;
    for (int input = 0; input < kInputs; ++input)
    {
        const uint32_t bit = uint32_t(1) << input;
        const bool forced = (forcedMask & bit) != 0;
        m_anForcedMarker[input] = forced ? kForcedMarker : kNotForcedMarker;
        // Forced mask 0x5 with energized mask 0x6 gives inputs 0 to 2 'D', 'N' and 'E': an
        // energized bit counts only where the forced bit is set.
        m_achState[input] = !forced ? kNotForced : (energizedMask & bit) != 0 ? kForceEnergized : kForceDeEnergized;
    }
}
} // namespace vyr
