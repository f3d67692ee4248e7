#pragma once

#include "platform/Export.h"

class QWidget;

// The program's main window: the owner of floating windows and boxes that are given no parent, and the
// window that a modal progress window disables. The program registers it once it exists; libraries loaded
// into the program see the same one. Not owned; the registration ends by itself when the window is deleted.
QUOREL_EXPORT void SetMainWindow(QWidget* window);
// The registered main window, or nullptr when there is none (a library used without the program, a test).
QUOREL_EXPORT QWidget* GetMainWindow();
// The window a box, a chooser or a dialog given no owner opens over: the window the user works in. That is
// requested when it is on the screen; a requested window that is not on the screen yet (a dialog telling something
// while it opens) or no longer passes to its own owner (its parent's window, else the window it was put over), so
// that a box asked over a dialog that is still opening opens over the window the dialog opens over. Then the
// topmost modal window, else the active window, else the main window; a window that is hidden (closed, closing and
// already gone from the screen, or not put on it yet) or minimised is passed over, so that nothing opens over a
// window the user does not see. nullptr when no window is shown.
QUOREL_EXPORT QWidget* GetOwnerWindow(QWidget* requested = nullptr);

// Puts window (about to be shown, or shown) with the middle of its frame on the middle of owner's frame, kept on
// owner's screen. A maximised owner counts as filling its screen's work area even while the window manager has not
// yet made it that size, so that a dialog opened as the program starts lands in the middle of the maximised window.
// Nothing happens without an owner.
QUOREL_EXPORT void CentreOnOwner(QWidget& window, QWidget* owner);
// Makes the top-level window owned by owner's window: the window manager keeps it above its owner and minimises it
// with it. A window with a parent is owned by its parent's window already.
QUOREL_EXPORT void SetWindowOwner(QWidget& window, QWidget* owner);
// The window that owns window: its parent's window, else the window it was put over, else nullptr.
QUOREL_EXPORT QWidget* GetWindowOwner(const QWidget& window);
