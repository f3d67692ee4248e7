#pragma once

#include "platform/ui/PropertyPage.h"

namespace vyr
{
class CHistoryManager;

// "Harmonic Restraint" (dialog 204): one of the sheet's 32 harmonic restraint records at a time, chosen with the
// spinner beside " n of 32"; "Details..." opens its start and stop values (CVyrRestraintDlg). Showing a record
// rewrites its date and time texts.
class CVyrRestraintPage : public CPropertyPage
{
public:
    explicit CVyrRestraintPage(CHistoryManager& manager, int nIndex = 0);

    void ShowRecord();
    // bNow: shows the current record at once (the spinner text stays); else when the page is next activated.
    void Refresh(bool bNow);
    int GetIndex() const { return m_nIndex; }
    // A spinner position: one below 32 becomes the current record; false for any other.
    bool TakePosition(int nPos);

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
    bool m_bDisplayPending = false;
};
} // namespace vyr
