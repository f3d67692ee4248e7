#include "MainMenu.h"

#include "quorel/records/FirmwareRules.h"
#include "resources/quorel/Resource.h"

#include "platform/ResourceModule.h"

namespace
{
constexpr const char* kFaultRecorderTitle = "&DFR Data "; // with its trailing blank

// The pop-up of menu with exactly this text, or nullptr.
CMenuItem* FindPopup(CMenuItem& menu, const char* text)
{
    int nPosition = FindSubMenu(menu, text);
    if (nPosition < 0 || !menu.m_items[static_cast<size_t>(nPosition)].IsPopup())
        return nullptr;
    return &menu.m_items[static_cast<size_t>(nPosition)];
}
} // namespace

bool LoadMainMenu(int nMenuId, float fFirmware, CMenuItem& menu)
{
    const CMenuItem* resource = LoadMenu(nMenuId);
    if (!resource)
        return false;
    menu = *resource;
    if (nMenuId == IDR_MAINFRAME && MenuNamesFaultRecorder(fFirmware))
        ApplyFaultRecorderTitles(menu);
    return true;
}

void ApplyFaultRecorderTitles(CMenuItem& menu)
{
    CMenuItem* monitoring = FindPopup(menu, "&Monitoring");
    if (!monitoring)
        return;
    SetMenuCommandText(*monitoring, ID_MONITORING_OSC_ACQUISITION, kFaultRecorderTitle);

    CMenuItem* control = FindPopup(menu, "&Control");
    if (!control)
        return;
    CMenuItem* acquisition = FindPopup(*control, "Oscillographic &Data Acqusition");
    if (!acquisition)
        return;
    acquisition->m_strText = kFaultRecorderTitle;

    CMenuItem* file = FindPopup(menu, "&File");
    if (!file)
        return;
    CMenuItem* exports = FindPopup(*file, "&Export");
    if (!exports)
        return;
    SetMenuCommandText(*exports, ID_FILE_EXPORT_OSCILLOGRAPHICS, "Digital Fault Recorder");
}
