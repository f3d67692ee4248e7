/*
 * Keeps a list of disabled tabs and works out from it which tab a request, an arrow key or a
 * disabling leads to. IsTabEnabled does the range and list test that the other rules rest on, and
 * FindEnabledTab is the circular search behind RedirectSelection and Successor. ArrowTarget
 * ignores the list, so its result may be a disabled tab.
 */
#include "IconTabRules.h"

#include <algorithm>
#include <cstdlib>

namespace vyr
{
bool CIconTabRules::IsTabEnabled(int nTab, int* pPosition) const
{
    if (nTab < 0 || nTab >= m_nCount)
        return false;
    const auto found = std::find(m_disabled.begin(), m_disabled.end(), nTab);
    if (found == m_disabled.end())
        return true;
    if (pPosition)
        *pPosition = static_cast<int>(found - m_disabled.begin());
    return false;
}

void CIconTabRules::Enable(int nTab)
{
    m_disabled.erase(std::remove(m_disabled.begin(), m_disabled.end(), nTab), m_disabled.end());
}

void CIconTabRules::Disable(int nTab)
{
    // False for a tab already listed or out of range, so the list holds no duplicates.
    if (IsTabEnabled(nTab))
        m_disabled.push_back(nTab);
}

int CIconTabRules::FindEnabledTab(int nStart, bool bForward) const
{
    if (nStart < 0 || nStart >= m_nCount)
        return -1;
    for (int i = 0; i < m_nCount; ++i)
    {
        // Adding m_nCount keeps the backward remainder from going negative: with 5 tabs, start 1
        // and i = 3 give (1 - 3 + 5) % 5 = 3.
        const int nTab = bForward ? (nStart + i) % m_nCount : (nStart - i + m_nCount) % m_nCount;
        if (IsTabEnabled(nTab))
            return nTab;
    }
    return -1;
}

int CIconTabRules::RedirectSelection(int nTab, int nCurrent) const
{
    if (nTab < 0 || nTab >= m_nCount)
        return -1;
    if (IsTabEnabled(nTab))
        return nTab;
    const int d = nTab - nCurrent;
    const int nDistance = std::abs(d);
    if (nDistance != 1 && nDistance != nTab && nDistance != nCurrent)
        return -1;
    // A jump down by two or more counts as a wrap past the end: with 5 tabs, going from 4 to a
    // disabled 0 gives d = -4 and searches forward from 0, while 0 to 4 gives d = 4 and searches
    // backward from 4.
    const bool bForward = d == 1 || d <= -2;
    return FindEnabledTab(nTab, bForward);
}

int CIconTabRules::ArrowTarget(int nCurrent, bool bForward) const
{
    if (m_nCount <= 0)
        return -1;
    if (bForward)
        return nCurrent + 1 >= m_nCount ? 0 : nCurrent + 1;
    return nCurrent - 1 < 0 ? m_nCount - 1 : nCurrent - 1;
}

int CIconTabRules::Successor(int nTab) const
{
    const int nNext = FindEnabledTab(nTab + 1 >= m_nCount ? 0 : nTab + 1, true);
    return nNext == nTab ? -1 : nNext;
}
} // namespace vyr
