/*
 * Checks, request by request, what three kinds of record transfer ask of a relay and what file
 * text they leave in a string. The tests set fields on a scripted relay to decide which reads
 * succeed, run the transfer, then compare the logged request names in m_calls, in order, with the
 * expected list. Progress and cancelling go through callbacks: a poll that returns true ends the
 * transfer. The load-profile tests share a small harness that ties relay, callbacks and file text
 * together, while the others build their objects in place.
 */
#include "vyrpad/capture/model/VyrCurveTransfer.h"
#include "vyrpad/capture/model/VyrLoadProfileTransfer.h"
#include "vyrpad/capture/model/VyrWaveCaptureRecords.h"

#include "quorel/common/CurveFile.h"

#include "tests/support/ScriptedVyrRecordsRelay.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>

// The curve transfer, the load-profile retrieval and the waveform capture records over a scripted relay.

namespace
{
using namespace vyr;
using testing::ElementsAre;

// Only the off-line message comes back as real words. Other IDs come back as "#" plus the number,
// so a test can tell which message was chosen without depending on its wording, for example
// "#45781" when the capture headers can't be read.
std::string Texts(unsigned nID)
{
    return nID == 45784 ? "Currently Not Online." : "#" + std::to_string(nID);
}

// Fills the fields with different patterns, so a value dropped, swapped or written to the wrong
// column changes the file text. One long column is negative to carry a sign through the file, and
// the tail counts down from 255, which makes "255;254" the start of the first tail line.
CCurveData SampleCurve()
{
    CCurveData curve;
    for (int i = 0; i < CCurveData::kHeaderValues; ++i)
        curve.m_CurveHeader[i] = 0x01020304 * (i + 1);
    for (int n = 0; n < CCurveData::kPoints; ++n)
    {
        curve.m_CurveWord[n] = n;
        curve.m_CurveLongA[n] = -n * 1000;
        curve.m_CurveLongB[n] = n * 7;
    }
    for (int t = 0; t < CCurveData::kTailValues; ++t)
        curve.m_CurveBytes[t] = 255 - t;
    return curve;
}

// --- curve transfer ---

TEST(VyrCurveTransfer, ExportThenImportSendsTheCurveThatWasRead)
{
    CScriptedVyrRecordsRelay relay;
    relay.m_curve = SampleCurve();
    CVyrCurveTransfer transfer(relay);
    std::vector<std::string> shown;
    // Returning false lets the transfer go on. The texts are kept so that both the number of polls
    // and the last message can be checked.
    auto poll = [&shown](const std::string& text)
    {
        shown.push_back(text);
        return false;
    };
    std::string file;
    ASSERT_EQ(transfer.GetCurveFromRelay(2, file, poll), CVyrCurveTransfer::kDone);
    EXPECT_EQ(file, CurveFile::Text(SampleCurve()));
    EXPECT_EQ(shown.back(), "Retrieving the Programmable Curve Data From Unit. 100% Done");
    // One test before the read, one per eight points, one per three-value tail line, the "Done" text.
    EXPECT_EQ(shown.size(), 1u + 7u + 19u + 1u);

    // The curve was read as number 2 and is sent as number 3: the target number and the password
    // come from the call, not from the file. The text made from the sent curve still equals the
    // file, although those two fields were filled in.
    ASSERT_EQ(transfer.SendCurveToRelay(3, file, "AB12", poll), CVyrCurveTransfer::kDone);
    ASSERT_EQ(relay.m_sentCurves.size(), 1u);
    const CCurveData& sent = relay.m_sentCurves[0];
    EXPECT_EQ(sent.m_Password, "AB12");
    EXPECT_EQ(sent.m_CurveNumber, 3);
    EXPECT_EQ(CurveFile::Text(sent), file);
    EXPECT_THAT(relay.m_calls, ElementsAre("GetProgCurveData", "SendProgCurveData"));
}

TEST(VyrCurveTransfer, AFileThatIsNotAWholeCurveIsNeverSent)
{
    const std::string good = CurveFile::Text(SampleCurve());
    const struct
    {
        std::string file;
        CVyrCurveTransfer::EResult result;
        int line;
        const char* message;
    } cases[] = {
        {"100\r\n" + good.substr(7), CVyrCurveTransfer::kWrongType, 1, " This isn't correct file type:"},
        {good.substr(0, good.find("255;254")), CVyrCurveTransfer::kDamaged, 59,
         "The curve file is incomplete or damaged at line 59: nothing was sent."},
        {good.substr(0, 30) + "x" + good.substr(31), CVyrCurveTransfer::kDamaged, 2,
         "The curve file is incomplete or damaged at line 2: nothing was sent."},
    };
    for (const auto& c : cases)
    {
        CScriptedVyrRecordsRelay relay;
        int nLine = 0;
        const auto result = CVyrCurveTransfer(relay).SendCurveToRelay(
            1, c.file, "AB12", [](const std::string&) { return false; }, &nLine);
        EXPECT_EQ(result, c.result) << c.message;
        EXPECT_EQ(nLine, c.line) << c.message;
        EXPECT_TRUE(relay.m_sentCurves.empty()) << c.message;
        // The line number reported through the last argument of the send is passed on here,
        // because the damage message quotes it.
        EXPECT_EQ(CVyrCurveTransfer::ResultText(result, CVyrCurveTransfer::kToRelay, nLine, &Texts), c.message);
    }
}

TEST(VyrCurveTransfer, ReadFailureCancelAndNoConnection)
{
    CScriptedVyrRecordsRelay relay;
    std::string file = "old";
    relay.m_bCurveReads = false;
    // The string starts as "old" to show that a failed read empties it and doesn't leave the
    // previous text behind.
    EXPECT_EQ(CVyrCurveTransfer(relay).GetCurveFromRelay(1, file, [](const std::string&) { return false; }),
              CVyrCurveTransfer::kReadFailed);
    EXPECT_EQ(file, "");

    // A cancel at the second test, after the first eight points: the lines so far stay.
    relay.m_bCurveReads = true;
    int nTests = 0;
    EXPECT_EQ(
        CVyrCurveTransfer(relay).GetCurveFromRelay(1, file, [&nTests](const std::string&) { return ++nTests == 2; }),
        CVyrCurveTransfer::kCancelled);
    EXPECT_EQ(file, CurveFile::Text(CCurveData{}).substr(0, 7 + 9 + 8 * 7));
    EXPECT_EQ(CVyrCurveTransfer::ResultText(CVyrCurveTransfer::kCancelled, CVyrCurveTransfer::kFromRelay, 0, &Texts),
              "Retrieving the Programmable Curve Data stopped");

    relay.m_bConnected = false;
    EXPECT_EQ(CVyrCurveTransfer(relay).GetCurveFromRelay(1, file, [](const std::string&) { return false; }),
              CVyrCurveTransfer::kNotConnected);
    EXPECT_EQ(file, "");
    // Two reads are logged for three attempts: the failed one and the cancelled one. The attempt
    // without a connection ends before any request.
    EXPECT_THAT(relay.m_calls, ElementsAre("GetProgCurveData", "GetProgCurveData"));
}

// --- load profile ---

CScriptedVyrRecordsRelay::CBlock Block(int nLines, int nFirstMinute)
{
    CScriptedVyrRecordsRelay::CBlock block;
    for (int l = 0; l < nLines; ++l)
    {
        // Minutes are simply appended and never carried into the hour, so Block(3, 30) yields
        // times ending in 30, 45 and 60. The expected file holds 0307141560 for that reason.
        block.m_times.push_back("03071415" + std::to_string(nFirstMinute + 15 * l));
        std::vector<int32_t> values;
        // The tens give the column and the units the line: column 3 of the third line is 32. A
        // misplaced value is therefore easy to trace.
        for (int v = 1; v <= 9; ++v)
            values.push_back(v * 10 + l);
        block.m_values.push_back(values);
    }
    return block;
}

// Holds what one retrieval needs and what it leaves behind. Set up the relay and poll before
// calling Run; the lists are appended to, so use a new object for each run.
struct CProfileRun
{
    CScriptedVyrRecordsRelay relay;
    std::vector<std::string> headlines;
    std::vector<std::string> blockTimes;
    std::string file;
    std::function<bool()> poll = [] { return false; };

    CVyrLoadProfileTransfer::EResult Run(bool bLastOnly)
    {
        CVyrLoadProfileTransfer::CEvents events;
        events.m_headline = [this](const std::string& text) { headlines.push_back(text); };
        events.m_firstBlock = [this](const std::string& time) { blockTimes.push_back("first " + time); };
        events.m_nextBlock = [this](const std::string& time) { blockTimes.push_back(time); };
        // Calls the member at each poll instead of copying it, so the function in place when the
        // poll happens is the one that decides.
        events.m_poll = [this] { return poll(); };
        return CVyrLoadProfileTransfer(relay).Run(bLastOnly, file, events);
    }
};

constexpr const char* kProfileHeader = "Load Profile Data Header\r\n\r\nUnit Name :  XFMR-1\r\n\r\n"
                                       " First Data Block Starts on  0307141500\r\n\r\n";

TEST(VyrLoadProfileTransfer, BlocksBecomeRecordLinesAndTheRelayAccumulatesAgain)
{
    CProfileRun run;
    run.relay.m_blocks = {Block(1, 15), Block(3, 30)};
    ASSERT_EQ(run.Run(true), CVyrLoadProfileTransfer::kDone);
    EXPECT_EQ(run.file, std::string(kProfileHeader) + "1,0307141515,10,20,30,40,50,60,70,80,90\r\n"
                                                      "1,0307141530,10,20,30,40,50,60,70,80,90\r\n"
                                                      "1,0307141545,11,21,31,41,51,61,71,81,91\r\n"
                                                      "1,0307141560,12,22,32,42,52,62,72,82,92\r\n");
    EXPECT_EQ(run.relay.m_nHeaderChoice, 1);
    // Two blocks take three GetNextLoadProfile requests, because the last one finds that nothing
    // is left. Accumulation is restarted only after that.
    EXPECT_THAT(run.relay.m_calls, ElementsAre("FreezeLoadProfile", "ReportLoadProfileHead", "GetNextLoadProfile",
                                               "GetNextLoadProfile", "GetNextLoadProfile", "AccumLoadProfile"));
    EXPECT_THAT(run.headlines,
                ElementsAre("Retrieving the Load Profile LAST ", " Data Successfully Transfered to a File"));
    // The first entry is the start time from the header. After it comes one entry per block with
    // the time of its first line, so the three-line block adds only 0307141530.
    EXPECT_THAT(run.blockTimes, ElementsAre("first 0307141500", "0307141515", "0307141530"));
    EXPECT_EQ(run.relay.Holds(), 0);
}

// A refused freeze is answered with an accumulate request. If that is accepted the retrieval
// carries on to the header; if it is refused too, the run ends with kFreezeFailed, yet accumulate
// is still sent once more on the way out.
TEST(VyrLoadProfileTransfer, EveryEndingTellsTheRelayToAccumulate)
{
    const struct
    {
        const char* name;
        std::function<void(CScriptedVyrRecordsRelay&)> script;
        CVyrLoadProfileTransfer::EResult result;
        std::vector<std::string> calls;
        std::string file;
    } cases[] = {
        {"no records",
         [](CScriptedVyrRecordsRelay&) {},
         CVyrLoadProfileTransfer::kDone,
         {"FreezeLoadProfile", "ReportLoadProfileHead", "GetNextLoadProfile", "AccumLoadProfile"},
         kProfileHeader},
        {"freeze refused",
         [](CScriptedVyrRecordsRelay& r) { r.m_nFreeze = 0; },
         CVyrLoadProfileTransfer::kDone,
         {"FreezeLoadProfile", "AccumLoadProfile", "ReportLoadProfileHead", "GetNextLoadProfile", "AccumLoadProfile"},
         kProfileHeader},
        {"freeze and accumulate refused",
         [](CScriptedVyrRecordsRelay& r)
         {
             r.m_nFreeze = 0;
             r.m_nAccum = 0;
         },
         CVyrLoadProfileTransfer::kFreezeFailed,
         {"FreezeLoadProfile", "AccumLoadProfile", "AccumLoadProfile"},
         ""},
        {"header refused",
         [](CScriptedVyrRecordsRelay& r) { r.m_bHeader = false; },
         CVyrLoadProfileTransfer::kHeaderFailed,
         {"FreezeLoadProfile", "ReportLoadProfileHead", "AccumLoadProfile"},
         ""},
        {"second block failed",
         [](CScriptedVyrRecordsRelay& r)
         {
             r.m_blocks = {Block(1, 15), Block(1, 30)};
             // Blocks count from 0, so 1 makes the second read fail. The line from the first block
             // stays in the file.
             r.m_nFailingBlock = 1;
         },
         CVyrLoadProfileTransfer::kBlockFailed,
         {"FreezeLoadProfile", "ReportLoadProfileHead", "GetNextLoadProfile", "GetNextLoadProfile", "AccumLoadProfile"},
         std::string(kProfileHeader) + "1,0307141515,10,20,30,40,50,60,70,80,90\r\n"},
    };
    for (const auto& c : cases)
    {
        CProfileRun run;
        c.script(run.relay);
        EXPECT_EQ(run.Run(false), c.result) << c.name;
        EXPECT_EQ(run.relay.m_calls, c.calls) << c.name;
        EXPECT_EQ(run.file, c.file) << c.name;
    }
    // Without a connection nothing was frozen, so not even the accumulate request is sent.
    CProfileRun offline;
    offline.relay.m_bConnected = false;
    EXPECT_EQ(offline.Run(false), CVyrLoadProfileTransfer::kNotConnected);
    EXPECT_TRUE(offline.relay.m_calls.empty());
    EXPECT_EQ(CVyrLoadProfileTransfer::ResultText(CVyrLoadProfileTransfer::kNotConnected, &Texts),
              "Currently Not Online.");
    EXPECT_FALSE(CVyrLoadProfileTransfer::KeepsFile(CVyrLoadProfileTransfer::kHeaderFailed));
    EXPECT_TRUE(CVyrLoadProfileTransfer::KeepsFile(CVyrLoadProfileTransfer::kCancelled));
}

TEST(VyrLoadProfileTransfer, CancelStopsAfterTheCurrentBlock)
{
    CProfileRun run;
    run.relay.m_blocks = {Block(7, 15), Block(7, 30), Block(7, 45)};
    // Turns true once two blocks are read. The file then has 6 header lines and 2 x 7 record
    // lines, and the third block is never requested.
    run.poll = [&run] { return run.relay.m_nBlocksRead == 2; };
    ASSERT_EQ(run.Run(false), CVyrLoadProfileTransfer::kCancelled);
    EXPECT_EQ(std::count(run.file.begin(), run.file.end(), '\n'), 6 + 14);
    EXPECT_EQ(run.relay.m_calls.back(), "AccumLoadProfile");
    EXPECT_EQ(run.relay.m_nBlocksRead, 2u);
}

// --- waveform capture records ---

TEST(VyrWaveCaptureRecords, ARunningCaptureIsStoppedAroundEachReadAndStartedAgain)
{
    // The start request must follow a failed header read as well, or the relay would be left with
    // its capture stopped.
    for (bool bHeadersRead : {true, false})
    {
        CScriptedVyrRecordsRelay relay;
        relay.m_bRunning = true;
        relay.m_bHeaders = bHeadersRead;
        CVyrWaveCaptureRecords records(relay, &Texts);
        const std::vector<std::string> messages = records.Open();
        EXPECT_THAT(relay.m_calls, ElementsAre("GetVyrWcapStat", "stop", "GetVyrWcapHeaders", "start"));
        EXPECT_TRUE(relay.m_bRunning);
        EXPECT_EQ(records.IsListed(), bHeadersRead);
        EXPECT_EQ(messages, bHeadersRead ? std::vector<std::string>{} : std::vector<std::string>{"#45781"});
    }

    for (bool bRecordRead : {true, false})
    {
        CScriptedVyrRecordsRelay relay;
        relay.m_bRunning = true;
        CVyrWaveCaptureRecords records(relay, &Texts);
        records.Open();
        // Clears what Open logged, so the list below shows the record read alone. It contains no
        // new status request, only the stop and start around the read.
        relay.m_calls.clear();
        relay.m_bRecord = bRecordRead;
        std::string file;
        std::vector<std::string> messages;
        EXPECT_EQ(records.ReadRecord(4, file, messages), bRecordRead);
        EXPECT_THAT(relay.m_calls, ElementsAre("stop", "GetVyrWcapRecord 4", "start"));
        EXPECT_TRUE(relay.m_bRunning);
        EXPECT_EQ(file.empty(), !bRecordRead);
        EXPECT_EQ(messages, bRecordRead ? std::vector<std::string>{} : std::vector<std::string>{"#45786"});
    }
}

TEST(VyrWaveCaptureRecords, TheRecordTypeDecidesTheListAndTheFile)
{
    // Each step up in type halves the records shown and doubles the samples part of the file: 8,
    // 4, 2, 1 records, and 4 lines plus 288, 576, 1152 or 2304. As no capture is running, no stop
    // or start is logged.
    for (const auto& [nType, nShown, nFileLines] : {std::tuple{0, 8, 292}, {1, 4, 580}, {2, 2, 1156}, {3, 1, 2308}})
    {
        CScriptedVyrRecordsRelay relay;
        relay.m_nRecordType = nType;
        CVyrWaveCaptureRecords records(relay, &Texts);
        EXPECT_TRUE(records.Open().empty());
        int shown = 0;
        for (int k = 0; k < CVyrWaveCaptureRecords::kRecords; ++k)
            shown += records.IsRecordShown(k);
        EXPECT_EQ(shown, nShown) << "type " << nType;
        std::string file;
        std::vector<std::string> messages;
        ASSERT_TRUE(records.ReadRecord(0, file, messages));
        EXPECT_EQ(std::count(file.begin(), file.end(), '\n'), nFileLines) << "type " << nType;
        EXPECT_THAT(relay.m_calls, ElementsAre("GetVyrWcapStat", "GetVyrWcapHeaders", "GetVyrWcapRecord 0"));
    }
    CScriptedVyrRecordsRelay relay;
    CVyrWaveCaptureRecords records(relay, &Texts);
    // Before Open a row shows default contents: number 1 and the 1990 date. After Open the row at
    // index 2 shows number 7, so the number comes from the headers read and isn't index plus one.
    EXPECT_EQ(records.RecordText(0),
              std::string(12, ' ') + "1" + std::string(23, ' ') + "01/01/1990" + std::string(22, ' ') + "12:00:00.00");
    records.Open();
    EXPECT_EQ(records.RecordText(2),
              std::string(12, ' ') + "7" + std::string(23, ' ') + "07/16/2003" + std::string(22, ' ') + "15:30:12.34");
    EXPECT_EQ(records.FileName(2), "#457853");
    EXPECT_EQ(records.WasRunning(), 0);
}

// Open gives up before the status request when there is no connection, so the message is its only
// result and the list stays unavailable.
TEST(VyrWaveCaptureRecords, OffLineOnlySaysSo)
{
    CScriptedVyrRecordsRelay relay;
    relay.m_bConnected = false;
    CVyrWaveCaptureRecords records(relay, &Texts);
    EXPECT_THAT(records.Open(), ElementsAre("Currently Not Online."));
    EXPECT_TRUE(relay.m_calls.empty());
    EXPECT_FALSE(records.IsListed());
}
} // namespace
