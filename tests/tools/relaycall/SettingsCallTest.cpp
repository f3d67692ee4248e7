// relaycall's settings group, configuration, alarm, counter and programmable curve commands.

#include "quorel/records/CurveData.h"
#include "tests/tools/relaycall/RelayCallBench.h"
#include "tools/relaycall/CallOptions.h"
#include "tools/relaycall/MemberPrinter.h"
#include "tools/relaycall/SettingsCalls.h"
#include "tools/relaysim/SettingsDataSets.h"
#include "tools/relaysim/VyrBlockDataSets.h"

#include <gmock/gmock.h>

#include <limits>
#include <sstream>

namespace
{
// Values are written by one relaycall run, then looked for both in the simulated relay's own data
// and in the output of a separate read. A mistake made alike in sending and reading would pass the
// second check but not the first.
TEST(SettingsCallTest, SettingsGroupAndConfigurationThroughTheirRecords)
{
    CRelayCallBench bench(ELinkFamily::Kzr);
    CRelaySim& sim = bench.m_sim;
    sim.SetPassword("ABCD");
    ASSERT_TRUE(bench.Start());
    auto settings = CSettingsDataSets::Install(sim);

    // Firmware 1.8: the main block and the 32P-2/32N-2 words (values 120 to 123), committed at 0x0481.
    CRelayCallRun run = bench.Run({"sendsettings", "--password", "ABCD", "m_nGroupId=9", "m_fFirmware=1.8",
                                   "m_szCatalog=830R0412-61110", "m_alValue[1]=60", "m_alValue[121]=3"});
    EXPECT_EQ(run.m_nExit, 0) << run.m_strOut;
    EXPECT_EQ(settings->Block(CSettingsDataSets::GroupBlock(9)).at(1), 60);
    // Value 121 is the second of the words 120 to 123, so it lies 121 - 120 = 1 word past 0x04D1,
    // at 0x04D2.
    EXPECT_EQ(sim.Word(0x04D1 + 1), 3);
    run = bench.Run({"getsettings", "m_nGroupId=9", "m_fFirmware=1.8"});
    EXPECT_EQ(run.m_nExit, 0);
    // The line breaks at both ends make this match a whole line, so that 600 would not pass for
    // 60.
    EXPECT_THAT(run.m_strOut, ::testing::HasSubstr("\nm_alValue[1]=60\n"));
    EXPECT_THAT(run.m_strOut, ::testing::HasSubstr("\nm_alValue[121]=3\n"));
    run = bench.Run({"getsettings", "m_nGroupId=11"});
    EXPECT_EQ(run.m_nExit, 1) << "no such group";

    run = bench.Run({"sendalarm", "m_alAlarm[0]=5"});
    EXPECT_EQ(run.m_nExit, 2) << "no password: refused before anything is sent";
    run = bench.Run({"sendconfig", "--password", "ABCD", "m_szUnitName=BAY 4"});
    EXPECT_EQ(run.m_nExit, 0);
    run = bench.Run({"getconfig"});
    EXPECT_THAT(run.m_strOut, ::testing::HasSubstr("m_szUnitName=\"BAY 4\"\n"));
    // settings goes out of scope before bench, so the relay is stopped while the handle to its
    // data sets is still held.
    sim.Stop();
}

// RefusePassword refuses every write that carries the password: the data writes with the password at their head
// (configuration, VYR configuration and settings groups) as well as the commits. Without it the same writes are
// taken.
TEST(SettingsCallTest, RefusePasswordRefusesEveryWriteThatCarriesThePassword)
{
    const struct
    {
        ELinkFamily m_eFamily;
        // The command must come first: the trace names each row by m_send[0].
        Args m_send;
    } rows[] = {
        {ELinkFamily::Kzr, {"sendconfig", "--password", "ABCD", "m_szUnitName=BAY 4"}},
        {ELinkFamily::Kzr,
         {"sendsettings", "--password", "ABCD", "m_nGroupId=9", "m_fFirmware=1.8", "m_szCatalog=830R0412-61110",
          "m_alValue[1]=60"}},
        {ELinkFamily::Vyr, {"sendvyrconfig", "--password", "ABCD", "m_nRelayType=3"}},
        {ELinkFamily::Vyr, {"sendvyrsettings", "--password", "ABCD", "m_nRelayType=3", "m_nGroup=8"}},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.m_send[0]);
        CRelayCallBench bench(row.m_eFamily);
        CRelaySim& sim = bench.m_sim;
        sim.SetPassword("ABCD");
        ASSERT_TRUE(bench.Start());
        if (row.m_eFamily == ELinkFamily::Kzr)
            CSettingsDataSets::Install(sim);
        else
            CVyrBlockDataSets::Install(sim);
        sim.AddFault({CRelaySim::EFault::RefusePassword, 0, std::numeric_limits<int>::max()});
        CRelayCallRun run = bench.Run(row.m_send);
        // Exit code 1, not 2: the password is well formed, so relaycall accepts the command line
        // and the refusal comes from the relay.
        EXPECT_EQ(run.m_nExit, 1) << "refused under the fault\n" << run.m_strOut;
        sim.ClearFaults();
        // The same arguments go to the same relay again, which leaves the fault as the only
        // difference between the two runs.
        run = bench.Run(row.m_send);
        EXPECT_EQ(run.m_nExit, 0) << "taken without it\n" << run.m_strOut;
        sim.Stop();
    }
}

// The curve record names its password m_Password; --password reaches it as it reaches m_strPassword elsewhere.
CCurveData g_called;
// Takes the place of the library's export. It copies the record, so the test can check the members
// after the call without relying on the caller's object still existing.
int RecordCurve(CCurveData* record)
{
    g_called = *record;
    return 1;
}

TEST(SettingsCallTest, PasswordAndMembersReachTheCurveRecord)
{
    CCallOptions options;
    std::string error;
    ASSERT_TRUE(ParseCallOptions(WithCommon({"sendprogcurvedata", "--password", "WXYZ", "m_CurveNumber=3",
                                             "m_CurveLongB[55]=-9", "m_CurveBytes[68]=255"}),
                                 options, error))
        << error;
    std::ostringstream out;
    CMemberPrinter printer(out);
    // The cast drops the function's type, so the compiler cannot notice if RecordCurve's signature
    // stops matching the one CallCurveData calls through. The 1 expected here is RecordCurve's
    // return value.
    EXPECT_EQ(CallCurveData(reinterpret_cast<void*>(&RecordCurve), options, printer, error), 1) << error;
    EXPECT_EQ(g_called.m_Password, "WXYZ");
    EXPECT_EQ(g_called.m_CurveNumber, 3);
    EXPECT_EQ(g_called.m_CurveLongB[55], -9);
    // 255 is the top of an unsigned byte; a signed one would give -1 here.
    EXPECT_EQ(g_called.m_CurveBytes[68], 255);
    // m_CurveHeader[0] was not given on the command line and is printed as 0.
    EXPECT_THAT(out.str(), ::testing::StartsWith("m_CurveNumber=3\nm_CurveHeader[0]=0\n"));
    EXPECT_THAT(out.str(), ::testing::EndsWith("m_CurveBytes[68]=255\n"));
}
} // namespace
