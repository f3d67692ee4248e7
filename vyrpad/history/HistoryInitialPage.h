#pragma once

#include "platform/ui/PropertyPage.h"

namespace vyr
{
class CHistoryManager;

// The history sheet's first page, "History" (dialog 185): its boxes tick the record types that Upload, Print,
// Save and Read act on while it is the active page; with nothing ticked those buttons are disabled. Select All
// ticks the five types, Remove All clears them. The boxes show the sheet's selection flags.
class CHistoryInitialPage : public CPropertyPage
{
public:
    explicit CHistoryInitialPage(CHistoryManager& manager);

    // Reads the boxes and tells the sheet whether its buttons are usable (always with bForceEnable).
    void UpdateSelection(bool bForceEnable);

    bool OnSetActive() override;
    bool OnKillActive() override;

protected:
    void BuildTemplate(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* pDX) override;
    bool OnCommand(int nID, int nCode) override;

private:
    void SetAll(bool bSelect);

    CHistoryManager& m_manager;
};
} // namespace vyr
