#pragma once

#include "VyrSettingsGroupPage.h"

#include "vyrpad/settings/model/SettingsSheetPages.h"

namespace vyr
{
// The "Alternate 1" tab (template 138): the Alternate 1 settings group.
class CVyrAlternate1Page : public CVyrSettingsGroupPage
{
public:
    CVyrAlternate1Page(CSettingsManager& manager, CVyrSettings* pGroup)
        : CVyrSettingsGroupPage(manager, kTabAlternate1, pGroup)
    {
    }
};
} // namespace vyr
