/*
 * Resolves a port name to a device path: a leading slash passes through, a COM name becomes a
 * number that is tried in the installed map and then in the default scheme.
 */
#include "PortDevice.h"

#include <cctype>

namespace
{
const IPortDeviceMap* g_pPortDeviceMap = nullptr;

constexpr std::string_view kLocalDevicePrefix = "\\\\.\\";
constexpr int kMaxComPort = 256;

// The prefix must be given in upper case, because only the text is converted.
bool StartsWithNoCase(std::string_view text, std::string_view prefix)
{
    if (text.size() < prefix.size())
        return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(text[i])) != prefix[i])
            return false;
    return true;
}

// The n of "COMn" (1 to 256), 0 for any other name.
int ComPortNumber(std::string_view name)
{
    if (name.substr(0, kLocalDevicePrefix.size()) == kLocalDevicePrefix)
        name.remove_prefix(kLocalDevicePrefix.size());
    if (!StartsWithNoCase(name, "COM"))
        return 0;
    name.remove_prefix(3);
    // Three digits at most keep the sum below from overflowing; "COM0" and "COM01" are refused for
    // their leading zero.
    if (name.empty() || name.size() > 3 || name[0] == '0')
        return 0;
    int number = 0;
    for (char c : name)
    {
        if (c < '0' || c > '9')
            return 0;
        number = number * 10 + (c - '0');
    }
    return number <= kMaxComPort ? number : 0;
}
} // namespace

void InstallPortDeviceMap(const IPortDeviceMap* map)
{
    g_pPortDeviceMap = map;
}

std::string PortDevicePath(std::string_view portName)
{
    if (!portName.empty() && portName[0] == '/')
        return std::string(portName);
    const int number = ComPortNumber(portName);
    if (number == 0)
        return {};
    if (g_pPortDeviceMap)
    {
        // An empty or relative answer falls through to the default device.
        std::string device = g_pPortDeviceMap->DeviceForComPort(number);
        if (!device.empty() && device[0] == '/')
            return device;
    }
    // COM numbers start at 1 and ttyS numbers at 0, so COM3 gives /dev/ttyS2.
    return "/dev/ttyS" + std::to_string(number - 1);
}
