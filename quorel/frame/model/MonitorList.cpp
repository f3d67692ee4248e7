/*
 * Keeps window pointers and dialog ids in two parallel arrays, of which the first m_nCount places
 * are in use. Add and Remove change both arrays together, and TakeNextToPoll relies on the poll
 * index being below the count whenever the list is not empty.
 */
#include "MonitorList.h"

bool CMonitorList::Add(IMonitorWindow* pWnd, int nDialogId)
{
    if (m_nCount == kMaxMonitors || Find(nDialogId))
        return false;
    m_apWnd[m_nCount] = pWnd;
    m_anDialogId[m_nCount] = nDialogId;
    ++m_nCount;
    return true;
}

IMonitorWindow* CMonitorList::Find(int nDialogId) const
{
    for (int i = 0; i < m_nCount; ++i)
        if (m_anDialogId[i] == nDialogId)
            return m_apWnd[i];
    return nullptr;
}

bool CMonitorList::Remove(const IMonitorWindow* pWnd)
{
    int nFound = -1;
    for (int i = 0; i < m_nCount && nFound < 0; ++i)
        if (m_apWnd[i] == pWnd)
            nFound = i;
    if (nFound < 0)
        return false;
    --m_nCount;
    if (m_nPollIndex >= m_nCount)
        m_nPollIndex = 0;
    // The count is already lowered, so i + 1 reaches at most the old last entry, even when the
    // list was full.
    for (int i = nFound; i < m_nCount; ++i)
    {
        m_apWnd[i] = m_apWnd[i + 1];
        m_anDialogId[i] = m_anDialogId[i + 1];
    }
    m_apWnd[m_nCount] = nullptr;
    m_anDialogId[m_nCount] = 0;
    return true;
}

IMonitorWindow* CMonitorList::TakeNextToPoll()
{
    if (m_nCount == 0)
        return nullptr;
    IMonitorWindow* pWnd = m_apWnd[m_nPollIndex];
    if (++m_nPollIndex >= m_nCount)
        m_nPollIndex = 0;
    return pWnd;
}
