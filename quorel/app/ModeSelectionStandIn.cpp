/*
 * Answers the relay-family selection without loading a plug-in: a selection releases the mode
 * object and shows the main menu, and both catalog builders end with IDCANCEL.
 */
#include "ModeSelectionStandIn.h"

#include "resources/quorel/Resource.h"

#include "quorel/shell/QuorelDoc.h"

#include "platform/ui/MessageBoxService.h"

std::string CModeSelectionStandIn::PlugInMissingText(int nCode)
{
    // Every code above 1 gets the second name, so 2 to 4 must be kept out beforehand, as
    // SetRelayMode does.
    const char* pszFile = nCode <= 1 ? "Vyrpad" : "Lmoxpad";
    return std::string("The relay-family plug-in ") + pszFile + " could not be loaded.";
}

void CModeSelectionStandIn::SetRelayMode(CQuorelDoc& doc, int nCode)
{
    // An unknown code changes nothing: the mode object and menu stay.
    if (nCode < 0 || nCode > 6)
        return;
    doc.ReleaseModeObject();
    if (nCode == 0 || nCode == 1 || nCode == 5 || nCode == 6)
        MessageBox(PlugInMissingText(nCode), {}, MB_ICONEXCLAMATION);
    m_setMainMenu(IDR_MAINFRAME);
}

int CModeSelectionStandIn::RunCatalogBuilder(CQuorelDoc&, int, std::string&)
{
    MessageBox(kBuilderMissingText, {}, MB_ICONEXCLAMATION);
    return IDCANCEL;
}

int CModeSelectionStandIn::CreatePlugInCatalogNumber(CQuorelDoc&, int, CPlugInCatalog&)
{
    return IDCANCEL; // no mode object: SetRelayMode has reported the missing plug-in
}

void CModeSelectionStandIn::OpenPlugInFile(CQuorelDoc& doc, int nRelayMode, const std::string&)
{
    SetRelayMode(doc, nRelayMode);
}
