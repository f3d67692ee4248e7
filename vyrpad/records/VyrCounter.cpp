/*
 * Resets, indexes and archives one set of relay counters. ClearCounts and SetIndex touch separate
 * members, so either may run first, and only the counts reach the archive.
 */
#include "VyrCounter.h"

#include "quorel/records/LoadAllOrNothing.h"
#include "quorel/records/RecordValues.h"

#include <algorithm>
#include <iterator>

namespace vyr
{
QUOREL_IMPLEMENT_SERIAL(CVyrCounter, CObject, 0)

namespace
{
constexpr int32_t kCountRow = 9;
constexpr int32_t kCycleSummationRow = 44;
} // namespace

void CVyrCounter::ClearCounts()
{
    std::fill(std::begin(m_alCounter), std::end(m_alCounter), 0);
}

void CVyrCounter::SetIndex()
{
    std::fill(std::begin(m_index.m_anRow), std::end(m_index.m_anRow), kCountRow);
    // Must follow the fill, which would otherwise put entry 4 back to row 9.
    m_index.m_anRow[kThroughFaultCycleSummation] = kCycleSummationRow;
}

void CVyrCounter::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        StoreValues(ar, m_alCounter);
        return;
    }
    LoadAllOrNothing(*this, [&](CVyrCounter& loaded) { ReadValues(ar, loaded.m_alCounter); });
}
} // namespace vyr
