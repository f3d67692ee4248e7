/*
 * Resets the four groups of peak entries through one helper, so they share the same default stamp.
 */
#include "VyrPeakData.h"

#include "quorel/records/RecordValues.h"

namespace vyr
{
QUOREL_IMPLEMENT_SERIAL(CVyrPeakData, CObject, 0)

namespace
{
// N is deduced from the array passed, which lets the groups of four currents and of eight powers
// share this loop.
template <size_t N> void ResetEntries(CVyrPeakData::CEntry (&entries)[N])
{
    for (CVyrPeakData::CEntry& entry : entries)
    {
        entry.m_lValue = 0;
        SetFixedText(entry.m_szDate, CVyrPeakData::kDefaultDate);
        SetFixedText(entry.m_szTime, CVyrPeakData::kDefaultTime);
    }
}
} // namespace

void CVyrPeakData::Initialize()
{
    m_nMaxModeWord = 0;
    m_nMinModeWord = 0;
    ResetEntries(m_aMaxCurrent);
    ResetEntries(m_aMinCurrent);
    ResetEntries(m_aMaxPower);
    ResetEntries(m_aMinPower);
}
} // namespace vyr
