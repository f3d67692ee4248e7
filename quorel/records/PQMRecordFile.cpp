/*
 * Defines the run-time class and the reset of a power-quality record.
 */
#include "PQMRecordFile.h"

#include <algorithm>
#include <cstring>
#include <iterator>

QUOREL_IMPLEMENT_SERIAL(CPQMRecordFile, CObject, 0)

void CPQMRecordFile::Initialize()
{
    m_nCount = 0;
    ResetHistoryTime(m_alTime);
    // Construction leaves these values 0; only Initialize sets them to 10.
    std::fill(std::begin(m_alValueA), std::end(m_alValueA), kResetValue);
    std::fill(std::begin(m_alValueB), std::end(m_alValueB), kResetValue);
    std::memset(m_szDate, 0, sizeof m_szDate);
    std::memset(m_szTime, 0, sizeof m_szTime);
    m_strText.clear();
}
