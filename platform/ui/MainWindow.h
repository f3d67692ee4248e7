#pragma once

#include "platform/Export.h"

class QWidget;

// The program's main window: the owner of floating windows and boxes that are given no parent, and the
// window that a modal progress window disables. The program registers it once it exists; libraries loaded
// into the program see the same one. Not owned; the registration ends by itself when the window is deleted.
QUOREL_EXPORT void SetMainWindow(QWidget* window);
// The registered main window, or nullptr when there is none (a library used without the program, a test).
QUOREL_EXPORT QWidget* GetMainWindow();
