#pragma once

#include "BasePropertyPage.h"

namespace vyr
{
// "Breaker Fail" (template 221): a page without controls or record that the settings sheet keeps but never shows
// as a tab. Its transfers are the base's: they move nothing and fail.
class CVyrBreakerFailPage : public CBasePropertyPage
{
public:
    explicit CVyrBreakerFailPage(CSettingsManager& manager);

protected:
    void BuildTemplate(CDialogTemplate& t) override;
};
} // namespace vyr
