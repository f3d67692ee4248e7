#pragma once

#include "platform/Export.h"

// The hourglass shown while the program works on the user-interface thread without a progress window. Every wait
// cursor goes through this one service, so that tests can see that it was shown and taken back.
class QUOREL_EXPORT CWaitCursorService
{
public:
    virtual ~CWaitCursorService();

    // Shows the wait cursor over every window of the program; calls nest, each End takes one Begin back.
    virtual void BeginWaitCursor();
    virtual void EndWaitCursor();
    // While a box, a file dialog or a dialog asks the user: the normal cursor, whatever wait cursors are up (a wait
    // cursor begun meanwhile shows until it ends). End puts back the wait cursor of those still up. Calls nest.
    virtual void BeginNormalCursor();
    virtual void EndNormalCursor();

    // The service in force: the Qt one unless a test installed another.
    static CWaitCursorService& Instance();
    // Installs a service (not owned); nullptr puts the Qt one back.
    static void Install(CWaitCursorService* service);
};

// For the life of the object, the windows keep painting while the user-interface thread waits on the relay (a
// serial read or write, a protocol pause, the exchange lock): every 40 ms of waiting the windows repaint and the
// status panes follow (RunIdleUpdates). Input, window closes, timers and deferred deletes stay queued until the
// exchange ends, so that no command, poll or second exchange starts under it and no window it uses goes; nothing
// queued is thrown away. When the outermost object ends, the event loop handles them at its next turn, in their
// order, without waiting for more input (ReleaseHeldEvents). Objects nest. The wait cursor and the progress windows
// of long transfers hold one. What is held is what comes while the exchange waits: a box or a dialog that the
// exchange's code opens to ask the user (a save question, a password) runs an event loop of its own until it is
// answered, which handles input, timers and the deferred deletes that come due in it, as every event loop does.
class QUOREL_EXPORT CBusyExchange
{
public:
    CBusyExchange();
    ~CBusyExchange();
    CBusyExchange(const CBusyExchange&) = delete;
    CBusyExchange& operator=(const CBusyExchange&) = delete;

    // Whether a busy exchange runs on the user-interface thread.
    static bool IsRunning();

private:
    bool m_bPumping = false;
};

// For the life of the object the normal cursor shows, also inside a long exchange's wait cursor: a message box, a
// file dialog and a modal dialog hold one while they wait for the user (MessageBox, ChooseFile, DoModal), and the
// wait cursor comes back once they are answered.
class QUOREL_EXPORT CNormalCursor
{
public:
    CNormalCursor();
    ~CNormalCursor();
    CNormalCursor(const CNormalCursor&) = delete;
    CNormalCursor& operator=(const CNormalCursor&) = delete;
};

// A long exchange without a progress window: the wait cursor shows and the windows keep painting (CBusyExchange)
// for the life of the object.
class QUOREL_EXPORT CWaitCursor
{
public:
    CWaitCursor();
    ~CWaitCursor();
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;

private:
    CBusyExchange m_busy;
};
