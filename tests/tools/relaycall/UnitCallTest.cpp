// relaycall's unit identity, clock and control commands.

#include "tests/support/FrameText.h"
#include "tests/tools/relaycall/RelayCallBench.h"
#include "tools/relaysim/UnitDataSets.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace
{
// Every unit identity, clock and control command through relaycall against one simulated relay.
TEST(UnitCallTest, EveryCommandReachesTheRelay)
{
    CRelayCallBench bench(ELinkFamily::Kzr, 0x1F);
    CRelaySim& sim = bench.m_sim;
    std::string error;
    ASSERT_TRUE(bench.Start(&error)) << error;
    // The commands below that change the relay pass this same password, while the reads pass none.
    sim.SetPassword("PW12");
    auto unit = CUnitDataSets::Install(sim);
    // Three different words, so a swap shows in the output of inputs: 0x0102 prints as 258, 0x0304
    // as 772 and 0x0506 as 1286.
    unit->SetContactInputs({0x0102, 0x0304, 0x0506});
    // The top bit is set on purpose: the word is printed as a signed 32-bit number, so 0x80000001
    // must come out as -2147483647.
    CUnitDataSets::SetContactFeedbacks(sim, 0x80000001);

    CRelayCallRun run = bench.Run({"unitinfo"});
    EXPECT_EQ(run.m_nExit, 0);
    EXPECT_EQ(run.m_strOut, "m_nProductId=2\n"
                            "m_szProduct=\"KZR6100/6100X\"\n"
                            "m_szCatalog=\"830R0412-61110\"\n"
                            "m_fCpuVersion=5.4\n"
                            "m_fDspVersion=1.2\n"
                            "m_fFrontPanelVersion=1\n"
                            "m_fRearCommVersion=2\n"
                            "m_dwSerialNumber=123456\n"
                            "m_nVersionFlags=0\n"
                            "result=1\n");

    // m_alDateTime[6] is left out here and must print as 0.
    run = bench.Run({"setclock", "--password", "PW12", "m_alDateTime[0]=13", "m_alDateTime[1]=14", "m_alDateTime[2]=15",
                     "m_alDateTime[3]=16", "m_alDateTime[4]=7", "m_alDateTime[5]=2025"});
    EXPECT_EQ(run.m_nExit, 0);
    EXPECT_EQ(run.m_strOut, "m_alDateTime[0]=13\nm_alDateTime[1]=14\nm_alDateTime[2]=15\nm_alDateTime[3]=16\n"
                            "m_alDateTime[4]=7\nm_alDateTime[5]=2025\nm_alDateTime[6]=0\nresult=1\n");
    // The relay's side holds the year in two digits, so 2025 arrives as 25.
    EXPECT_EQ(unit->Clock(), (CUnitDataSets::CClock{0, 13, 14, 15, 16, 7, 25}));

    // Reads back the clock set above, so it depends on that order; the 25 held by the relay must
    // become 2025 again.
    run = bench.Run({"getclock"});
    EXPECT_EQ(run.m_nExit, 0);
    EXPECT_EQ(run.m_strOut, "m_alDateTime[0]=13\nm_alDateTime[1]=14\nm_alDateTime[2]=15\nm_alDateTime[3]=16\n"
                            "m_alDateTime[4]=7\nm_alDateTime[5]=2025\nm_alDateTime[6]=0\nresult=1\n");

    EXPECT_EQ(bench.Run({"trip", "--password", "PW12"}).m_nExit, 0);
    EXPECT_EQ(bench.Run({"close", "--password", "PW12"}).m_nExit, 0);
    // Only the low 16 bits reach the relay: 0x18001 loses bit 16 and arrives as 0x8001.
    EXPECT_EQ(bench.Run({"energize", "--password", "PW12", "m_dwEnergizeBits=0x18001"}).m_nExit, 0);
    // Each value is cut to its low byte, 0x1FF to 0xFF. The eight actions come before the eight
    // selects, so m_alSelect[7] lands in mask 8 + 7 = 15.
    EXPECT_EQ(bench.Run({"reset", "--password", "PW12", "m_alAction[0]=0x1FF", "m_alSelect[7]=9"}).m_nExit, 0);
    // Taken after all four commands, to check what the relay received and not just relaycall's
    // exit codes.
    const CUnitDataSets::CControl control = unit->Control();
    EXPECT_EQ(control.m_nTrips, 1);
    EXPECT_EQ(control.m_nCloses, 1);
    EXPECT_EQ(control.m_nEnergizeMask, 0x8001);
    EXPECT_THAT(control.m_abResetMasks, ElementsAre(0xFF, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 9));

    run = bench.Run({"inputs"});
    EXPECT_EQ(run.m_nExit, 0);
    EXPECT_EQ(run.m_strOut, "m_InputWord=258\nm_StateWord=772\nm_OutputWord=1286\nm_FeedbackWord=0\nresult=1\n");
    run = bench.Run({"feedbacks"});
    EXPECT_EQ(run.m_nExit, 0);
    EXPECT_EQ(run.m_strOut, "m_InputWord=0\nm_StateWord=0\nm_OutputWord=0\nm_FeedbackWord=-2147483647\nresult=1\n");

    // A password of another length than 4 is refused before anything reaches the line, and not printed.
    sim.ClearLog();
    run = bench.Run({"trip", "--password", "PW1"});
    EXPECT_EQ(run.m_nExit, 2);
    EXPECT_EQ(run.m_strOut, "");
    EXPECT_EQ(run.m_strErr.find("PW1"), std::string::npos) << "the password is not printed";
    EXPECT_EQ(bench.Run({"setclock", "--password", "PW123"}).m_nExit, 2);
    // A value relaycall cannot set: not called at all.
    EXPECT_EQ(bench.Run({"energize", "--password", "PW12", "m_dwEnergizeBits=-1"}).m_nExit, 2);
    // Even the right password is refused here, because inputs takes none.
    EXPECT_EQ(bench.Run({"inputs", "--password", "PW12"}).m_nExit, 2);
    // The log was cleared before the first refused call, so this covers all four of them.
    EXPECT_THAT(sim.Log(), IsEmpty());
    EXPECT_EQ(unit->Control().m_nTrips, 1);
    sim.Stop();
}
} // namespace
