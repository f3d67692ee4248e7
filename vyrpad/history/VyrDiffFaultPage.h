#pragma once

#include "platform/ui/PropertyPage.h"

namespace vyr
{
class CHistoryManager;

// "Differential Fault Records" (dialog 247): one of the sheet's 32 differential fault records at a time, chosen
// with the spinner beside " n of 32"; "Details..." opens every value of the record (CVyrDiffFaultDlg). Showing a
// record rewrites its date and time texts in the page's forms.
class CVyrDiffFaultPage : public CPropertyPage
{
public:
    explicit CVyrDiffFaultPage(CHistoryManager& manager, int nIndex = 0);

    // Shows the current record.
    void ShowRecord();
    // bNow: shows the current record at once; else it shows when the page is next activated.
    void Refresh(bool bNow);
    int GetIndex() const { return m_nIndex; }
    // One spinner step; false when it would leave the records.
    bool StepRecord(int nDelta);

    bool OnSetActive() override;

protected:
    void BuildTemplate(CDialogTemplate& t) override;
    bool OnInitDialog() override;
    const CCommandMapBase* GetCommandMap() const override;

private:
    void OnDetails();
    void ShowIndexText();

    CHistoryManager& m_manager;
    int m_nIndex;
};
} // namespace vyr
