#pragma once

#include "BasePropertyPage.h"
#include "PageCells.h"

#include "vyrpad/controls/SettingListener.h"

namespace vyr
{
class CVyrCounter;

// The "Counters" page of the settings sheet (template 199): the ten operation counters of the sheet's CVyrCounter
// as value cells, each set in place through "Counter Settings". Without a third winding the winding-3 kAmp
// summations are disabled. The history sheet shows the same counters read-only in CVyrHistoryCounterPage.
class CVyrCounterPage : public CBasePropertyPage, public CSettingListener
{
public:
    // pCounter: the sheet's record (not owned); nCaptionString: the tab's caption (45373 "Counters").
    CVyrCounterPage(CSettingsManager& manager, CVyrCounter* pCounter, int nCaptionString = kCountersCaptionString);
    ~CVyrCounterPage() override;

    bool OnSetActive() override;
    // Sends the counters with the relay model code and the password; 1 when the relay took them.
    int DownloadToRelay(const std::string& password, const std::string& newPassword, bool bSinglePage) override;
    // Reads the counters (they change only when the read succeeds) and, for a single page, shows them; 1 when read.
    int UploadFromRelay(bool bSinglePage) override;

    void ShowValue(CSettingValueCell& cell, int nControlId) override;
    // A cell changed: the page is marked modified (21) at once; 0 only clears the flag.
    int SetModified(int nFlag) override;

    // Shows where the data came from (never while the history sheet has the counters) and every counter again.
    void RefreshDisplay();

protected:
    void BuildTemplate(CDialogTemplate& t) override;
    bool OnInitDialog() override;

private:
    CVyrCounter* m_pCounter;
    int m_nCaptionString;
    CPageCells<kCounterCellCount> m_cells{CounterCellRows()};
};

// The counters page's template and the part of its behaviour both sheets share.
namespace counter_page
{
// The left column's cells (through faults and the winding-2 summations); the others stand in the right one.
inline constexpr size_t kLeftColumn = 5;
inline constexpr int kLabelWidth = 132;
} // namespace counter_page
} // namespace vyr
