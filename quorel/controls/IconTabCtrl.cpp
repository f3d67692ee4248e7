/*
 * Keeps a list of disabled tab indexes and, as the hook of a tab bar, answers the bar's selection
 * requests and arrow keys from it. Requests for a disabled tab go through IconTabRules, which
 * gives the tab to take instead or a negative value for none. SelectTab then makes the change,
 * through the sheet if there is one, so that page and tab move together. A bar must be taken over
 * before tabs can be disabled.
 */
#include "IconTabCtrl.h"

#include "quorel/controls/model/IconTabRules.h"

#include "platform/ui/PropertySheet.h"

#include <QPointer>
#include <Qt>

#include <algorithm>

CIconTabCtrl::~CIconTabCtrl()
{
    // The bar must not keep a hook to an object that is gone.
    if (m_pTabs)
        m_pTabs->SetHook(nullptr);
}

bool CIconTabCtrl::InstallInSheet(CPropertySheet& sheet)
{
    m_pSheet = &sheet;
    return SubclassTabCtrl(sheet.GetTabControl());
}

bool CIconTabCtrl::SubclassTabCtrl(CTabRows* pTabs)
{
    if (!pTabs)
        return false;
    if (pTabs == m_pTabs)
        return true;
    m_pTabs = pTabs;
    m_pTabs->SetHook(this);
    for (uint32_t dwIndex : m_adwDisabled)
        m_pTabs->EnableTab(static_cast<int>(dwIndex), false);
    return true;
}

std::vector<bool> CIconTabCtrl::EnabledFlags() const
{
    std::vector<bool> enabled;
    const int nCount = m_pTabs ? m_pTabs->GetItemCount() : 0;
    for (int i = 0; i < nCount; ++i)
        enabled.push_back(IsTabEnabled(i));
    return enabled;
}

bool CIconTabCtrl::IsTabEnabled(int nIndex, int* pPosition) const
{
    if (!m_pTabs || nIndex < 0 || nIndex >= m_pTabs->GetItemCount())
        return false;
    auto found = std::find(m_adwDisabled.begin(), m_adwDisabled.end(), static_cast<uint32_t>(nIndex));
    if (found == m_adwDisabled.end())
        return true;
    if (pPosition)
        *pPosition = static_cast<int>(found - m_adwDisabled.begin());
    return false;
}

int CIconTabCtrl::NextEnabledTab(int nStart, bool bForward) const
{
    return IconTabRules::NextEnabledTab(EnabledFlags(), nStart, bForward);
}

int CIconTabCtrl::EnableTab(int nIndex, bool bEnable)
{
    if (!m_pTabs || nIndex < 0 || nIndex >= m_pTabs->GetItemCount())
        return 0;
    int nPosition = -1;
    // Past this line the state really changes, so when bEnable is true the tab was disabled and
    // nPosition holds its place in the list.
    if (IsTabEnabled(nIndex, &nPosition) == bEnable)
        return 1;
    if (bEnable)
        m_adwDisabled.erase(m_adwDisabled.begin() + nPosition);
    else
    {
        if (nIndex == m_pTabs->GetCurSel())
        {
            const int nCount = m_pTabs->GetItemCount();
            // The search starts one to the right and wraps: with 4 tabs and tab 3 selected it
            // starts at (3 + 1) % 4 = 0. Coming back to nIndex means that no other tab is enabled.
            const int nNext = NextEnabledTab((nIndex + 1) % nCount, true);
            if (nNext < 0 || nNext == nIndex)
                return 0;
            SetActiveTab(nNext);
            // The active page may have refused to be left; the tab then stays enabled, since a
            // selected tab is not disabled.
            if (m_pTabs->GetCurSel() == nIndex)
                return 0;
        }
        m_adwDisabled.push_back(static_cast<uint32_t>(nIndex));
    }
    m_pTabs->EnableTab(nIndex, bEnable);
    return 1;
}

void CIconTabCtrl::SelectTab(int nIndex)
{
    // The sheet shows the page of the tab; without a sheet the bar's own selection moves.
    m_bSelecting = true;
    if (m_pSheet)
        m_pSheet->SetActivePage(nIndex);
    else
        m_pTabs->SetCurSel(nIndex);
    m_bSelecting = false;
}

void CIconTabCtrl::SetActiveTab(int nIndex)
{
    if (!m_pTabs || nIndex < 0 || nIndex >= m_pTabs->GetItemCount())
        return;
    const int nTarget = IconTabRules::RedirectSelection(EnabledFlags(), m_pTabs->GetCurSel(), nIndex);
    if (nTarget >= 0)
        SelectTab(nTarget);
}

int CIconTabCtrl::FilterSetCurSel(CTabRows& tabs, int nIndex)
{
    if (IsTabEnabled(nIndex))
        return nIndex;
    const int nTarget = IconTabRules::RedirectSelection(EnabledFlags(), tabs.GetCurSel(), nIndex);
    // While SelectTab is running, the answer alone is enough; calling it again from here would
    // start a second page change inside the first.
    if (nTarget < 0 || m_bSelecting || !m_pSheet)
        return nTarget;
    // A request redirected to another tab shows that tab's page too, unless the active page stays.
    SelectTab(nTarget);
    return m_pSheet->GetActiveIndex() == nTarget ? nTarget : -1;
}

bool CIconTabCtrl::OnKey(CTabRows& tabs, int nKey)
{
    const bool bForward = nKey == Qt::Key_Right || nKey == Qt::Key_Down;
    const bool bBackward = nKey == Qt::Key_Left || nKey == Qt::Key_Up;
    if (!bForward && !bBackward)
        return false;
    // SetActiveTab checks the range and handles disabled tabs. The arrow key counts as used even
    // when the selection does not move.
    SetActiveTab(IconTabRules::ArrowTarget(tabs.GetCurSel(), tabs.GetItemCount(), bForward));
    return true;
}
