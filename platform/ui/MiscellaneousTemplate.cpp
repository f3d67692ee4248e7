/*
 * Lays out the Miscellaneous button frame and the user display messages dialog on a template the
 * caller supplies, using control ids the caller chooses.
 */
#include "MiscellaneousTemplate.h"

#include "platform/ui/ControlStyles.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/UiCodes.h"

#include <string>

void AddMiscellaneousButtons(CDialogTemplate& t, int nCommConfigButton, int nSecurityMaskButton, int nMessagesButton)
{
    // BS_MULTILINE lets the "\r\n" in the captions break them into two lines.
    constexpr unsigned kMiscellaneousButtonStyle = BS_PUSHBUTTON | BS_MULTILINE | WS_TABSTOP;
    // This stretching row and the one after the frame share the spare height, which keeps the
    // frame in the middle.
    t.Row().Stretch();
    t.BeginFrame();
    t.Row()
        .Space(20)
        .Button(nCommConfigButton, "Set Communications\r\nConfig", kMiscellaneousButtonStyle)
        .Size(90, 28)
        .Space(20)
        .Button(nSecurityMaskButton, "Set Security\r\nMask", kMiscellaneousButtonStyle)
        .Size(90, 28)
        .Space(20)
        .Button(nMessagesButton, "User Display\r\nMessages", kMiscellaneousButtonStyle)
        .Size(90, 28)
        .Space(20);
    t.EndFrame();
    t.Row().Stretch();
}

void BuildUserDisplayMessagesTemplate(CDialogTemplate& t, int nFirstLineEdit, int nLines)
{
    t.Caption("Miscellaneous").DialogSize(205, 136);
    t.Row().Stretch().Text(IDC_STATIC, "User Display Messages", SS_CENTER).Size(120, 10).Stretch();
    for (int n = 1; n <= nLines; ++n)
        t.Row()
            .Space(10)
            .Text(IDC_STATIC, "Line " + std::to_string(n))
            .Size(30, 12)
            .Edit(nFirstLineEdit + n - 1, ES_LEFT | ES_AUTOHSCROLL | WS_TABSTOP)
            .Size(140, 12)
            .Stretch();
    t.Row().Stretch().Button(IDOK, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP).Button(IDCANCEL, "Cancel", WS_TABSTOP);
}
