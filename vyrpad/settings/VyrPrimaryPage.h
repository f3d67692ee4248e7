#pragma once

#include "VyrSettingsGroupPage.h"

#include "vyrpad/settings/model/SettingsSheetPages.h"

namespace vyr
{
// The "Primary" tab (template 130): the Primary settings group.
class CVyrPrimaryPage : public CVyrSettingsGroupPage
{
public:
    CVyrPrimaryPage(CSettingsManager& manager, CVyrSettings* pGroup)
        : CVyrSettingsGroupPage(manager, kTabPrimary, pGroup)
    {
    }
};
} // namespace vyr
