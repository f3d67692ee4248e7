/*
 * Puts a long fault record into its reset state, clearing the request, the caller's settings and
 * the read results alike.
 */
#include "FaultRecordLong.h"

#include <cstring>

QUOREL_IMPLEMENT_SERIAL(CFaultRecordLong, CObject, 0)

void CFaultRecordLong::Initialize()
{
    m_nRecordNumber = 0;
    m_bFirstRead = 0;
    m_nSequence = 0;
    m_nSeriesMark = 0;
    m_fFirmware = 0.0f;
    m_nRelayType = 0;
    m_values = CFaultValues();
    // The assignment above zeroes the time and fault code, so both resets must follow it.
    ResetHistoryTime(m_values.m_alTime);
    m_values.m_nFaultCode = -1;
    std::memset(m_szDate, 0, sizeof m_szDate);
    std::memset(m_szTime, 0, sizeof m_szTime);
    m_strText.clear();
    std::memset(m_alExtra, 0, sizeof m_alExtra);
}
