#pragma once

#include "vyrpad/controls/model/IconTabRules.h"

#include "platform/ui/TabRows.h"

class CPropertySheet;

namespace vyr
{
// The tab row of the VYR settings and history sheets: every tab an icon of the tab row's image list followed by
// its caption; single tabs can be disabled (drawn greyed, never selected by mouse or keyboard, skipped when the
// selection moves); the active page is asked before the selection leaves it; the arrow keys step through the
// enabled tabs with wrap-around. The sheet owns one and attaches it to its tab row once the sheet exists; it sets
// the tabs' images and captions itself (GetTabRows()).
class CVyrIconTabCtrl : public CTabRows::IHook
{
public:
    // Takes over the sheet's tab row; false when the sheet has none.
    bool AttachToSheet(CPropertySheet& sheet);
    CTabRows* GetTabRows() const { return m_pTabs; }

    // False for a tab outside the row, and when the current tab cannot be disabled because no other enabled tab
    // can take over (nothing changes then). Disabling the current tab first selects the next enabled tab (it
    // stays selected when the active page refuses to be left).
    bool EnableTab(int nTab, bool bEnable);
    // False outside the row; *pPosition gets a disabled tab's place in the list of disabled tabs.
    bool IsTabEnabled(int nTab, int* pPosition = nullptr) const;
    // Selects a tab as the user would, the active page asked first; a disabled tab next to the current one
    // gives the next enabled tab in its direction. An index outside the row is ignored.
    void SelectTab(int nTab);
    int FindEnabledTab(int nStart, bool bForward) const;
    // Whether the active page may be left (true when the tab row is not a sheet's).
    bool QueryPageLeave();

    // The tab row's questions.
    int FilterSetCurSel(CTabRows& tabs, int nIndex) override;
    bool OnKey(CTabRows& tabs, int nKey) override;
    // Each tab: its icon (the disabled form on a disabled tab) and its caption on one line, a disabled caption
    // embossed in grey.
    bool DrawItem(CTabRows& tabs, QPainter& painter, int nIndex, const QRect& rect) override;

private:
    // The rules follow the tab row's count of tabs.
    CIconTabRules& Rules() const;

    CPropertySheet* m_pSheet = nullptr;
    CTabRows* m_pTabs = nullptr;
    mutable CIconTabRules m_rules;
};
} // namespace vyr
