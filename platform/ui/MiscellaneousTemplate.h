#pragma once

#include "platform/Export.h"

class CDialogTemplate;

// The controls of the Miscellaneous settings page both relay families show: one framed row of three two-line
// buttons (communications configuration, security mask, user display messages) in the middle of the page. A page
// adds them between its caption and its file-source row.
QUOREL_EXPORT void AddMiscellaneousButtons(CDialogTemplate& t, int nCommConfigButton, int nSecurityMaskButton,
                                           int nMessagesButton);
// The user display messages dialog both families open from that page: its caption and heading, nLines line
// edits with ids from nFirstLineEdit on, each with its "Line n" label, and OK and Cancel.
QUOREL_EXPORT void BuildUserDisplayMessagesTemplate(CDialogTemplate& t, int nFirstLineEdit, int nLines);
