#pragma once

#include "platform/ui/PropertyPage.h"

#include <functional>
#include <memory>
#include <string>

class CCounter;
class CQuorelDoc;

// A tab of the History sheet whose page is not part of the program yet: it keeps the tab's place (the tab
// indexes are those of the history data states) and shows nothing. The Operations Records tab.
class CHistoryPlaceholderPage : public CPropertyPage
{
public:
    CHistoryPlaceholderPage(int nIDTemplate, const std::string& caption);

protected:
    void BuildTemplate(CDialogTemplate& t) override;

private:
    std::string m_strTitle;
};

// The page of the Operations Summary tab, showing the History window's counter record, and how it shows the
// record again after an upload.
struct CHistoryCountersPage
{
    std::unique_ptr<CPropertyPage> m_pPage;
    std::function<void()> m_fnUpdateDisplay;
};
// The one place the Operations Summary tab's page is made: the settings sheet's counters page, read-only.
CHistoryCountersPage MakeOperationsSummaryPage(CQuorelDoc& doc, CCounter& counter);
