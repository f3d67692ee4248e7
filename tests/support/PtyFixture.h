#pragma once

#include "platform/SerialPort.h"
#include "tools/relaysim/RelaySim.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

// Points the runtime folder (XDG_RUNTIME_DIR) at the test process's own (OwnTempFolder.h) again, so that parallel
// test programs do not contend for the protocol's machine-wide lock, also after a test pointed it elsewhere. Call
// before any lock is taken (the fixtures below do).
void UsePrivateLockFolder();

// Opens a line as the program opens a port, with short time-outs: read constantMs + 10 ms a byte, write 1 s +
// 10 ms a byte. Returns the handle, or kInvalidPortHandle.
int OpenTestPort(const std::string& device, unsigned readConstantMs);

// Forgets what the link knew of the line a device leads to, as CPtyFixture::ForgetLine does: a fresh simulated relay's
// line, in step, also when its pseudo-terminal has the number of one an earlier test left out of step. The lock
// folder must be chosen first (UsePrivateLockFolder).
void ForgetLineOf(const std::string& device);

// A simulated relay on a pseudo-terminal and the host's end of the line, opened as the program opens a port.
// Read time-outs are short (constant + multiplier per byte, in ms) so that failure paths end quickly.
class CPtyFixture : public ::testing::Test
{
protected:
    explicit CPtyFixture(ELinkFamily family = ELinkFamily::Kzr, int unitAddress = 1);
    void SetUp() override;
    void TearDown() override;

    // Forgets what the link knew of the line: a line nobody has spoken on, in step. A new pseudo-terminal may have the
    // number of one an earlier test left out of step, and the link would prove it first.
    void ForgetLine();
    // Sets the port's total read time-out constant (ms); the multiplier stays at 10 ms a byte.
    void SetReadTimeout(unsigned constantMs);

    std::unique_ptr<CRelaySim> m_sim;
    int m_hPort = kInvalidPortHandle;

private:
    ELinkFamily m_eFamily;
    int m_nUnitAddress;
};
