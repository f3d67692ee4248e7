/*
 * Puts every history record back to its defaults in place and the counters back to zero; the
 * constructor uses the same reset, so a new object and a reset one hold the same values.
 */
#include "VyrHistoryRecords.h"

namespace vyr
{
void CVyrHistoryRecords::ResetRecords()
{
    for (CVyrOperationRecord& r : m_aOperation)
        r.Initialize();
    for (CVyrFaultRecord& r : m_aThroughFault)
        r.Initialize();
    for (CFaultRecord3& r : m_aThroughFault3)
        r.Initialize();
    for (CDiffRecord& r : m_aDiff)
        r.Initialize();
    for (CRestraintRecord& r : m_aRestraint)
        r.Initialize();
    m_counter.ClearCounts();
    m_counter.SetIndex();
}
} // namespace vyr
