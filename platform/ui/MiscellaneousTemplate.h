#pragma once

#include "platform/Export.h"

class CDialogTemplate;

// The controls of the Miscellaneous settings page both relay families show: one framed row of three two-line
// buttons (communications configuration, security mask, user display messages) in the middle of the page. A page
// adds them between its caption and its file-source row.
QUOREL_EXPORT void AddMiscellaneousButtons(CDialogTemplate& t, int nCommConfigButton, int nSecurityMaskButton,
                                           int nMessagesButton);
