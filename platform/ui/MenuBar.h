#pragma once

#include "platform/Export.h"
#include "platform/MenuControl.h"
#include "platform/MenuResource.h"

#include <QMenuBar>

#include <vector>

class CCmdTarget;
class QAction;
class QMenu;

// A window's menu bar built from a menu resource. Every item carries its command id; just before a pop-up opens
// the update handlers of its items run through the command target (an item without an update handler is enabled
// exactly when a handler for its command exists), and choosing an item hands its id to the target. A pop-up the
// resource marks grayed opens all the same,
// showing its items' states. The status bar shows an item's prompt: the text before "\n" of the string
// with the item's id.
class QUOREL_EXPORT CMenuBar : public QMenuBar, public IMenuControl
{
public:
    CMenuBar(const CMenuItem& menu, CCmdTarget& target, QWidget* parent = nullptr);

    // The resource the bar was built from.
    const CMenuItem& GetMenuResource() const { return m_resource; }
    // The actions of command nID (a command may sit in several places), in menu order.
    std::vector<QAction*> FindActions(int nID) const;
    QAction* FindAction(int nID) const;
    // The pop-up reached through the texts of its chain of items ({"&Control", "&Breaker"}), or nullptr.
    QMenu* FindPopup(const std::vector<std::string>& path) const;
    // Runs the update handlers of the items of popup, as when it opens.
    void UpdatePopup(QMenu* popup);

    void EnableMenuItem(int nID, bool bEnable) override;
    void CheckMenuItem(int nID, bool bCheck) override;

    // Whether a command chosen from the bar is still being carried out (it may run dialogs of its own).
    bool IsRunningCommand() const { return m_nRunning > 0; }
    // The window put another bar in this one's place: it hides, and is deleted once no command chosen from it
    // is still running, so that a command may replace the menu it was chosen from.
    void Retire();

private:
    void AddItems(QWidget* menu, const CMenuItem& popup);

    void RunCommand(QAction* action, int nID);

    CMenuItem m_resource;
    CCmdTarget& m_target;
    int m_nRunning = 0;
    bool m_bRetired = false;
};
