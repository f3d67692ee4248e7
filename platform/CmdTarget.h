#pragma once

#include "Export.h"

class CCmdUI;
class CCommandMapBase;

// The code of a plain command (a menu item, a key); controls send their own notification codes with their id.
inline constexpr int CN_COMMAND = 0;
// The framework's Exit command: every frame closes on it.
inline constexpr int ID_APP_EXIT = 57665;

// The body of a notification that carries values (a spin step): the control's id, the code, the position and
// the step asked for. A handler that sets m_nResult to non-zero refuses the step.
struct CNotify
{
    int m_nID = 0;
    int m_nCode = 0;
    int m_nPos = 0;
    int m_nDelta = 0;
    int m_nResult = 0;
};

// An object that handles commands by id: a window, the document, the application. Its handlers sit in a
// command map (CommandMap.h), a table of ids and member functions; a class that passes commands on to other
// targets (a frame to its view and document) overrides the four routing functions.
class QUOREL_EXPORT CCmdTarget
{
public:
    virtual ~CCmdTarget();

    // Carries out command nID with notification code nCode; false when no handler takes it.
    virtual bool OnCmdMsg(int nID, int nCode);
    // Runs the update handler of cmdUI's command; false when there is none.
    virtual bool OnUpdateCmdUI(CCmdUI& cmdUI);
    // Whether a handler for command nID with code nCode exists (nothing is run).
    virtual bool HasCmdHandler(int nID, int nCode) const;
    // Hands a notification with values to its handler; false when there is none.
    virtual bool OnNotify(CNotify& notify);

protected:
    // The class's command map, chained to its base class's; nullptr: no handlers.
    virtual const CCommandMapBase* GetCommandMap() const;
};

// The update step of an item, as before a menu opens: its update handler runs; an item without one is enabled
// exactly when a handler for its command exists (when bDisableIfNoHandler), as the system's framework does.
QUOREL_EXPORT void UpdateCmdUI(CCmdTarget& target, CCmdUI& cmdUI, bool bDisableIfNoHandler = true);
// A command as a key gives it: the update step first, then the command only when the item is enabled. True when
// the command ran.
QUOREL_EXPORT bool ExecuteCommand(CCmdTarget& target, int nID);
