/*
 * Picks the tab to select in a bar where some tabs are disabled. RedirectSelection works out the
 * direction of a refused step and lets NextEnabledTab search on from the requested tab;
 * ArrowTarget only names a neighbour and does not look at the flags.
 */
#include "IconTabRules.h"

#include <cstdlib>

namespace IconTabRules
{
int NextEnabledTab(const std::vector<bool>& enabled, int nStart, bool bForward)
{
    const int nCount = static_cast<int>(enabled.size());
    if (nStart < 0 || nStart >= nCount)
        return -1;
    for (int i = 0; i < nCount; ++i)
    {
        // Adding nCount keeps the backward index from going negative: from tab 0 of 4, i = 1 gives
        // 3.
        const int nIndex = bForward ? (nStart + i) % nCount : (nStart - i + nCount) % nCount;
        if (enabled[static_cast<size_t>(nIndex)])
            return nIndex;
    }
    return -1;
}

int RedirectSelection(const std::vector<bool>& enabled, int nCurrent, int nRequested)
{
    const int nCount = static_cast<int>(enabled.size());
    if (nRequested < 0 || nRequested >= nCount)
        return -1;
    if (enabled[static_cast<size_t>(nRequested)])
        return nRequested;
    const int nDelta = nRequested - nCurrent;
    const int nLast = nCount - 1;
    const bool bWrap = (nCurrent == nLast && nRequested == 0) || (nCurrent == 0 && nRequested == nLast);
    if (std::abs(nDelta) != 1 && !bWrap)
        return -1;
    // With 4 tabs, 3 to 0 is -3 and goes forward; 0 to 3 is +3 and goes backward.
    const bool bForward = nDelta == 1 || nDelta < -1;
    return NextEnabledTab(enabled, nRequested, bForward);
}

int ArrowTarget(int nCurrent, int nCount, bool bForward)
{
    if (bForward)
        return nCurrent >= nCount - 1 ? 0 : nCurrent + 1;
    return nCurrent <= 0 ? nCount - 1 : nCurrent - 1;
}
} // namespace IconTabRules
