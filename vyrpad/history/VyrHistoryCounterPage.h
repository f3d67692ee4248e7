#pragma once

#include "vyrpad/settings/PageCells.h"

#include "vyrpad/history/HistoryManager.h"

#include "platform/ui/PropertyPage.h"

#include <memory>

namespace vyr
{
class CVyrCounter;
class CVyrRelayState;

// The counters page in its read-only form, the history sheet's "Operations Summary" (template 199): the same ten
// counters and layout as the settings sheet's Counters page, shown but not editable, never with a file line.
// Without a third winding the winding-3 kAmp summations are disabled.
class CVyrHistoryCounterPage : public CPropertyPage
{
public:
    // pCounter: the history sheet's counters (not owned; null shows nothing until SetCounters); nCaptionString: the
    // tab's caption (kOperationsSummaryCaptionString).
    CVyrHistoryCounterPage(CVyrRelayState& state, CVyrCounter* pCounter,
                           int nCaptionString = kOperationsSummaryCaptionString);
    ~CVyrHistoryCounterPage() override;

    // Shows another record (not owned) from now on.
    void SetCounters(CVyrCounter* pCounter);
    // Shows every counter again (after an upload or a file read of the counters).
    void RefreshDisplay();

    bool OnSetActive() override;

protected:
    void BuildTemplate(CDialogTemplate& t) override;
    bool OnInitDialog() override;

private:
    CVyrRelayState& m_state;
    CVyrCounter* m_pCounter;
    int m_nCaptionString;
    CPageCells<kCounterCellCount> m_cells{CounterCellRows()};
};

// The history sheet's counters page over its record, for the sheet's page maker.
std::unique_ptr<CPropertyPage> MakeVyrHistoryCounterPage(CVyrRelayState& state, CVyrCounter* pCounter);
// The Operations Summary page of the history sheet over the sheet's counters and the relay's state, for the maker
// the deliverable hands CHistoryManager::SetCounterPageMaker.
CHistoryCounterPage MakeHistorySheetCounterPage(CHistoryManager& sheet, CVyrRelayState& state);
} // namespace vyr
