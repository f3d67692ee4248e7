/*
 * Ties a main window's menu, keys and status panes to command targets and decides whether it may
 * close. The four routing methods ask m_before, then the frame's own map, then m_after, and stop
 * at the first target that answers true. Shortcuts enter this route through ExecuteCommand, and
 * the panes are refreshed against the same frame on show and at idle. A close request arrives in
 * closeEvent, which runs OnClose and accepts the event only if DestroyWindow was called during it.
 */
#include "FrameWnd.h"

#include "DialogMnemonics.h"
#include "IdleUpdate.h"
#include "MenuBar.h"
#include "StatusBar.h"
#include "platform/CmdUI.h"
#include "platform/CommandMap.h"
#include "platform/ResourceModule.h"

#include <QCloseEvent>
#include <QKeySequence>
#include <QLayout>
#include <QShortcut>

CFrameWnd::CFrameWnd(QWidget* parent) : QMainWindow(parent)
{
    // Whatever changes what a pane shows (a command, a connection, a plug-in's window) runs in answer to an event,
    // after which the thread goes idle: the panes are brought up to date then, and nothing wakes the program while
    // nobody uses it.
    CallWhenIdle(*this,
                 [this]
                 {
                     // A hidden frame is skipped; showEvent brings its panes up to date before
                     // they are seen.
                     if (isVisible())
                         UpdateStatusBar();
                 });
    new CDialogMnemonics(*this);
}

CFrameWnd::~CFrameWnd() = default;

bool CFrameWnd::LoadMenu(int nMenuId)
{
    const CMenuItem* menu = ::LoadMenu(nMenuId);
    if (!menu)
        return false;
    SetMenu(*menu);
    return true;
}

void CFrameWnd::SetMenu(const CMenuItem& menu)
{
    // A menu command may change the menu: the bar it was chosen from stays until that command has run. The main
    // window would delete the bar it replaces as soon as any event loop turns (a question the command asks), so
    // it is taken off the window first and retired.
    if (CMenuBar* pOld = m_pMenuBar)
    {
        if (layout()->menuBar() == pOld)
            layout()->setMenuBar(nullptr);
        pOld->Retire();
    }
    m_pMenuBar = new CMenuBar(menu, *this, this);
    setMenuBar(m_pMenuBar);
}

bool CFrameWnd::LoadAccelTable(int nID)
{
    const std::vector<CAccelerator>* table = LoadAccelerators(nID);
    if (!table)
        return false;
    // The old keys go only after the new table was found, so a failed load leaves the present
    // shortcuts working.
    for (QShortcut* shortcut : m_shortcuts)
        delete shortcut;
    m_shortcuts.clear();
    bool bAll = true;
    for (const CAccelerator& accelerator : *table)
    {
        QKeySequence keys(QString::fromStdString(accelerator.m_strKey), QKeySequence::PortableText);
        // One key press per accelerator: "Ctrl+K, Ctrl+C" counts as two and is refused like an
        // unreadable key. The remaining keys are still installed, though the result is then false.
        if (keys.count() != 1 || keys[0].key() == Qt::Key_unknown)
        {
            bAll = false;
            continue;
        }
        auto* shortcut = new QShortcut(keys, this);
        shortcut->setContext(Qt::WindowShortcut);
        int nCommand = accelerator.m_nID;
        connect(shortcut, &QShortcut::activated, this, [this, nCommand] { ExecuteCommand(nCommand); });
        m_shortcuts.push_back(shortcut);
    }
    return bAll;
}

bool CFrameWnd::CreateStatusBar(const int* pIDArray, int nIDCount)
{
    auto* bar = new CStatusBar(this);
    if (!bar->SetIndicators(pIDArray, nIDCount))
    {
        delete bar;
        return false;
    }
    // The member is set only once the indicators were accepted, so a failure leaves any earlier
    // bar in place.
    m_pStatusBar = bar;
    setStatusBar(bar);
    return true;
}

void CFrameWnd::SetCommandRoute(std::vector<CCmdTarget*> before, std::vector<CCmdTarget*> after)
{
    m_before = std::move(before);
    m_after = std::move(after);
}

bool CFrameWnd::OnCmdMsg(int nID, int nCode)
{
    for (CCmdTarget* target : m_before)
        if (target->OnCmdMsg(nID, nCode))
            return true;
    // The qualified call reaches the frame's own handlers; an unqualified one would come back here
    // and recurse without end. The update, handler and notify methods below keep the same order,
    // so that the target that enables a command is also the one that runs it.
    if (CCmdTarget::OnCmdMsg(nID, nCode))
        return true;
    for (CCmdTarget* target : m_after)
        if (target->OnCmdMsg(nID, nCode))
            return true;
    return false;
}

bool CFrameWnd::OnUpdateCmdUI(CCmdUI& cmdUI)
{
    for (CCmdTarget* target : m_before)
        if (target->OnUpdateCmdUI(cmdUI))
            return true;
    if (CCmdTarget::OnUpdateCmdUI(cmdUI))
        return true;
    for (CCmdTarget* target : m_after)
        if (target->OnUpdateCmdUI(cmdUI))
            return true;
    return false;
}

bool CFrameWnd::HasCmdHandler(int nID, int nCode) const
{
    for (CCmdTarget* target : m_before)
        if (target->HasCmdHandler(nID, nCode))
            return true;
    if (CCmdTarget::HasCmdHandler(nID, nCode))
        return true;
    for (CCmdTarget* target : m_after)
        if (target->HasCmdHandler(nID, nCode))
            return true;
    return false;
}

bool CFrameWnd::OnNotify(CNotify& notify)
{
    for (CCmdTarget* target : m_before)
        if (target->OnNotify(notify))
            return true;
    if (CCmdTarget::OnNotify(notify))
        return true;
    for (CCmdTarget* target : m_after)
        if (target->OnNotify(notify))
            return true;
    return false;
}

bool CFrameWnd::ExecuteCommand(int nID)
{
    return ::ExecuteCommand(*this, nID);
}

void CFrameWnd::UpdateStatusBar()
{
    if (m_pStatusBar)
        m_pStatusBar->UpdatePanes(*this);
}

void CFrameWnd::PostClose()
{
    // Posting lets the command that asked for the close, such as Exit from the menu, return before
    // the window goes through closeEvent.
    PostToEventLoop(*this, [this] { close(); });
}

void CFrameWnd::EnableMenuItem(int nID, bool bEnable)
{
    if (m_pMenuBar)
        m_pMenuBar->EnableMenuItem(nID, bEnable);
}

void CFrameWnd::CheckMenuItem(int nID, bool bCheck)
{
    if (m_pMenuBar)
        m_pMenuBar->CheckMenuItem(nID, bCheck);
}

void CFrameWnd::OnClose()
{
    if (CanCloseFrame())
        DestroyWindow();
}

bool CFrameWnd::CanCloseFrame()
{
    return true;
}

void CFrameWnd::OnSize(int, int, int) {}

int CFrameWnd::GetSizeType() const
{
    // Qt can keep the maximized flag on a minimized window, so minimized has to be tested first.
    if (isMinimized())
        return SIZE_MINIMIZED;
    if (isMaximized())
        return SIZE_MAXIMIZED;
    return SIZE_RESTORED;
}

const CCommandMapBase* CFrameWnd::GetCommandMap() const
{
    using Map = CCommandMap<CFrameWnd>;
    // Built on the first call and shared by all frames, so it may hold only member pointers and
    // nothing that belongs to one window.
    static const Map map(CCmdTarget::GetCommandMap(), {
                                                          Map::Command(ID_APP_EXIT, &CFrameWnd::PostClose),
                                                      });
    return &map;
}

void CFrameWnd::closeEvent(QCloseEvent* event)
{
    // Cleared for each attempt, so an earlier yes cannot carry over. An OnClose override that
    // returns without calling DestroyWindow refuses the close.
    m_bCloseAccepted = false;
    OnClose();
    event->setAccepted(m_bCloseAccepted);
}

void CFrameWnd::showEvent(QShowEvent* event)
{
    // The panes' first paint shows their texts, not the strings they were made with.
    UpdateStatusBar();
    QMainWindow::showEvent(event);
}

void CFrameWnd::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    OnSize(GetSizeType(), width(), height());
}

void CFrameWnd::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // A state change need not bring a resize, so it is reported here as well; OnSize may therefore
    // be called twice for one change and must bear repeats.
    if (event->type() == QEvent::WindowStateChange)
        OnSize(GetSizeType(), width(), height());
}
