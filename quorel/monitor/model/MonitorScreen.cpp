/*
 * Records the changes a window refresh makes to its controls as one ordered list, and answers what
 * that list leaves each control with. The setters append and return the screen itself so that
 * calls can be chained.
 */
#include "MonitorScreen.h"

#include "MonitorTexts.h"

CMonitorScreen& CMonitorScreen::Text(int nID, std::string strText)
{
    m_changes.push_back({nID, kText, std::move(strText)});
    return *this;
}

CMonitorScreen& CMonitorScreen::Enable(int nID, bool bEnable)
{
    m_changes.push_back({nID, kEnable, {}, bEnable});
    return *this;
}

CMonitorScreen& CMonitorScreen::Show(int nID, bool bShow)
{
    m_changes.push_back({nID, kShow, {}, bShow});
    return *this;
}

CMonitorScreen& CMonitorScreen::Withdraw(int nID)
{
    // This adds two separate changes, so a later Text call replaces the dashes but leaves the
    // control disabled.
    return Enable(nID, false).Text(nID, kWithdrawnText);
}

CMonitorScreen& CMonitorScreen::Caption(std::string strCaption)
{
    m_caption = std::move(strCaption);
    return *this;
}

std::optional<std::string> CMonitorScreen::TextOf(int nID) const
{
    // Searching from the end finds the change that wins; changes of another kind to the same
    // control are passed over.
    for (auto it = m_changes.rbegin(); it != m_changes.rend(); ++it)
        if (it->m_nID == nID && it->m_eKind == kText)
            return it->m_strText;
    return std::nullopt;
}

std::optional<bool> CMonitorScreen::Last(int nID, EKind eKind) const
{
    for (auto it = m_changes.rbegin(); it != m_changes.rend(); ++it)
        if (it->m_nID == nID && it->m_eKind == eKind)
            return it->m_bOn;
    return std::nullopt;
}

std::optional<bool> CMonitorScreen::EnabledOf(int nID) const
{
    return Last(nID, kEnable);
}

std::optional<bool> CMonitorScreen::ShownOf(int nID) const
{
    return Last(nID, kShow);
}
