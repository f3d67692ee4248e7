#pragma once

#include "platform/ui/PropertyPage.h"

#include <functional>
#include <memory>
#include <string>

class CCounter;
class CQuorelDoc;

// The page of the Operations Summary tab, showing the History window's counter record, how it shows the record
// again after an upload, and how it reads an operation summary file into the record (1 when read).
struct CHistoryCountersPage
{
    std::unique_ptr<CPropertyPage> m_pPage;
    std::function<void()> m_fnUpdateDisplay;
    std::function<int(const std::string&)> m_fnReadFile;
};
// The one place the Operations Summary tab's page is made: the settings sheet's counters page, read-only.
CHistoryCountersPage MakeOperationsSummaryPage(CQuorelDoc& doc, CCounter& counter);
