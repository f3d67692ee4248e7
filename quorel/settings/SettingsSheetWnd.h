#pragma once

#include "quorel/frame/QuorelView.h"

class CSettingsSheet;

// The settings sheet as the view hosts it: a window filling the view that holds the sheet. The group pages are
// the Primary (0), Alternate 1 (1) and Alternate 2 (2) pages, whatever their tabs; Copy and Paste move them.
class CSettingsSheetWnd : public CHostedSheet
{
public:
    explicit CSettingsSheetWnd(CQuorelView& view);

    CSettingsSheet& GetSheet() const { return *m_pSheet; }

    // Pages by tab index.
    void SetActivePage(int nPage) override;
    int GetActivePage() const override;
    int GetActiveGroupPage() const override;
    void UpdateTabStates(int bEnable) override;
    void UpdateDisplay() override;

private:
    CSettingsSheet* m_pSheet;
};

// The view's sheet factory.
CHostedSheet* MakeSettingsSheet(CQuorelView& view);
