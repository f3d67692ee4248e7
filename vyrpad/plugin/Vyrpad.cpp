/*
 * Hands the program the plug-in's mode object after wiring up what the other modules need: the
 * port device map, the settings sheet maker, the history counter page and the history operations.
 * All of it is repeated at each call, so a mode created after an unload gets connected too.
 */
#include "Vyrpad.h"

#include "VyrHistoryConnection.h"
#include "VyrMode.h"

#include "vyrpad/history/VyrHistoryCounterPage.h"
#include "vyrpad/settings/SettingsManager.h"

#include "quorel/link/PortDevice.h"
#include "quorel/shell/ProfileKeys.h"

#include "platform/ui/Profile.h"

namespace
{
// The devices the program's profile names for its COM ports, read at every open as the program reads them.
class CProfilePortDevices : public IPortDeviceMap
{
public:
    std::string DeviceForComPort(int number) const override
    {
        return CProfile::App().GetProfileString(ProfileKeys::kPortDeviceSection, "COM" + std::to_string(number), "");
    }
};
} // namespace

CRelayMode* CreateVYRMode()
{
    // Static because only its address is installed, and the map must outlive this call.
    static const CProfilePortDevices portDevices;
    InstallPortDeviceMap(&portDevices);
    vyr::SetVyrSettingsSheetMaker(vyr::MakeVyrSettingsSheet);
    vyr::CHistoryManager::SetCounterPageMaker(
        [](vyr::CHistoryManager& sheet)
        { return vyr::MakeHistorySheetCounterPage(sheet, vyr::GetVyrMode()->State()); });
    vyr::ConnectVyrHistoryOperations(*vyr::GetVyrMode());
    return vyr::GetVyrMode();
}

void InitVyrpad() {}
