#include "HistoryCountersPage.h"

#include "quorel/settings/CounterPage.h"

CHistoryCountersPage MakeOperationsSummaryPage(CQuorelDoc& doc, CCounter& counter)
{
    // The settings sheet's counters page in its read-only history form, showing the History window's counters.
    auto page = std::make_unique<CCounterPage>(doc);
    page->m_bHistory = 1;
    page->m_pHistoryCounters = &counter;
    page->SetCaption("Operations Summary");
    CCounterPage* shown = page.get();
    return {std::move(page), [shown] { shown->UpdateDisplay(); },
            [shown](const std::string& path) { return shown->ReadOperationSummary(path); }};
}
