/*
 * Maps the control ids of the settings group tabs to element buttons and decides which buttons a
 * relay model enables. The id table is built at compile time with one row per tab; a row from
 * GroupPageRow is what ElementButtonOf searches.
 */
#include "VyrGroupPageRules.h"

#include "SettingsSheetPages.h"
#include "vyrpad/elements/model/VyrElementIds.h"

#include "vyrpad/records/VyrModel.h"

namespace vyr
{
namespace
{
// The five ids of a tab must be consecutive and in the order of EElementButton. The ground button
// is the first id plus 4, so the 1148 asserted below puts the Primary differential button at 1144.
constexpr CGroupPageRow GroupRow(int nTab, int nFirstButton)
{
    return {nTab, {nFirstButton, nFirstButton + 1, nFirstButton + 2, nFirstButton + 3, nFirstButton + 4}};
}
constexpr CGroupPageRow kGroupPages[] = {
    GroupRow(kTabPrimary, IDC_VYR_PRIMARY_DIFFERENTIAL),
    GroupRow(kTabAlternate1, IDC_VYR_ALTERNATE1_DIFFERENTIAL),
    GroupRow(kTabAlternate2, IDC_VYR_ALTERNATE2_DIFFERENTIAL),
};
static_assert(kGroupPages[0].m_anButton[kButtonGround] == 1148 && kGroupPages[1].m_anButton[kButtonGround] == 1388 &&
                  kGroupPages[2].m_anButton[kButtonGround] == 1393,
              "the Ground Overcurrents buttons keep their ids");
} // namespace

const CGroupPageRow& GroupPageRow(int nTab)
{
    for (const CGroupPageRow& row : kGroupPages)
        if (row.m_nTab == nTab)
            return row;
    return kGroupPages[0];
}

int ElementButtonOf(const CGroupPageRow& row, int nControl)
{
    for (int nButton = 0; nButton < kElementButtons; ++nButton)
        if (row.m_anButton[static_cast<size_t>(nButton)] == nControl)
            return nButton;
    return -1;
}

bool IsElementButtonEnabled(int nButton, int nModelCode)
{
    if (nButton == kButtonWinding3 || nButton == kButtonGround)
        return IsThreeWindingModel(nModelCode);
    return nButton >= 0 && nButton < kElementButtons;
}
} // namespace vyr
