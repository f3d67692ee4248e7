#include "protocol/link/MessObj.h"
#include "tests/support/FakeTimeService.h"
#include "tests/support/PtyFixture.h"

#include <gtest/gtest.h>

#include <string>

// The stand-alone simulated relay kept every frame it saw: left beside the program for a day it grew to some
// 180 MB. Under the stand-alone program's limits its log and its text between frames stay within a fixed size.
namespace
{
class RelaySimLogTest : public CPtyFixture
{
protected:
    CFakeTimeService m_time;
};

TEST_F(RelaySimLogTest, StandAloneLimitsKeepOnlyTheLatestFramesAndText)
{
    m_sim->SetLogLimits(CRelaySim::kStandAloneLogFrames, CRelaySim::kStandAloneTextBytes);
    m_sim->SetReply({0, 0}, CRelaySim::BuildReply({0, 0}, {}, false));
    CMessObj link(ELinkFamily::Kzr);
    link.SetCommPortHandle(m_hPort);
    link.SetUnitAddress(1);
    constexpr int kExchanges = 300; // 600 frames, far beyond the limit
    for (int i = 0; i < kExchanges; ++i)
    {
        uint8_t reply[3] = {};
        ASSERT_EQ(link.ReadTransaction({0, 0}, reply, false, true), 0) << "exchange " << i;
        ASSERT_LE(m_sim->Log().size(), CRelaySim::kStandAloneLogFrames);
    }
    const std::vector<CRelaySim::CLoggedFrame> log = m_sim->Log();
    ASSERT_EQ(log.size(), CRelaySim::kStandAloneLogFrames);
    EXPECT_FALSE(log.back().m_bFromHost); // the latest reply is the last frame kept
    EXPECT_TRUE(log[log.size() - 2].m_bFromHost);

    // Text between frames (a terminal's lines, noise) is kept only up to its limit, the latest bytes last.
    const std::string noise(3 * CRelaySim::kStandAloneTextBytes, 'n');
    size_t written = 0;
    ASSERT_EQ(PortWrite(m_hPort, noise.data(), noise.size(), written), 0);
    ASSERT_EQ(PortWrite(m_hPort, "end", 3, written), 0);
    ASSERT_TRUE(m_sim->WaitForText(CRelaySim::kStandAloneTextBytes, 2000));
    // The text no longer grows: wait until its last byte has come.
    for (int wait = 0; wait < 100 && m_sim->TextReceived().back() != 'd'; ++wait)
        m_sim->WaitForText(CRelaySim::kStandAloneTextBytes + 1, 20);
    const CRelaySim::Bytes text = m_sim->TextReceived();
    EXPECT_EQ(text.size(), CRelaySim::kStandAloneTextBytes);
    EXPECT_EQ(std::string(text.end() - 3, text.end()), "end");
}

TEST_F(RelaySimLogTest, WithoutLimitsTheTestsSeeEveryFrame)
{
    m_sim->SetReply({0, 0}, CRelaySim::BuildReply({0, 0}, {}, false));
    CMessObj link(ELinkFamily::Kzr);
    link.SetCommPortHandle(m_hPort);
    link.SetUnitAddress(1);
    for (int i = 0; i < 40; ++i)
    {
        uint8_t reply[3] = {};
        ASSERT_EQ(link.ReadTransaction({0, 0}, reply, false, true), 0);
    }
    EXPECT_EQ(m_sim->Log().size(), 80u);
}
} // namespace
