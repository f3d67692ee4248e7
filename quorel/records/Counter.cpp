/*
 * Zeroes the operation counters, gives their index entries one shared range row and streams them
 * as a single array. The stored order is that of ECounter, so reordering it would mix up counters
 * from existing files.
 */
#include "Counter.h"

#include "LoadAllOrNothing.h"
#include "RecordValues.h"

#include <algorithm>
#include <iterator>

QUOREL_IMPLEMENT_SERIAL(CCounter, CObject, 0)

void CCounter::Initialize()
{
    std::fill(std::begin(m_alCounter), std::end(m_alCounter), 0);
}

void CCounter::SetIndex()
{
    std::fill(std::begin(m_index.m_anRow), std::end(m_index.m_anRow), kRangeRow);
}

void CCounter::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        StoreValues(ar, m_alCounter);
        return;
    }
    LoadAllOrNothing(*this, [&](CCounter& loaded) { ReadValues(ar, loaded.m_alCounter); });
}
