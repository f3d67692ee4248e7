#pragma once

#include "platform/CmdTarget.h"
#include "platform/Export.h"
#include "platform/MenuControl.h"

#include <QMainWindow>

#include <vector>

class CMenuBar;
class CStatusBar;
class QShortcut;
struct CMenuItem;

// The size states a frame reports to OnSize.
enum ESizeType : int
{
    SIZE_RESTORED = 0,
    SIZE_MINIMIZED = 1,
    SIZE_MAXIMIZED = 2,
};

// The base of the program's frame windows: a menu bar built from a menu resource, an accelerator table, a status
// bar whose panes are updated as the window is shown and each time the program goes idle after an event (never by
// a timer: an idle program is not woken), and the routing of commands: a command goes to the targets placed
// before the frame (its view, its document), then to the frame's own handlers, then to the targets after it (the
// application). Enable and check rules run just before a menu opens or a key's command runs, so a disabled
// command is never carried out. Closing asks OnClose, which may refuse.
class QUOREL_EXPORT CFrameWnd : public QMainWindow, public CCmdTarget, public IMenuControl
{
public:
    explicit CFrameWnd(QWidget* parent = nullptr);
    ~CFrameWnd() override;

    // Puts menu resource nMenuId of the current resources on the window; false when there is none.
    bool LoadMenu(int nMenuId);
    void SetMenu(const CMenuItem& menu);
    CMenuBar* GetMenu() const { return m_pMenuBar; }
    // Makes the keys of accelerator table nID carry out their commands while the window is active; false when
    // the table is missing or one of its keys cannot be read.
    bool LoadAccelTable(int nID);
    // Creates the status bar with these indicators (see CStatusBar::SetIndicators).
    bool CreateStatusBar(const int* pIDArray, int nIDCount);
    CStatusBar* GetStatusBar() const { return m_pStatusBar; }

    // The targets asked before the frame's own handlers and after them. Not owned.
    void SetCommandRoute(std::vector<CCmdTarget*> before, std::vector<CCmdTarget*> after);
    bool OnCmdMsg(int nID, int nCode) override;
    bool OnUpdateCmdUI(CCmdUI& cmdUI) override;
    bool HasCmdHandler(int nID, int nCode) const override;
    bool OnNotify(CNotify& notify) override;

    // A command as a key gives it: its rule first; true when it ran.
    bool ExecuteCommand(int nID);
    // Runs the status panes' update handlers (done as the window is shown and whenever the program goes idle).
    void UpdateStatusBar();
    // Asks the window to close once the events already waiting are handled (the system's posted close).
    void PostClose();

    void EnableMenuItem(int nID, bool bEnable) override;
    void CheckMenuItem(int nID, bool bCheck) override;

protected:
    // A close was asked for (close box, Exit, PostClose). The default closes when CanCloseFrame agrees.
    virtual void OnClose();
    // Whether the window may close now (the document's save question); default yes.
    virtual bool CanCloseFrame();
    // The window's size or state changed.
    virtual void OnSize(int nType, int cx, int cy);
    // Called from OnClose: the window closes once OnClose returns.
    void DestroyWindow() { m_bCloseAccepted = true; }
    int GetSizeType() const;

    const CCommandMapBase* GetCommandMap() const override;

    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    CMenuBar* m_pMenuBar = nullptr;
    CStatusBar* m_pStatusBar = nullptr;
    std::vector<QShortcut*> m_shortcuts;
    std::vector<CCmdTarget*> m_before;
    std::vector<CCmdTarget*> m_after;
    bool m_bCloseAccepted = false;
};
