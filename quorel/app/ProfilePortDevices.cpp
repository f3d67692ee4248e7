/*
 * Looks up a port's device in the profile; number 3 reads entry "COM3".
 */
#include "ProfilePortDevices.h"

#include "quorel/shell/ProfileKeys.h"

#include "platform/ui/Profile.h"

std::string CProfilePortDevices::DeviceForComPort(int number) const
{
    return CProfile::App().GetProfileString(ProfileKeys::kPortDeviceSection, "COM" + std::to_string(number), "");
}
