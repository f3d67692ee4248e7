/*
 * Translates between force characters and bit masks for the physical inputs or outputs. m_nKind
 * must be set first, since it decides how many points are visited and which bit each one gets.
 * BuildMasks and ApplyForcedState both take these from GetPointCount and GetPointBit and so agree
 * on the layout.
 */
#include "VyrPgmPhysicalIO.h"

namespace vyr
{
QUOREL_IMPLEMENT_SERIAL(CVyrPgmPhysicalIO, CObject, 0)

int CVyrPgmPhysicalIO::GetPointCount() const
{
    return m_nKind == kPhysicalInputs ? kPoints : kOutputPoints;
}

uint32_t CVyrPgmPhysicalIO::GetPointBit(int point) const
{
    // Output points start at bit 1: bit 0 is the trip output.
    return uint32_t(1) << (m_nKind == kPhysicalInputs ? point : point + 1);
}

void CVyrPgmPhysicalIO::BuildMasks()
{
    // Bits are only added below, so masks left from an earlier command have to be cleared here.
    m_dwPointMask = 0;
    m_dwForcedMask = 0;
    m_dwEnergizedMask = 0;
    for (int point = 0; point < GetPointCount(); ++point)
    {
        const uint32_t bit = GetPointBit(point);
        m_dwPointMask |= bit;
        if (m_achState[point] == kForceEnergized)
        {
            m_dwForcedMask |= bit;
            m_dwEnergizedMask |= bit;
        }
        else if (m_achState[point] == kForceDeEnergized)
        {
            m_dwForcedMask |= bit;
        }
    }
}

void CVyrPgmPhysicalIO::ApplyForcedState(uint32_t forcedMask, uint32_t energizedMask)
{
    m_dwForcedMask = forcedMask;
    m_dwEnergizedMask = energizedMask;
    for (int point = 0; point < GetPointCount(); ++point)
    {
        const uint32_t bit = GetPointBit(point);
        // For outputs, forced mask 0x006 and energized mask 0x002 give point 0 'E' and point 1
        // 'D'.
        if ((forcedMask & bit) != 0)
            m_achState[point] = (energizedMask & bit) != 0 ? kForceEnergized : kForceDeEnergized;
    }
}
} // namespace vyr
