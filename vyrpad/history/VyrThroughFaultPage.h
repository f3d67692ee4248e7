#pragma once

#include "platform/ui/PropertyPage.h"

namespace vyr
{
class CHistoryManager;

// "Through Fault" (dialog 279): one of the sheet's 32 through-fault records at a time with its third-winding part,
// chosen with the spinner beside " n of 32". Showing a record rewrites its date and time texts.
class CVyrThroughFaultPage : public CPropertyPage
{
public:
    explicit CVyrThroughFaultPage(CHistoryManager& manager, int nIndex = 0);

    void ShowRecord();
    // bNow: shows the current record at once; else it shows when the page is next activated.
    void Refresh(bool bNow);
    int GetIndex() const { return m_nIndex; }
    bool StepRecord(int nDelta);

    bool OnSetActive() override;

protected:
    void BuildTemplate(CDialogTemplate& t) override;
    bool OnInitDialog() override;

private:
    CHistoryManager& m_manager;
    int m_nIndex;
};
} // namespace vyr
