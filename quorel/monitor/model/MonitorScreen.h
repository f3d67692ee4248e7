#pragma once

#include <optional>
#include <string>
#include <vector>

// What a monitor window's refresh does to its controls, in order: texts set, controls enabled or disabled,
// shown or hidden, and the caption. The window applies the changes one after another, so a later change to a
// control wins and a control no change names keeps what it showed; tests read the outcome per control.
class CMonitorScreen
{
public:
    enum EKind
    {
        kText,
        kEnable,
        kShow
    };
    struct CChange
    {
        int m_nID;
        EKind m_eKind;
        std::string m_strText; // kText
        bool m_bOn = true;     // kEnable, kShow
    };

    CMonitorScreen& Text(int nID, std::string strText);
    CMonitorScreen& Enable(int nID, bool bEnable = true);
    CMonitorScreen& Show(int nID, bool bShow = true);
    // A value that does not apply to this relay: disabled, showing kWithdrawnText.
    CMonitorScreen& Withdraw(int nID);
    CMonitorScreen& Caption(std::string strCaption);

    const std::vector<CChange>& Changes() const { return m_changes; }
    const std::optional<std::string>& GetCaption() const { return m_caption; }

    // The outcome for one control: its last text, enabled and shown state; nothing when no change names it.
    std::optional<std::string> TextOf(int nID) const;
    std::optional<bool> EnabledOf(int nID) const;
    std::optional<bool> ShownOf(int nID) const;

private:
    std::optional<bool> Last(int nID, EKind eKind) const;

    std::vector<CChange> m_changes;
    std::optional<std::string> m_caption;
};
