/*
 * Keeps the monitor windows in two parallel arrays, packed from the front, with a position that
 * walks round them.
 */
#include "MonitorPollList.h"

namespace vyr
{
void CMonitorPollList::AddMonitor(void* pWindow, int nDialogId)
{
    if (m_nCount >= kMaxMonitors || FindMonitor(nDialogId))
        return;
    m_anId[m_nCount] = nDialogId;
    m_apWindow[m_nCount] = pWindow;
    ++m_nCount;
}

void* CMonitorPollList::FindMonitor(int nDialogId) const
{
    for (int i = 0; i < m_nCount; ++i)
        if (m_anId[i] == nDialogId)
            return m_apWindow[i];
    return nullptr;
}

bool CMonitorPollList::RemoveMonitor(int nDialogId)
{
    int nFound = -1;
    for (int i = 0; i < m_nCount && nFound < 0; ++i)
        if (m_anId[i] == nDialogId)
            nFound = i;
    if (nFound < 0)
        return false;
    // Lowered first, so the position is checked against the new count and the shift stops at the
    // old last entry.
    --m_nCount;
    if (m_nNext >= m_nCount)
        m_nNext = 0;
    for (int i = nFound; i < m_nCount; ++i)
    {
        m_anId[i] = m_anId[i + 1];
        m_apWindow[i] = m_apWindow[i + 1];
    }
    // Once the list is empty, this null is what NextMonitor returns.
    m_apWindow[m_nCount] = nullptr;
    return true;
}

void CMonitorPollList::Advance()
{
    if (++m_nNext >= m_nCount)
        m_nNext = 0;
}
} // namespace vyr
