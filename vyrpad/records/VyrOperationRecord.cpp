/*
 * Sets an operation log entry to its empty state. The constructor goes through Initialize, so a
 * new record and a reset one hold the same defaults.
 */
#include "VyrOperationRecord.h"

#include "VyrHistoryTime.h"

#include <cstring>

namespace vyr
{
QUOREL_IMPLEMENT_SERIAL(CVyrOperationRecord, CObject, 0)

CVyrOperationRecord::CVyrOperationRecord()
{
    Initialize();
}

void CVyrOperationRecord::Initialize()
{
    m_nRequest = 0;
    m_nFirstRequest = 0;
    m_nValidity = 0;
    SetDefaultHistoryTime(m_anTime);
    m_nEventCode = -1;
    m_nEventValue = 0;
    m_nRecordNumber = 0;
    std::memset(m_szDate, 0, sizeof m_szDate);
    std::memset(m_szTime, 0, sizeof m_szTime);
}
} // namespace vyr
