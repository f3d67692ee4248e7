#pragma once

#include <vector>

namespace vyr
{
// Which tabs of a VYR sheet are enabled and where a selection goes, the rules behind CVyrIconTabCtrl: the
// disabled tabs in the order they were disabled, the search for an enabled tab, the redirection of a request for
// a disabled tab and the arrow keys' steps with wrap-around.
class CIconTabRules
{
public:
    void SetTabCount(int nCount) { m_nCount = nCount; }
    int GetTabCount() const { return m_nCount; }

    // False outside 0 to count-1 and for a disabled tab; *pPosition gets a disabled tab's place in the list.
    bool IsTabEnabled(int nTab, int* pPosition = nullptr) const;
    void Enable(int nTab);
    void Disable(int nTab);
    const std::vector<int>& DisabledTabs() const { return m_disabled; }

    // Forward: nStart to the last tab, then tab 0 to nStart-1; backward: nStart down to 0, then the last tab down to
    // nStart+1. The first enabled tab, or -1.
    int FindEnabledTab(int nStart, bool bForward) const;
    // The tab that selection of nTab gives while nCurrent is selected: nTab when it is enabled; for a disabled tab
    // a step to a neighbour (or a wrap between the first and the last tab) goes on to the next enabled tab in its
    // direction; anything else, or no enabled tab, gives -1.
    int RedirectSelection(int nTab, int nCurrent) const;
    // The tab the arrow keys ask for from nCurrent: the next (after the last: tab 0) or the previous (before tab 0:
    // the last).
    int ArrowTarget(int nCurrent, bool bForward) const;
    // The tab that takes over when nTab, the current tab, is disabled: the next enabled tab from the following one,
    // wrapping; -1 when there is none but nTab itself.
    int Successor(int nTab) const;

private:
    int m_nCount = 0;
    std::vector<int> m_disabled;
};
} // namespace vyr
