/*
 * Answers each request for a connection dialog with a message naming that dialog and then
 * IDCANCEL. The document is not touched, so callers follow their ordinary cancel path.
 */
#include "ConnectionDialogsStandIn.h"

#include "platform/ui/MessageBoxService.h"

std::string CConnectionDialogsStandIn::NotAvailableText(const std::string& dialogTitle)
{
    return "The \"" + dialogTitle + "\" dialog is not available in this version.";
}

int CConnectionDialogsStandIn::RunCommPortSetup(CQuorelDoc&, int)
{
    MessageBox(NotAvailableText("Comm Port Setup"), {}, MB_ICONEXCLAMATION);
    return IDCANCEL;
}

// The address reference is left unchanged, as the caller expects after a cancel.
int CConnectionDialogsStandIn::RunUnitAddress(CQuorelDoc&, int&)
{
    MessageBox(NotAvailableText("Unit Address"), {}, MB_ICONEXCLAMATION);
    return IDCANCEL;
}

int CConnectionDialogsStandIn::RunModemLocation(CQuorelDoc&)
{
    MessageBox(NotAvailableText("Modem Location"), {}, MB_ICONEXCLAMATION);
    return IDCANCEL;
}
