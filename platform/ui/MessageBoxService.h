#pragma once

#include "UiCodes.h"
#include "platform/Export.h"

#include <string>
#include <vector>

class QWidget;

// Every message box and warning beep of the program and its libraries goes through this one service, so
// that tests can answer a box in advance and read back what was shown. Texts are UTF-8 (the system's texts
// are ASCII).
class QUOREL_EXPORT CMessageBoxService
{
public:
    virtual ~CMessageBoxService();

    // Shows text in a modal box with the buttons, icon and default button of nType (MB_ values). An empty
    // caption means the application's title; no parent (or one no longer
    // shown) means the window the user is working in; the box opens above every window and takes the keys. Returns the
    // ID of the button pressed (IDOK, IDCANCEL, IDYES, ...); Esc and the close box give IDCANCEL when the box has a
    // Cancel button and IDOK when it has only OK, and do nothing on any other box (a Yes/No question is answered
    // only by Yes or No). Without a window system nothing is shown: the text goes to the error output and the
    // default button's ID is returned.
    virtual int Show(const std::string& text, const std::string& caption, unsigned nType, QWidget* parent);
    // The sound that goes with a box of nType's icon (MB_ICONEXCLAMATION for a warning, MB_OK plain).
    virtual void Beep(unsigned nType);

    // The service in force: the Qt one unless a test installed another.
    static CMessageBoxService& Instance();
    // Installs a service (not owned); nullptr puts the Qt one back.
    static void Install(CMessageBoxService* service);
};

// Shows a message box through the service in force; returns the ID of the button pressed. During a monitor poll's
// tick a box with only an OK button goes up after the tick (CHeldMessages) and IDOK is returned at once.
QUOREL_EXPORT int MessageBox(const std::string& text, const std::string& caption = {}, unsigned nType = MB_OK,
                             QWidget* parent = nullptr);
// The caption of a box asked for without one: the program's name. The program names itself here rather than as Qt's
// application display name, which Qt's X11 platform appends to every window's caption (after a dash following
// the dialog's own caption). Empty (the default) gives Qt's application name.
QUOREL_EXPORT void SetProgramCaption(const std::string& caption);
QUOREL_EXPORT std::string ProgramCaption();
// Plays the sound of a box of nType's icon through the service in force.
QUOREL_EXPORT void MessageBeep(unsigned nType = MB_OK);

// The IDs of the buttons of nType's button set, left to right (MB_OK: IDOK; MB_YESNO: IDYES, IDNO; ...). An
// unknown set counts as MB_OK.
QUOREL_EXPORT std::vector<int> MessageBoxButtons(unsigned nType);
// The ID that Enter gives: the button MB_DEFBUTTONn names, the first one when that button does not exist.
QUOREL_EXPORT int MessageBoxDefaultButton(unsigned nType);
