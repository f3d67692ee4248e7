#pragma once

#include "platform/ui/TabRows.h"

#include <cstdint>
#include <vector>

class CPropertySheet;

// The tab bar of the settings and history sheets: a state image before every tab's text (the image index the
// owner gives each tab, from the owner's image list) and tabs that can be disabled. A disabled tab is drawn
// greyed and cannot be chosen by mouse, keyboard or program: the arrow keys wrap round and skip it, a program's
// request for it is refused unless it is a step to a neighbour or a wrap round, when the next enabled tab in that
// direction is chosen. The active page may refuse to be left; the selection then stays.
class CIconTabCtrl : public CTabRows::IHook
{
public:
    CIconTabCtrl() = default;
    ~CIconTabCtrl() override;
    CIconTabCtrl(const CIconTabCtrl&) = delete;
    CIconTabCtrl& operator=(const CIconTabCtrl&) = delete;

    // Takes over the sheet's own tab bar; false when the sheet has none.
    bool InstallInSheet(CPropertySheet& sheet);
    // Takes over a tab bar: its selection requests and keys come here.
    bool SubclassTabCtrl(CTabRows* pTabs);
    CTabRows* GetTabs() const { return m_pTabs; }

    // 0 for an index outside the tabs, and for disabling the selected tab when no other tab is enabled;
    // disabling the selected tab first moves the selection to the next enabled tab on its right (wrapping to
    // tab 0). Otherwise 1.
    int EnableTab(int nIndex, bool bEnable);
    // False for an index outside the tabs. *pPosition receives a disabled tab's place in the disabled list.
    bool IsTabEnabled(int nIndex, int* pPosition = nullptr) const;
    // The next enabled tab from nStart (itself included), wrapping round; -1 when none.
    int NextEnabledTab(int nStart, bool bForward) const;
    // Selects a tab and shows its page, as a click would: nothing for an index outside the tabs, a refused
    // request or an active page that refuses to be left.
    void SetActiveTab(int nIndex);

    // The places of the tabs disabled, in the order they were disabled.
    const std::vector<uint32_t>& GetDisabledTabs() const { return m_adwDisabled; }

    // CTabRows::IHook.
    int FilterSetCurSel(CTabRows& tabs, int nIndex) override;
    bool OnKey(CTabRows& tabs, int nKey) override;

private:
    std::vector<bool> EnabledFlags() const;
    void SelectTab(int nIndex);

    std::vector<uint32_t> m_adwDisabled;
    CTabRows* m_pTabs = nullptr;
    CPropertySheet* m_pSheet = nullptr;
    bool m_bSelecting = false;
};
