/*
 * Defines the run-time class and the reset that readies a record for reuse.
 */
#include "OperationRecordLong.h"

#include <cstring>

QUOREL_IMPLEMENT_SERIAL(COperationRecordLong, CObject, 0)

void COperationRecordLong::Initialize()
{
    m_nRecordNumber = 0;
    m_bFirstRead = 0;
    m_nSequence = 0;
    m_nSeriesMark = 0;
    ResetHistoryTime(m_alTime);
    // A newly constructed record holds 0 here, so only Initialize gives -1.
    m_nOperationCode = -1;
    m_nValue = 0;
    m_nSequenceCopy = 0;
    std::memset(m_alSpare, 0, sizeof m_alSpare);
    std::memset(m_szDate, 0, sizeof m_szDate);
    std::memset(m_szTime, 0, sizeof m_szTime);
    m_strText.clear();
}
