#include "Counter.h"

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
    int32_t values[kCounters];
    ReadValues(ar, values);
    std::copy(std::begin(values), std::end(values), m_alCounter);
}
