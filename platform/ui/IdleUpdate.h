#pragma once

#include "platform/Export.h"

#include <functional>

class QObject;

// Runs fnUpdate each time the user-interface thread has handled what was waiting and is about to sleep: after every
// input, timer, command or message box, and never while nothing happens. What a window shows of state that commands,
// connections and plug-ins change (the status panes, a timer that has work or none) is brought up to date here
// rather than by a periodic timer, so that an idle program does not wake up. An update that finds nothing changed
// must leave nothing waiting (no posted event, no repaint), or the thread would never sleep. The update ends with
// context.
QUOREL_EXPORT void CallWhenIdle(QObject& context, std::function<void()> fnUpdate);

// Runs every update of CallWhenIdle now. A transfer that handles the waiting events itself between its steps (a
// progress window's pump, a busy exchange's) keeps the thread from ever going idle: it calls this at each pass, so
// that what a step changed (the connection lost, the relay's mode) shows while the transfer runs.
QUOREL_EXPORT void RunIdleUpdates();

// Handles the events that wait, then runs the idle updates: one pass of a transfer's own pump. Without bUserInput,
// input and timers stay queued for later (nothing is thrown away): the windows repaint and nothing else starts.
// With it, the input that earlier passes held is handled too, in the order it came. While a busy exchange runs
// (CBusyExchange), the deferred deletes that come due in a pass (deleteLater) wait for its end as well, so that no
// window the exchange still uses goes in the middle of it (a box the exchange opens runs its own event loop, which
// carries out those due in it; see CBusyExchange).
QUOREL_EXPORT void PumpEvents(bool bUserInput);

// The end of the outermost busy exchange: the thread's event loop handles, at its next turn, what the pumps held
// (input, window closes, timers), in their order and without waiting for new input, and deletes the objects whose
// deferred delete they held once it handles its posted events, whatever else is posted for them then.
QUOREL_EXPORT void ReleaseHeldEvents();

// Runs fn once the thread's event loop turns again (the dialog's that is about to run, the program's), as long as
// context lives. Unlike a queued call, it never runs inside the pump of a busy exchange (CBusyExchange), which
// handles the waiting events but leaves timers waiting: a dialog that reads the relay while it opens is up before
// its deferred work starts. The program's code posts no work of its own otherwise (no queued call, zero-delay
// single shot or posted event; tests/structure/PostedWork.py).
QUOREL_EXPORT void PostToEventLoop(QObject& context, std::function<void()> fn);
