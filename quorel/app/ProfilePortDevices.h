#pragma once

#include "quorel/link/PortDevice.h"

// The devices the user named for the port names "COMn", read from the program's profile (section
// ProfileKeys::kPortDeviceSection) each time a port is opened, so an edited profile takes effect at the next
// connection.
class CProfilePortDevices : public IPortDeviceMap
{
public:
    std::string DeviceForComPort(int number) const override;
};
