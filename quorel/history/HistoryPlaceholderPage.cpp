#include "HistoryPlaceholderPage.h"

#include "platform/ui/DialogTemplate.h"

namespace
{
// The counters page's template in the settings sheet.
constexpr int kCountersTemplate = 199;
} // namespace

CHistoryPlaceholderPage::CHistoryPlaceholderPage(int nIDTemplate, const std::string& caption)
    : CPropertyPage(nIDTemplate), m_strTitle(caption)
{
}

void CHistoryPlaceholderPage::BuildTemplate(CDialogTemplate& t)
{
    t.Caption(m_strTitle).DialogSize(490, 190);
    t.Row().Stretch();
}

CHistoryCountersPage MakeOperationsSummaryPage(CQuorelDoc&, CCounter&)
{
    // Placeholder until the settings sheet's counters page (template 199) offers its read-only history form.
    return {std::make_unique<CHistoryPlaceholderPage>(kCountersTemplate, "Operations Summary"), [] {}};
}
