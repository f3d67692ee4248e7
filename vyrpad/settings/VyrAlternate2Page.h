#pragma once

#include "VyrSettingsGroupPage.h"

#include "vyrpad/settings/model/SettingsSheetPages.h"

namespace vyr
{
// The "Alternate 2" tab (template 139): the Alternate 2 settings group.
class CVyrAlternate2Page : public CVyrSettingsGroupPage
{
public:
    CVyrAlternate2Page(CSettingsManager& manager, CVyrSettings* pGroup)
        : CVyrSettingsGroupPage(manager, kTabAlternate2, pGroup)
    {
    }
};
} // namespace vyr
