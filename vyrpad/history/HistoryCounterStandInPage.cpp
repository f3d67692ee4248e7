/*
 * Builds a property page whose template sets only a caption and a size; the constructor and the
 * template take the caption from the same CounterPageCaption call.
 */
#include "HistoryCounterStandInPage.h"

#include "vyrpad/settings/VyrCounterPage.h"

#include "platform/ui/DialogTemplate.h"

namespace vyr
{
namespace
{
constexpr int kCounterTemplate = 199;
} // namespace

CHistoryCounterStandInPage::CHistoryCounterStandInPage()
    : CPropertyPage(kCounterTemplate, CounterPageCaption(kOperationsSummaryCaptionString))
{
}

void CHistoryCounterStandInPage::BuildTemplate(CDialogTemplate& t)
{
    t.Caption(CounterPageCaption(kOperationsSummaryCaptionString)).DialogSize(420, 230);
}
} // namespace vyr
