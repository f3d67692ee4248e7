#pragma once

#include "platform/Export.h"

#include <string>

class QWidget;

// The text of a control as the system reads and writes it (UTF-8): a static's or button's text with its '&'
// mnemonics, an edit box's contents, a group box's title, the edit text of a combo box with an edit box or the
// selected item of a drop-down list. Controls without a text (lists, bars) read as empty.
QUOREL_EXPORT std::string GetControlText(const QWidget* control);
// Sets it; false for a control that has no text to set (a drop-down list, a list box, a bar).
QUOREL_EXPORT bool SetControlText(QWidget* control, const std::string& text);
// Sets a value field's text and makes its tip the same text: a value longer than its field is cut there and read
// whole in the tip.
QUOREL_EXPORT void SetValueFieldText(QWidget* control, const std::string& text);
// Limits what the user may type into an edit box to nChars characters (0: no limit), and with bDigitsOnly to
// digits. Text set by the program is kept whole, as the system's edit boxes keep it.
QUOREL_EXPORT void LimitEditText(QWidget* control, int nChars);
QUOREL_EXPORT void SetEditDigitsOnly(QWidget* control);
// Makes an edit box show a '*' for every character (the ES_PASSWORD style).
QUOREL_EXPORT void SetEditMasked(QWidget* control);
// Makes a static show '&' as it is instead of as a mnemonic (the SS_NOPREFIX style).
QUOREL_EXPORT void SetControlNoPrefix(QWidget* control);
// A text with the system's mnemonic marks as it is shown when there is no mnemonic: "&&" is '&' and a single
// '&' is dropped ("Set &Comm Port" reads "Set Comm Port").
QUOREL_EXPORT std::string StripMnemonics(const std::string& text);
