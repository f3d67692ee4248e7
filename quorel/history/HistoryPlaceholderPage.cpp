/*
 * Makes two pages for the History sheet: an empty one that shows only its caption, and a counters
 * page switched to its history form and bound to the caller's counter record.
 */
#include "HistoryPlaceholderPage.h"

#include "quorel/settings/CounterPage.h"

#include "platform/ui/DialogTemplate.h"

CHistoryPlaceholderPage::CHistoryPlaceholderPage(int nIDTemplate, const std::string& caption)
    : CPropertyPage(nIDTemplate), m_strTitle(caption)
{
}

void CHistoryPlaceholderPage::BuildTemplate(CDialogTemplate& t)
{
    t.Caption(m_strTitle).DialogSize(490, 190);
    t.Row().Stretch();
}

CHistoryCountersPage MakeOperationsSummaryPage(CQuorelDoc& doc, CCounter& counter)
{
    // The settings sheet's counters page in its read-only history form, showing the History window's counters.
    auto page = std::make_unique<CCounterPage>(doc);
    page->m_bHistory = 1;
    page->m_pHistoryCounters = &counter;
    page->SetCaption("Operations Summary");
    // Moving the unique_ptr leaves the page where it is, so this pointer stays valid for the
    // callback as long as the page lives.
    CCounterPage* shown = page.get();
    return {std::move(page), [shown] { shown->UpdateDisplay(); }};
}
