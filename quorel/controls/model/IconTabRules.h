#pragma once

#include <vector>

// How a tab bar with disabled tabs moves its selection: a program's request for a disabled tab, the arrow keys
// and the search for the next enabled tab. enabled holds one flag a tab.
namespace IconTabRules
{
// The next enabled tab from nStart (itself included), forward to the last tab and on from tab 0, or backward to
// tab 0 and on from the last; -1 when none is enabled or nStart is outside the tabs.
int NextEnabledTab(const std::vector<bool>& enabled, int nStart, bool bForward);

// The tab a program's request for tab nRequested selects while nCurrent is selected: an enabled tab as asked; a
// disabled one only when the request is a step to a neighbour or a wrap between the last tab and tab 0, and then
// the next enabled tab in the direction of the step. -1 refuses the request.
int RedirectSelection(const std::vector<bool>& enabled, int nCurrent, int nRequested);

// The tab an arrow key asks for: right and down the next tab (tab 0 after the last), left and up the previous
// one (the last before tab 0).
int ArrowTarget(int nCurrent, int nCount, bool bForward);
} // namespace IconTabRules
