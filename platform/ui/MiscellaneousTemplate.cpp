#include "MiscellaneousTemplate.h"

#include "platform/ui/ControlStyles.h"
#include "platform/ui/DialogTemplate.h"

void AddMiscellaneousButtons(CDialogTemplate& t, int nCommConfigButton, int nSecurityMaskButton, int nMessagesButton)
{
    constexpr unsigned kMiscellaneousButtonStyle = BS_PUSHBUTTON | BS_MULTILINE | WS_TABSTOP;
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
