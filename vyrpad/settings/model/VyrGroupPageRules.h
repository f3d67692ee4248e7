#pragma once

#include <array>

namespace vyr
{
// The element buttons of a settings group page (Primary, Alternate 1, Alternate 2), in template order; each opens
// the element dialog of its name over the page's group.
enum EElementButton : int
{
    kButtonDifferential,
    kButtonWinding1,
    kButtonWinding2,
    kButtonWinding3,
    kButtonGround,
    kElementButtons
};

// A group page: its tab and the ids of its five element buttons.
struct CGroupPageRow
{
    int m_nTab;
    std::array<int, kElementButtons> m_anButton;
};

// The row of a group tab (kTabPrimary, kTabAlternate1, kTabAlternate2); the Primary row for any other tab.
const CGroupPageRow& GroupPageRow(int nTab);
// The element button a control id stands for on that page; -1 for another control.
int ElementButtonOf(const CGroupPageRow& row, int nControl);
// Winding 3 and ground elements exist only on three-winding relays (model codes 3 and 5).
bool IsElementButtonEnabled(int nButton, int nModelCode);
} // namespace vyr
