#include "HistoryCounterStandInPage.h"

#include "platform/ui/DialogTemplate.h"

namespace vyr
{
namespace
{
constexpr int kCounterTemplate = 199;
} // namespace

CHistoryCounterStandInPage::CHistoryCounterStandInPage() : CPropertyPage(kCounterTemplate, "Operations Summary") {}

void CHistoryCounterStandInPage::BuildTemplate(CDialogTemplate& t)
{
    t.Caption("Operations Summary").DialogSize(420, 230);
}
} // namespace vyr
