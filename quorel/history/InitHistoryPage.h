#pragma once

#include "platform/ui/PropertyPage.h"

#include <array>

class CHistorySheet;

// The first page of the History sheet, "History" (dialog 185): its boxes tick the kinds that Upload, Save,
// Read and Print handle while it is the active page; with nothing ticked those buttons are disabled. Select All
// ticks the four kinds, Remove All clears them.
class CInitHistoryPage : public CPropertyPage
{
public:
    CInitHistoryPage();

    // Reads the boxes and tells the sheet whether its transfer buttons are usable (always when bForce).
    void UpdateTransferButtons(int bForce);

    // The ticks by kind of history upload (EHistoryUploadKind), as the boxes last showed them.
    std::array<int, 4> m_abKind{};
    bool AnyTicked() const;

    bool OnSetActive() override;
    bool OnKillActive() override;

protected:
    void BuildTemplate(CDialogTemplate& t) override;
    void DoDataExchange(CDataExchange* pDX) override;
    bool OnCommand(int nID, int nCode) override;

private:
    void SetAll(int nValue);
};
