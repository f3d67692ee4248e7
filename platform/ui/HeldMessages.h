#pragma once

#include "platform/Export.h"

#include <functional>
#include <memory>
#include <string>

class QObject;
class QWidget;

// The messages of a monitor poll's tick. The tick runs inside a busy exchange, which holds what the user does
// meanwhile (a click, a window's close box, a menu); a box that opened inside it would block the windows that input
// was meant for, and Qt drops input to a window that a modal box blocks. For the life of the object (on the
// user-interface thread) every box with only an OK button (MessageBox) is held rather than shown, and the code goes
// on as after OK; a question of the tick's own is handed over with Hold. Boxes with a choice are shown at once.
//
// When the object ends, what it holds goes up once the event loop has handled what waited (the input the exchange
// held, and what that input set going, a command's deferred close among them), in the order it was asked for, each
// only while it still applies: fnApplies holds, the window a box was asked over (if any) and the program's main window
// are still shown, no modal window or menu has opened since the tick, and no relay exchange runs. What no longer
// applies is dropped (a question's fnDropped runs): the next tick tells again if the fault remains. fnSettled runs once
// everything held has gone up and been answered or was dropped (at once when nothing was held); nothing runs once
// context is gone.
class QUOREL_EXPORT CHeldMessages
{
public:
    CHeldMessages(QObject& context, std::function<bool()> fnApplies, std::function<void()> fnSettled);
    ~CHeldMessages();
    CHeldMessages(const CHeldMessages&) = delete;
    CHeldMessages& operator=(const CHeldMessages&) = delete;

    // Holds a question of the tick: fnAsk asks it and acts on the answer, fnDropped runs when it no longer applies.
    void Hold(std::function<void()> fnAsk, std::function<void()> fnDropped);

    // Called by MessageBox: holds a box with only an OK button while an object lives on this thread; false when the
    // box is to be shown now.
    static bool HoldBox(const std::string& text, const std::string& caption, unsigned nType, QWidget* parent);

    struct CState;

private:
    std::shared_ptr<CState> m_pState;
    CHeldMessages* m_pOuter;
};
