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
