// relaycall's load-profile, history, waveform capture and fault recorder commands.

#include "tests/tools/relaycall/RelayCallBench.h"
#include "tools/relaysim/DfrDataSets.h"
#include "tools/relaysim/HistoryDataSets.h"
#include "tools/relaysim/WaveCaptureDataSets.h"

#include <gmock/gmock.h>

namespace
{
// Runs relaycall commands one after another against a single simulated relay filled with sample
// records, and compares exit codes and output lines. The password is set before the bench starts,
// and the data sets are installed before the first call. The rows share the relay, so what one
// call changes is still there for the next.
TEST(HistoryCallTest, HistoryAndOscillographyExportsWithTheirArguments)
{
    CRelayCallBench bench(ELinkFamily::Kzr);
    CRelaySim& sim = bench.m_sim;
    sim.SetPassword("ABCD");
    ASSERT_TRUE(bench.Start());
    CHistoryDataSets::Install(sim)->FillSample();
    auto capture = CWaveCaptureDataSets::Install(sim);
    CDfrDataSets::Install(sim)->FillSample();
    // The byte order rows can be worked out by hand: 0x01020304 reversed is 0x04030201, or
    // 67305985, and 0xA1B2 becomes 0xB2A1, or 45729. 0x10000 is one more than 16 bits hold, so it
    // is refused.
    struct CRow
    {
        Args m_args;
        int m_nExit;
        std::vector<const char*> m_out; // lines the output holds
    } rows[] = {
        {{"getfaultsumm", "m_nRecordNumber=99", "m_bFirstRead=1"},
         0,
         {"m_nSequence=3\n", "m_values.m_alCurrent[0]=1200\n"}},
        {{"getoperrec", "m_nRecordNumber=2"}, 0, {"m_nSequence=3\n", "m_szTime=\"09:20:30.40\"\n"}},
        {{"getunrepcount"}, 0, {"m_nFaultRecords=1\nm_nOperationRecords=2\n"}},
        {{"reportloadprofilehead"}, 0, {"m_szUnitName=\"FEEDER 12\"\n"}},
        {{"wcapstartstop", "start=1"}, 0, {"result=1\n"}},
        {{"getdfrwcapconfigheaders", "--password", "ABCD", "m_fFirmware=5.41", "m_status.m_wRecordNumber=2"},
         0,
         {"m_status.m_wRecordsStored=2\n", "m_status.m_wDay=7\n"}},
        {{"getcontrolandrecordstat", "firmware=5.41", "third=1"}, 0, {"status=2\n"}},
        {{"dfrhtonl", "value=0x01020304"}, 0, {"value=67305985\nresult=1\n"}},
        {{"dfrntohs", "value=0xA1B2"}, 0, {"value=45729\n"}},
        // Values an export does not take, or that do not fit, call nothing.
        {{"dfrntohs", "value=0x10000"}, 2, {}},
        {{"wcapstartstop", "--password", "ABCD", "start=1"}, 2, {}},
        {{"getdfrwcapstat", "m_data.m_anSample[0]=40000"}, 2, {}},
        {{"getcontrolandrecordstat", "fourth=1"}, 2, {}},
    };
    for (const CRow& row : rows)
    {
        SCOPED_TRACE(::testing::PrintToString(row.m_args));
        // Cleared for each row, so that the log checked below holds only this call's traffic.
        sim.ClearLog();
        const CRelayCallRun run = bench.Run(row.m_args);
        EXPECT_EQ(run.m_nExit, row.m_nExit) << run.m_strOut;
        for (const char* line : row.m_out)
            EXPECT_THAT(run.m_strOut, ::testing::HasSubstr(line));
        if (row.m_nExit == 2)
        {
            // Exit code 2 must come before anything is sent: the relay has seen no request.
            EXPECT_THAT(sim.Log(), ::testing::IsEmpty());
        }
    }
    // The row with start=1 leaves the capture running; the later wcapstartstop row is refused and
    // must not change that.
    EXPECT_TRUE(capture->Running());
    sim.Stop();
}
} // namespace
