#pragma once

#include "CellSettingsPage.h"
#include "PageCells.h"

namespace vyr
{
class CVyrCounter;

// The "Counters" page of the settings sheet (template 199): the ten operation counters of the sheet's CVyrCounter
// as value cells, each set in place through "Counter Settings". Without a third winding the winding-3 kAmp
// summations are disabled. The history sheet shows the same counters read-only in CVyrHistoryCounterPage.
class CVyrCounterPage : public CCellSettingsPage
{
public:
    // pCounter: the sheet's record (not owned); nCaptionString: the tab's caption (45373 "Counters").
    CVyrCounterPage(CSettingsManager& manager, CVyrCounter* pCounter, int nCaptionString = kCountersCaptionString);
    ~CVyrCounterPage() override;

    bool OnSetActive() override;

    // Shows where the data came from and every counter again. The page serves the settings sheet only, so an open
    // history window, which has its own counters page, never hides its file line.
    void RefreshDisplay() override;

protected:
    void BuildTemplate(CDialogTemplate& t) override;
    bool OnInitDialog() override;
    void StoreModelCode() override;

private:
    CVyrCounter* m_pCounter;
    int m_nCaptionString;
    CPageCells<kCounterCellCount> m_cells{CounterCellRows()};
};

// The counters page's layout, which its settings-sheet and history-sheet forms share.
namespace counter_page
{
// The left column's cells (through faults and the winding-2 summations); the others stand in the right one.
inline constexpr size_t kLeftColumn = 5;
inline constexpr int kLabelWidth = 132;
} // namespace counter_page
} // namespace vyr
