#pragma once

#include "Export.h"

#include <string>

class IMenuControl;

// One user-interface item that carries a command id (a menu item, a status pane, a key) while its update
// handler decides its state, just before the menu opens, the key's command runs or the pane is redrawn. The
// kinds of item derive from it and apply every change to the item at once; the base records what the handler
// asked for, which is all a key or a test needs.
class QUOREL_EXPORT CCmdUI
{
public:
    explicit CCmdUI(int nID, IMenuControl* pMenu = nullptr) : m_nID(nID), m_pMenu(pMenu) {}
    virtual ~CCmdUI();

    virtual void Enable(bool bOn = true);
    // 0 no check mark, 1 checked, 2 indeterminate.
    virtual void SetCheck(int nCheck = 1);
    virtual void SetText(const std::string& text);

    bool IsEnabled() const { return m_bEnabled; }
    int GetCheck() const { return m_nCheck; }
    const std::string& GetText() const { return m_strText; }

    const int m_nID;
    IMenuControl* const m_pMenu; // the menu that holds the item when it is a menu item, else nullptr
    bool m_bEnableChanged = false;
    bool m_bCheckChanged = false;
    bool m_bTextChanged = false;

private:
    bool m_bEnabled = true;
    int m_nCheck = 0;
    std::string m_strText;
};
