/*
 * Builds a menu bar from a resource tree and connects it to a command target. AddItems makes the
 * actions recursively and stores each command's id on its action, where the searches and updates
 * read it back. As a pop-up opens, UpdatePopup lets the target set the state of its items; a
 * chosen item goes through RunCommand to the same target. RunCommand and Retire share a count of
 * running commands, which decides when a replaced bar may be deleted.
 */
#include "MenuBar.h"

#include "platform/CmdTarget.h"
#include "platform/CmdUI.h"
#include "platform/ResourceModule.h"

#include <QAction>
#include <QMenu>

namespace
{
constexpr const char* kCommandId = "commandId";

// A menu item during its update: every change reaches the action at once.
class CMenuCmdUI : public CCmdUI
{
public:
    CMenuCmdUI(QAction* action, int nID, IMenuControl* pMenu) : CCmdUI(nID, pMenu), m_pAction(action) {}

    void Enable(bool bOn) override
    {
        CCmdUI::Enable(bOn);
        m_pAction->setEnabled(bOn);
    }
    void SetCheck(int nCheck) override
    {
        CCmdUI::SetCheck(nCheck);
        // Qt ignores setChecked on an action that is not checkable, so this comes first. The
        // action stays checkable afterwards, also when unchecked.
        m_pAction->setCheckable(true);
        m_pAction->setChecked(nCheck != 0);
    }
    void SetText(const std::string& text) override
    {
        CCmdUI::SetText(text);
        m_pAction->setText(QString::fromStdString(text));
    }

private:
    QAction* m_pAction;
};

int CommandId(const QAction* action)
{
    return action->property(kCommandId).toInt();
}

// Walks the menus depth first, so the matches come in menu order. An action that opens a pop-up is
// searched, not matched itself.
void CollectActions(const QWidget* menu, int nID, std::vector<QAction*>& found)
{
    for (QAction* action : menu->actions())
    {
        if (QMenu* popup = action->menu())
            CollectActions(popup, nID, found);
        else if (!action->isSeparator() && CommandId(action) == nID)
            found.push_back(action);
    }
}
} // namespace

// The resource is copied, but the target is held by reference and must outlive the bar.
CMenuBar::CMenuBar(const CMenuItem& menu, CCmdTarget& target, QWidget* parent)
    : QMenuBar(parent), m_resource(menu), m_target(target)
{
    AddItems(this, m_resource);
}

void CMenuBar::AddItems(QWidget* menu, const CMenuItem& popup)
{
    for (const CMenuItem& item : popup.m_items)
    {
        QString text = QString::fromStdString(item.m_strText);
        switch (item.m_eKind)
        {
        case CMenuItem::kSeparator:
        {
            auto* separator = new QAction(menu);
            separator->setSeparator(true);
            menu->addAction(separator);
            break;
        }
        case CMenuItem::kPopup:
        {
            auto* sub = new QMenu(text, menu);
            menu->addAction(sub->menuAction());
            // A pop-up the resource marks grayed still opens: its items show their own state, which their
            // update handlers give as it opens.
            connect(sub, &QMenu::aboutToShow, this, [this, sub] { UpdatePopup(sub); });
            AddItems(sub, item);
            break;
        }
        case CMenuItem::kCommand:
        {
            auto* action = new QAction(text, menu);
            int nID = item.m_nID;
            action->setProperty(kCommandId, nID);
            action->setEnabled(!item.m_bGrayed);
            if (item.m_bChecked)
            {
                action->setCheckable(true);
                action->setChecked(true);
            }
            std::string prompt; // a command without a prompt has an empty status tip
            LoadString(static_cast<unsigned>(nID), prompt);
            // Without a line break find gives npos and the whole prompt is kept; "Open a
            // file\nOpen" gives "Open a file".
            action->setStatusTip(QString::fromStdString(prompt.substr(0, prompt.find('\n'))));
            // The state of a checked item is the update handler's to give, not the click's.
            connect(action, &QAction::triggered, this, [this, action, nID] { RunCommand(action, nID); });
            menu->addAction(action);
            break;
        }
        }
    }
}

// Qt has already toggled a checkable action when it reports the click, so the toggle is taken back
// before the command runs.
void CMenuBar::RunCommand(QAction* action, int nID)
{
    if (action->isCheckable())
        action->setChecked(!action->isChecked());
    // A count, not a flag, because a command may run a dialog's event loop in which another
    // command is chosen: 1, 2, back to 1, then 0. Only the outermost command may release a retired
    // bar.
    ++m_nRunning;
    m_target.OnCmdMsg(nID, CN_COMMAND);
    // The pop-up that chose the item is still on the stack: a retired bar goes once control is back in the loop.
    if (--m_nRunning == 0 && m_bRetired)
        deleteLater();
}

// Called from inside a command, this only marks and hides the bar, and RunCommand deletes it as
// the count returns to 0. Otherwise deletion is scheduled here. A second call does nothing, so it
// is scheduled once.
void CMenuBar::Retire()
{
    if (m_bRetired)
        return;
    m_bRetired = true;
    hide();
    if (m_nRunning == 0)
        deleteLater();
}

std::vector<QAction*> CMenuBar::FindActions(int nID) const
{
    std::vector<QAction*> found;
    CollectActions(this, nID, found);
    return found;
}

QAction* CMenuBar::FindAction(int nID) const
{
    std::vector<QAction*> found = FindActions(nID);
    return found.empty() ? nullptr : found.front();
}

// Texts must match exactly, with their "&" marks, and the first match at each level is taken. An
// empty path gives nullptr.
QMenu* CMenuBar::FindPopup(const std::vector<std::string>& path) const
{
    const QWidget* menu = this;
    QMenu* popup = nullptr;
    for (const std::string& text : path)
    {
        // Cleared at each level, so that a text not found cannot leave the previous level's pop-up
        // as the answer.
        popup = nullptr;
        for (QAction* action : menu->actions())
            if (action->menu() && action->text().toStdString() == text)
            {
                popup = action->menu();
                break;
            }
        if (!popup)
            return nullptr;
        menu = popup;
    }
    return popup;
}

// Updates only the popup's own commands; a nested pop-up is updated when it opens itself.
void CMenuBar::UpdatePopup(QMenu* popup)
{
    for (QAction* action : popup->actions())
    {
        if (action->isSeparator() || action->menu())
            continue;
        CMenuCmdUI cmdUI(action, CommandId(action), this);
        UpdateCmdUI(m_target, cmdUI);
    }
}

// Sets every place the command appears in; an unknown id does nothing. The state is not fixed: the
// update handlers can change it when the pop-up next opens.
void CMenuBar::EnableMenuItem(int nID, bool bEnable)
{
    for (QAction* action : FindActions(nID))
        action->setEnabled(bEnable);
}

void CMenuBar::CheckMenuItem(int nID, bool bCheck)
{
    for (QAction* action : FindActions(nID))
    {
        action->setCheckable(true);
        action->setChecked(bCheck);
    }
}
