#pragma once

#include <string>
#include <string_view>

// Where the program's port names lead. A device path ("/dev/ttyUSB0") is used as it is. A name "COMn", n from
// 1 to 256 (also "\\.\COMn", the form port records and phone books made on another platform hold), leads to
// the device the profile names for it, else to /dev/ttyS(n-1). Any other name leads nowhere.

// The profile's side: the device named for port COMn, as the user configured it.
class IPortDeviceMap
{
public:
    virtual ~IPortDeviceMap() = default;
    // The device path for port number n (1 to 256); empty when the profile names none.
    virtual std::string DeviceForComPort(int number) const = 0;
};

// Installs the profile's map (not owned; it must outlive its use); nullptr removes it.
void InstallPortDeviceMap(const IPortDeviceMap* map);

// The device a port name opens; empty when the name leads nowhere. A profile entry that is not an absolute
// path is not followed (the default device is used instead), so nothing opens relative to the working folder.
std::string PortDevicePath(std::string_view portName);
