/*
 * Resets and counts the relay's history by record type. The constructor runs Reset over the types
 * from first to last, so lists and counters start at their defaults, and CountValid reads only
 * validity fields.
 */
#include "VyrHistoryRecords.h"

namespace vyr
{
namespace
{
template <class TRecord, size_t N> void InitializeAll(std::array<TRecord, N>& records)
{
    for (TRecord& record : records)
        record.Initialize();
}

template <class TRecord, size_t N> int CountLeading(const std::array<TRecord, N>& records)
{
    int n = 0;
    // The bound is tested before the element is read, so a full list stops at N. Validity values
    // 1, 1, 0, 1 give 2: a record behind a gap is not counted.
    while (size_t(n) < N && records[size_t(n)].m_nValidity != 0)
        ++n;
    return n;
}
} // namespace

CVyrHistoryRecords::CVyrHistoryRecords()
{
    for (int type = kFirstHistoryType; type <= kLastHistoryType; ++type)
        Reset(type);
}

void CVyrHistoryRecords::Reset(int type)
{
    switch (type)
    {
    case kHistoryDiff:
        InitializeAll(m_aDiff);
        break;
    case kHistoryThroughFault:
        InitializeAll(m_aFault);
        InitializeAll(m_aFault3);
        break;
    case kHistoryRestraint:
        InitializeAll(m_aRestraint);
        break;
    case kHistoryOperation:
        InitializeAll(m_aOperation);
        break;
    case kHistorySummary:
        m_counter.ClearCounts();
        m_counter.SetIndex();
        break;
    default:
        break;
    }
}

int CVyrHistoryRecords::CountValid(int type) const
{
    switch (type)
    {
    case kHistoryDiff:
        return CountLeading(m_aDiff);
    case kHistoryThroughFault:
        // m_aFault alone decides the count; the validity of m_aFault3 is not consulted.
        return CountLeading(m_aFault);
    case kHistoryRestraint:
        return CountLeading(m_aRestraint);
    case kHistoryOperation:
        return CountLeading(m_aOperation);
    case kHistorySummary:
        return 1;
    default:
        return 0;
    }
}
} // namespace vyr
