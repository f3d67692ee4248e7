/*
 * Builds an empty page with just a caption and a size, passing -1 where the tab pages pass their
 * tab.
 */
#include "VyrBreakerFailPage.h"

#include "vyrpad/elements/model/VyrElementIds.h"

#include "platform/ui/DialogTemplate.h"

namespace vyr
{
CVyrBreakerFailPage::CVyrBreakerFailPage(CSettingsManager& manager)
    : CBasePropertyPage(manager, -1, IDD_VYR_BREAKER_FAIL_PAGE)
{
}

void CVyrBreakerFailPage::BuildTemplate(CDialogTemplate& t)
{
    t.Caption("Breaker Fail").DialogSize(348, 221);
}
} // namespace vyr
