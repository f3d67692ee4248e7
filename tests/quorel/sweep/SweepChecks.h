#pragma once

#include "platform/ui/Dialog.h"

#include <string>
#include <vector>

class QWidget;

// The checks of the sweep that need the window itself, shown and laid out. Each fault is one line.

// Every shown, enabled push button, check box and radio button takes a mouse click at its centre itself: the
// click goes in through the window as the window system gives it, and no other control (a group box above
// it, a label over it) may take it. Nothing the controls would do on a click is done: the press and release
// stop at whatever received them.
std::vector<std::string> CheckMouseReach(QWidget& window, const std::vector<CDialog::CControl>& controls);

// No two controls of the dialog mark the same letter with '&' (a static marked SS_NOPREFIX shows '&' as it is),
// except the letters in allowed, which the dialog's template gives twice.
std::vector<std::string> CheckMnemonics(const std::vector<CDialog::CControl>& controls,
                                        const std::string& allowed = {});
