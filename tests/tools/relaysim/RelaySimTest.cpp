// The simulated relay's own behaviour on the line, read frame by frame at the host's end: the reads it answers of
// its own.

#include "protocol/link/DataUnits.h"
#include "protocol/link/FrameCodec.h"
#include "tests/support/ArrivedFrames.h"
#include "tests/support/PtyFixture.h"
#include "tools/relaysim/LogicBlockDataSets.h"
#include "tools/relaysim/PortDataSets.h"

#include <gtest/gtest.h>

namespace
{
using Bytes = CRelaySim::Bytes;

constexpr CRelayCommand kSimTestClock{4, 14};
constexpr CRelayCommand kSimTestMasterTrip{3, 3};
constexpr CRelayCommand kSimTestPort{3, 1};
constexpr int kSimTestClockUnits = 4;
constexpr int kSimTestMasterTripUnits = 5;
constexpr int kSimTestPortUnits = 9;

class RelaySimLineTest : public CPtyFixture
{
protected:
    RelaySimLineTest(ELinkFamily family = ELinkFamily::Kzr, int unitAddress = 1) : CPtyFixture(family, unitAddress) {}

    // Sends a read and takes its reply of units frames, each whole and with its checksum right; nothing more may
    // follow within a frame's time.
    Bytes ReadReply(const CRelayCommand& command, int units)
    {
        EXPECT_TRUE(SendCommandFrames(m_hPort, {command}, m_sim->UnitAddress(), m_sim->Family()));
        const std::vector<CArrivedFrame> frames = ReadArrivedFrames(m_hPort, size_t(units) + 1, 200);
        EXPECT_EQ(frames.size(), size_t(units)) << ArrivedText(frames);
        return ArrivedUnits(frames, 0, size_t(units)).value_or(Bytes{});
    }
};

// Fails when a reply is not a whole reply to command: its echo and its block sum.
void ExpectReplyTo(const CRelayCommand& command, const Bytes& reply)
{
    ASSERT_GE(reply.size(), 6u);
    EXPECT_EQ(reply[1], command.CodeByte());
    EXPECT_TRUE(CheckBlockSum(reply));
}

// ---------------------------------------------------------------------------------------------------------
// The reads every relay answers of its own

class RelaySimDefaultsTest : public RelaySimLineTest
{
protected:
    // A VYR relay at another address than 1, so that the port settings show the address it answers at.
    RelaySimDefaultsTest() : RelaySimLineTest(ELinkFamily::Vyr, 0x2A) {}
};

TEST_F(RelaySimDefaultsTest, ClockMasterTripAndPortReadsAreAnsweredWithEchoAndBlockSum)
{
    const struct
    {
        CRelayCommand m_command;
        int m_nUnits;
    } rows[] = {
        {kSimTestClock, kSimTestClockUnits},
        {kSimTestMasterTrip, kSimTestMasterTripUnits},
        {kSimTestPort, kSimTestPortUnits},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(int(row.m_command.CodeByte()));
        ExpectReplyTo(row.m_command, ReadReply(row.m_command, row.m_nUnits));
    }
    const Bytes port = ReadReply(kSimTestPort, kSimTestPortUnits);
    ASSERT_EQ(port.size(), size_t(kSimTestPortUnits * kUnitSize));
    EXPECT_EQ(GetBE16(&port[3]), 0x2Au) << "the unit address the relay answers at";

    // A unit's data sets answer in their place.
    std::shared_ptr<CLogicBlockDataSets> blocks = CLogicBlockDataSets::Install(*m_sim);
    blocks->SetBlock(kSimTestMasterTrip, {0x12, 0x34, 0x56, 0x78});
    std::shared_ptr<CPortDataSets> ports = CPortDataSets::Install(*m_sim);
    CPortDataSets::CPortBlock block = ports->PortBlock();
    block[2] = 0x33;
    ports->SetPortBlock(block);
    const Bytes masterTrip = ReadReply(kSimTestMasterTrip, kSimTestMasterTripUnits);
    ExpectReplyTo(kSimTestMasterTrip, masterTrip);
    EXPECT_EQ(Bytes(masterTrip.begin() + 3, masterTrip.begin() + 7), (Bytes{0x12, 0x34, 0x56, 0x78}));
    const Bytes portAgain = ReadReply(kSimTestPort, kSimTestPortUnits);
    ExpectReplyTo(kSimTestPort, portAgain);
    EXPECT_EQ(portAgain.at(5), 0x33);
}
} // namespace
