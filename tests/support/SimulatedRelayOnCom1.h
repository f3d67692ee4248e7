#pragma once

#include "quorel/link/LinkSlots.h"
#include "quorel/link/PortDevice.h"
#include "quorel/link/ProtocolBinding.h"
#include "quorel/link/SerialLine.h"
#include "tests/support/PtyFixture.h"
#include "tools/relaysim/RelaySim.h"

#include <gtest/gtest.h>

#include <iostream>
#include <string>

// The program's link to a started simulated KZR relay, as going on line leaves it: port COM1 leads to the relay's
// pseudo-terminal and the protocol library sits in the program's link slots. Tests that drive windows against the
// relay hold one; the relay's data sets are installed before Connect.
class CSimulatedRelayOnCom1 : public IPortDeviceMap
{
public:
    std::string DeviceForComPort(int number) const override { return number == 1 ? m_strDevice : std::string(); }

    // Starts the relay (its line in step), names its terminal for COM1 and loads the protocol library.
    testing::AssertionResult Connect(CRelaySim& sim)
    {
        std::string error;
        if (!sim.Start(&error))
            return testing::AssertionFailure() << error;
        m_strDevice = sim.SlavePath();
        ForgetLineOf(m_strDevice);
        InstallPortDeviceMap(this);
        CSharedLibrary* handle = nullptr;
        if (LoadKzrProtocol(handle) != 1)
            return testing::AssertionFailure() << "the protocol library did not load";
        AppLinkSlots().m_hKzrProtocol = handle;
        return testing::AssertionSuccess();
    }
    // Closes the link and frees the library; after a failed test the frames on the line go to the error stream.
    void Disconnect(const CRelaySim* sim)
    {
        CloseRelayLink(false);
        InstallPortDeviceMap(nullptr);
        FreeProtocolLibraries();
        AppLinkSlots() = {};
        if (sim && testing::Test::HasFailure())
            std::cerr << "Frames on the line:\n" << sim->LogText();
    }

private:
    std::string m_strDevice;
};
