/*
 * Sets up a simulated relay on a pseudo-terminal for each test and opens the host's end with short
 * time-outs. SetUp chooses the lock folder, starts the relay, opens its terminal and then clears
 * the remembered line state. TearDown undoes this in reverse and prints the logged frames when the
 * test failed.
 */
#include "PtyFixture.h"

#include "protocol/link/LineState.h"
#include "tests/support/OwnTempFolder.h"

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <iostream>
#include <unistd.h>

void UsePrivateLockFolder()
{
    ::setenv("XDG_RUNTIME_DIR", OwnRuntimeFolder().c_str(), 1);
}

CPtyFixture::CPtyFixture(ELinkFamily family, int unitAddress) : m_eFamily(family), m_nUnitAddress(unitAddress) {}

void CPtyFixture::SetUp()
{
    UsePrivateLockFolder();
    m_sim = std::make_unique<CRelaySim>(m_eFamily, m_nUnitAddress);
    std::string error;
    // A failed ASSERT returns from SetUp at once, leaving m_hPort at kInvalidPortHandle.
    ASSERT_TRUE(m_sim->Start(&error)) << error;
    // With a constant of 150, a read of 10 bytes may take 150 + 10 * 10 = 250 ms.
    m_hPort = OpenTestPort(m_sim->SlavePath(), 150);
    ASSERT_NE(m_hPort, kInvalidPortHandle);
    // Comes after the open because the state file's path is found from the port handle.
    ForgetLine();
}

void CPtyFixture::ForgetLine()
{
    if (const std::string path = LineStatePath(m_hPort); !path.empty())
        std::remove(path.c_str());
}

void ForgetLineOf(const std::string& device)
{
    // A descriptor that only names the device: the terminal is not opened, so its relay sees nothing of it.
    const int fd = ::open(device.c_str(), O_PATH | O_CLOEXEC);
    if (fd < 0)
        return;
    if (const std::string path = LineStatePath(fd); !path.empty())
        std::remove(path.c_str());
    ::close(fd);
}

namespace
{
CPortTimeouts TestTimeouts(unsigned readConstantMs)
{
    CPortTimeouts t;
    t.m_nReadTotalConstant = readConstantMs;
    t.m_nReadTotalMultiplier = 10;
    t.m_nWriteTotalConstant = 1000;
    t.m_nWriteTotalMultiplier = 10;
    return t;
}
} // namespace

int OpenTestPort(const std::string& device, unsigned readConstantMs)
{
    int e = 0;
    int handle = PortOpen(device, e);
    if (handle == kInvalidPortHandle)
    {
        ADD_FAILURE() << "cannot open " << device << ": " << PortErrorText(e);
        return handle;
    }
    PortSetTimeouts(handle, TestTimeouts(readConstantMs));
    return handle;
}

void CPtyFixture::SetReadTimeout(unsigned constantMs)
{
    ASSERT_EQ(PortSetTimeouts(m_hPort, TestTimeouts(constantMs)), 0);
}

void CPtyFixture::TearDown()
{
    // GoogleTest calls TearDown even when SetUp failed, so the port and the relay are each checked
    // before use.
    if (m_hPort != kInvalidPortHandle)
        PortClose(m_hPort);
    if (m_sim)
    {
        if (HasFailure())
            std::cerr << "Frames on the line:\n" << m_sim->LogText();
        m_sim->Stop();
    }
}
