#pragma once

#include "platform/ui/PropertyPage.h"

namespace vyr
{
// STAND-IN: holds the place of the history sheet's "Operations Summary" tab (template 199) until the counters
// page can serve it in its read-only history form; the page is empty. CHistoryManager::MakeCounterPage makes it
// while no counter page maker is installed (CHistoryManager::SetCounterPageMaker).
class CHistoryCounterStandInPage : public CPropertyPage
{
public:
    CHistoryCounterStandInPage();

protected:
    void BuildTemplate(CDialogTemplate& t) override;
};
} // namespace vyr
