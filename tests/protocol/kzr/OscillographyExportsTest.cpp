/*
 * Calls the waveform capture and fault recorder exports through pointers bound from the loaded
 * library and lets them talk to a simulated relay. A typical test puts state into m_capture, m_dfr
 * or the relay's memory, calls an export with a record the test owns, and compares the return
 * value, the record and the exchanges the simulator logged. The capture and recorder exports give
 * 1 for success and 0 for failed or refused calls. Faults are queued with AddFault before the call
 * they disturb, and the log or the pauses are cleared before a step whose traffic is counted
 * alone.
 */
#include "LibraryExportFixture.h"

#include "protocol/kzr/OscillographyExports.h"
#include "protocol/link/MessObj.h"
#include "quorel/records/DfrWaveCapture.h"
#include "quorel/records/WaveCapture.h"
#include "quorel/records/WcapDataRecd.h"
#include "tests/support/DfrSampleRecords.h"
#include "tests/support/ui/ScriptedMessageBoxes.h"
#include "tools/relaysim/DfrDataSets.h"
#include "tools/relaysim/WaveCaptureDataSets.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <memory>

using ::testing::AllOf;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::Gt;
using ::testing::IsEmpty;
using ::testing::Le;
using Bytes = CRelaySim::Bytes;

namespace
{
constexpr int kBlockFrames = 43; // units of one waveform record block

// KzrProtocol's waveform capture and fault recorder exports against a simulated relay.
class OscillographyExportTest : public CLibraryExportFixture
{
protected:
    void SetUp() override
    {
        // The base class goes first: the data sets below are installed in m_sim and the exports
        // are bound from m_library, so both must be ready by now.
        CLibraryExportFixture::SetUp();
        m_capture = CWaveCaptureDataSets::Install(*m_sim);
        m_dfr = CDfrDataSets::Install(*m_sim);
        m_pGetWcapSet = BIND_EXPORT(m_library, GetWcapSet);
        m_pSendWcapSet = BIND_EXPORT(m_library, SendWcapSet);
        m_pGetWcapStat = BIND_EXPORT(m_library, GetWcapStat);
        m_pWcapStartStop = BIND_EXPORT(m_library, WcapStartStop);
        m_pGetWcapHeaders = BIND_EXPORT(m_library, GetWcapHeaders);
        m_pGetWcapRecord = BIND_EXPORT(m_library, GetWcapRecord);
        m_pGetDfrWcapStat = BIND_EXPORT(m_library, GetDfrWcapStat);
        m_pGetDfrWcapStatInStruct = BIND_EXPORT(m_library, GetDfrWcapStatInStruct);
        m_pSendDfrWCWcapStat = BIND_EXPORT(m_library, SendDfrWCWcapStat);
        m_pDfrWcapStartStop = BIND_EXPORT(m_library, DfrWcapStartStop);
        m_pDfrWcapStartStopWOPasswd = BIND_EXPORT(m_library, DfrWcapStartStopWOPasswd);
        m_pGetDfrWcapConfig = BIND_EXPORT(m_library, GetDfrWcapConfig);
        m_pGetDfrWcapConfigHeaders = BIND_EXPORT(m_library, GetDfrWcapConfigHeaders);
        m_pGetDfrWcapQcyDataPoints = BIND_EXPORT(m_library, GetDfrWcapQcyDataPoints);
        m_pGetControlAndRecordStat = BIND_EXPORT(m_library, GetControlAndRecordStat);
        // Stops at a failure recorded while binding. A fatal failure in SetUp makes GoogleTest
        // skip the test body, which calls these pointers without checking them.
        ASSERT_FALSE(HasFailure());
    }

    // Record k's header in the relay and in the caller's header record.
    void StoreHeader(int record, uint8_t recordType)
    {
        // The record type decides how many blocks an upload has: the tests below get 256 blocks
        // for type 3 and 32 for type 0. GetWcapRecord is handed the caller's header record, so the
        // header must be read into m_headers before the record is asked for.
        CWaveCaptureDataSets::CHeader header;
        header.m_nRecordType = recordType;
        m_capture->SetHeader(record, header);
        ASSERT_EQ(m_pGetWcapHeaders(&m_headers), 1);
        // Forgets the header read, so that the tests count only the steps and pauses of the upload
        // itself.
        m_sim->ClearLog();
        m_time.ClearPauses();
    }

    // The function-14 steps of the log: "14-5", "14-6", ...
    std::vector<std::string> CaptureSteps() const
    {
        std::vector<std::string> steps = Steps(*m_sim);
        // rfind with position 0 gives 0 when the string starts with "14-" and npos otherwise.
        // Taken as a condition, npos is true and 0 is false, so the steps of other functions,
        // proof reads among them, are removed and the capture steps stay.
        steps.erase(std::remove_if(steps.begin(), steps.end(), [](const std::string& s) { return s.rfind("14-", 0); }),
                    steps.end());
        return steps;
    }

    // The expected values depend on record, block and index together, so a block stored in the
    // wrong place or taken from another record is noticed. A failed ASSERT leaves only this
    // helper, and the calling test goes on.
    static void ExpectBlock(const CWcapDataRecd& data, int record, int block)
    {
        for (int i = 0; i < CWcapDataRecd::kSamplesPerBlock; ++i)
            ASSERT_EQ(data.m_adwSample[block * CWcapDataRecd::kSamplesPerBlock + i],
                      CWaveCaptureDataSets::Sample(record, block, i))
                << "block " << block << " sample " << i;
        // The block values are indexed the other way round from the samples: the value comes first
        // and the block second, while the samples lie block after block in one flat array.
        for (int i = 0; i < CWcapDataRecd::kBlockValues; ++i)
            ASSERT_EQ(data.m_aadwBlockValue[i][block], CWaveCaptureDataSets::BlockValue(record, block, i))
                << "block " << block << " value " << i;
    }

    // A record that passes the password rule of exactly four characters. The firmware matters to
    // the record reads, which pick their relay command by it, so tests of that choice pass their
    // own.
    CDfrWaveCapture DfrRecord(float firmware = 5.41f)
    {
        CDfrWaveCapture record;
        record.Initialize();
        record.m_strPassword = "ABCD";
        record.m_fFirmware = firmware;
        return record;
    }

    // Collects the texts of the message boxes the exports raise. The texts add up over a test, so
    // later expectations repeat the earlier ones.
    CScriptedMessageBoxes m_boxes;
    // The pointer types come from the declarations in the export header, so a changed signature
    // there changes the calls here at compile time.
    decltype(&GetWcapSet) m_pGetWcapSet = nullptr;
    decltype(&SendWcapSet) m_pSendWcapSet = nullptr;
    decltype(&GetWcapStat) m_pGetWcapStat = nullptr;
    decltype(&WcapStartStop) m_pWcapStartStop = nullptr;
    decltype(&GetWcapHeaders) m_pGetWcapHeaders = nullptr;
    decltype(&GetWcapRecord) m_pGetWcapRecord = nullptr;
    decltype(&GetDfrWcapStat) m_pGetDfrWcapStat = nullptr;
    decltype(&GetDfrWcapStatInStruct) m_pGetDfrWcapStatInStruct = nullptr;
    decltype(&SendDfrWCWcapStat) m_pSendDfrWCWcapStat = nullptr;
    decltype(&DfrWcapStartStop) m_pDfrWcapStartStop = nullptr;
    decltype(&DfrWcapStartStopWOPasswd) m_pDfrWcapStartStopWOPasswd = nullptr;
    decltype(&GetDfrWcapConfig) m_pGetDfrWcapConfig = nullptr;
    decltype(&GetDfrWcapConfigHeaders) m_pGetDfrWcapConfigHeaders = nullptr;
    decltype(&GetDfrWcapQcyDataPoints) m_pGetDfrWcapQcyDataPoints = nullptr;
    decltype(&GetControlAndRecordStat) m_pGetControlAndRecordStat = nullptr;
    std::shared_ptr<CWaveCaptureDataSets> m_capture;
    std::shared_ptr<CDfrDataSets> m_dfr;
    // Filled by StoreHeader and passed to GetWcapRecord. Tests of refused calls use it as
    // constructed.
    CWaveCapture m_headers;
};

// ---------------------------------------------------------------------------------------------------------
// Waveform capture

TEST_F(OscillographyExportTest, SettingsReadAndWrittenAroundARunningCapture)
{
    // Changing or reading the settings of a running capture takes four commands: 8 reads the
    // status, 3 stops the capture, 1 reads or 0 writes the settings, and 2 starts it again. The
    // test follows the command list over the whole sequence, so each expectation contains the
    // earlier ones as well.
    CWaveCaptureDataSets::CSettings settings;
    settings.m_strIdentification = "KZR6100 TEST123";
    settings.m_nMaskA = 0x81;
    settings.m_nMaskB = 0x42;
    settings.m_nMaskC = 0x27;
    settings.m_nTriggerPosition = 200;
    settings.m_nMode = 0xC3;
    m_capture->SetSettings(settings);
    m_capture->SetRunning(true);

    CWaveCapture record;
    record.Initialize();
    ASSERT_EQ(m_pGetWcapSet(&record), 1);
    EXPECT_STREQ(record.m_szIdentification, "KZR6100 TEST123");
    EXPECT_EQ(+record.m_dwTriggerMaskA, 0x81u);
    EXPECT_EQ(+record.m_dwTriggerMaskB, 0x42u);
    EXPECT_EQ(+record.m_dwTriggerMaskC, 0x27u);
    EXPECT_EQ(+record.m_nTriggerPosition, 200);
    EXPECT_EQ(+record.m_dwMode, 0xC3u);
    EXPECT_THAT(m_capture->Commands(), ElementsAre(8, 3, 1, 2));
    EXPECT_TRUE(m_capture->Running());

    // Only mask A, the trigger position and the mode are changed. Masks B and C keep what the read
    // brought, and the write below must carry them back as 0x42 and 0x27.
    record.m_strPassword = "ABCD";
    record.m_dwTriggerMaskA = 0x10;
    record.m_nTriggerPosition = 31;
    record.m_dwMode = 0x40;
    ASSERT_EQ(m_pSendWcapSet(&record), 1);
    EXPECT_THAT(m_capture->Commands(), ElementsAre(8, 3, 1, 2, 8, 3, 0, 2));
    // The password leads the block, followed by 0x00 and 0xE0, which holds function 14 in its high
    // half and sub-function 0 in its low half. Then come masks A, B and C, and further on the
    // position 31 and the mode 0x40.
    EXPECT_EQ(m_sim->LastWrite({14, 0}),
              WithSum({'A', 'B', 'C', 'D', 0x00, 0xE0, 0x10, 0x42, 0x27, 0x00, 31, 0x40, 0x00}));

    // With the capture stopped, the status read 8 is followed directly by the write 0 or the read
    // 1. Neither a stop nor a start is sent, since a start would set going a capture the user had
    // stopped.
    m_capture->SetRunning(false);
    ASSERT_EQ(m_pSendWcapSet(&record), 1);
    ASSERT_EQ(m_pGetWcapSet(&record), 1);
    EXPECT_THAT(m_capture->Commands(), ElementsAre(8, 3, 1, 2, 8, 3, 0, 2, 8, 0, 8, 1)) << "a stopped capture stays";
    EXPECT_FALSE(m_capture->Running());

    m_sim->ClearLog();
    // One length below four, one above and the empty string: each is refused before the status
    // read, so the log stays empty.
    for (const char* password : {"", "ABC", "ABCDE"})
    {
        record.m_strPassword = password;
        EXPECT_EQ(m_pSendWcapSet(&record), 0);
    }
    EXPECT_THAT(m_sim->Log(), IsEmpty());
}

TEST_F(OscillographyExportTest, StatusHeadersStartAndStop)
{
    CWaveCaptureDataSets::CSettings settings;
    settings.m_nMode = 0x41;
    m_capture->SetSettings(settings);
    m_capture->SetRemainingRecords(3);
    // Any non-zero argument starts the capture, as 7 does here, and 0 stops it. The step list
    // below shows them as 14-2 and 14-3, with the status read 14-8 between.
    ASSERT_EQ(m_pWcapStartStop(7), 1);
    EXPECT_TRUE(m_capture->Running());

    CWaveCapture record;
    ASSERT_EQ(m_pGetWcapStat(&record), 1);
    EXPECT_EQ(+record.m_dwMode, 0x41u);
    EXPECT_EQ(+record.m_nRemainingRecords, 3);
    EXPECT_EQ(record.m_nCaptureStatus & CWaveCapture::kCaptureRunning, 1);

    ASSERT_EQ(m_pWcapStartStop(0), 1);
    EXPECT_FALSE(m_capture->Running());
    EXPECT_THAT(Steps(*m_sim), ElementsAre("14-2", "14-8", "14-3"));

    CWaveCaptureDataSets::CHeader header;
    header.m_nTriggerPosition = 12;
    // The relay sends a two-digit year. 2000 is added to it, so 79 becomes 2079 and not 1979.
    header.m_nYear = 79;
    header.m_nMonth = 11;
    header.m_nDay = 30;
    // The time is in the low 24 bits: 0x38CEFC is 3723004 ms, which is 3600000 + 120000 + 3000 +
    // 4. The expected text shows that the 0x80 in the first byte does not count towards it.
    header.m_abTime = {0x80, 0x38, 0xCE, 0xFC}; // 01:02:03.004 in milliseconds
    header.m_nWord = 0x0102;
    header.m_nRecordType = 2;
    m_capture->SetHeader(7, header);
    ASSERT_EQ(m_pGetWcapHeaders(&record), 1);
    EXPECT_EQ(record.m_anHeaderTriggerPosition[7], 12);
    EXPECT_STREQ(record.m_aszHeaderDate[7], "11/30/2079");
    EXPECT_STREQ(record.m_aszHeaderTime[7], "01:02:03.004");
    EXPECT_EQ(record.m_anHeaderWord[7], 0x0102);
    EXPECT_EQ(record.m_anHeaderRecordType[7], 2);
    // Header 0 was not set by this test, so it shows the simulator's default date and midnight.
    // Setting header 7 must leave it alone, which proves that the headers are stored by index.
    EXPECT_STREQ(record.m_aszHeaderDate[0], "01/01/2003");
    EXPECT_STREQ(record.m_aszHeaderTime[0], "00:00:00.000");
    // The identification keeps its trailing blanks; nothing trims them on the way to the caller.
    EXPECT_STREQ(record.m_szIdentification, "KZR6100        ");
}

// Uploads the longest record the tests use. The first block is asked for with 14-5 and the 255
// others with 14-6, each request followed by a pause that is recorded and not slept through.
TEST_F(OscillographyExportTest, FullRecordOf256BlocksWithThePausesInjected)
{
    StoreHeader(5, 3);
    auto data = std::make_unique<CWcapDataRecd>();
    data->m_nRecordIndex = 5;
    const auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(m_pGetWcapRecord(&m_headers, data.get()), 1);
    const auto elapsed = std::chrono::steady_clock::now() - start;

    EXPECT_EQ(data->m_nBlockCount, 256);
    // The first block, its successor, one from the middle and the last one stand for all 256: a
    // shift by one block anywhere before the end would show in block 255.
    for (int block : {0, 1, 127, 255})
        ExpectBlock(*data, 5, block);
    const std::vector<std::string> steps = CaptureSteps();
    ASSERT_EQ(steps.size(), 256u);
    EXPECT_EQ(steps.front(), "14-5");
    EXPECT_TRUE(std::all_of(steps.begin() + 1, steps.end(), [](const std::string& s) { return s == "14-6"; }));
    EXPECT_EQ(HostExchanges(*m_sim).front().m_units, (Bytes{5, 5, 5}));
    // Every block's 200 ms settle pause was asked for, and none was waited for.
    EXPECT_EQ(m_time.Pauses().size(), 256u);
    EXPECT_THAT(m_time.Pauses(), Each(200u));
    // Really waited for, the pauses alone would take 256 * 200 ms, or 51.2 seconds. Staying under
    // 20 seconds therefore shows that they were skipped.
    EXPECT_LT(elapsed, std::chrono::seconds(20));
}

TEST_F(OscillographyExportTest, FailedNextBlockIsAskedForAgainAndTheUploadGoesOn)
{
    SetReadTimeout(20);
    StoreHeader(2, 0);
    // 5 * 43 = 215 frames for blocks 0 to 4 and one ACK pass first, so 216 frames go by before a
    // single one is withheld.
    m_sim->AddFault({CRelaySim::EFault::Silence, 1 + 5 * kBlockFrames}); // the first unit of block 5 (after an ACK)
    CWcapDataRecd data;
    data.m_nRecordIndex = 2;
    ASSERT_EQ(m_pGetWcapRecord(&m_headers, &data), 1);
    EXPECT_EQ(+data.m_nBlockCount, 32);
    // Blocks 4, 5 and 6 surround the failure. They would differ if the repeated block were stored
    // twice or if the upload skipped one, and block 31 shows that the rest stayed in step.
    for (int block : {4, 5, 6, 31})
        ExpectBlock(data, 2, block);
    const std::vector<std::string> steps = CaptureSteps();
    // 32 blocks and one repeat make 33 steps. Step 0 is 14-5 for block 0, so step 5 is the failed
    // request for block 5, step 6 asks for the same block again with 14-7, and step 7 moves on to
    // block 6.
    ASSERT_EQ(steps.size(), 33u);
    EXPECT_EQ(steps[5], "14-6");
    EXPECT_EQ(steps[6], "14-7");
    EXPECT_EQ(steps[7], "14-6");
    EXPECT_EQ(m_capture->BlocksServed(), 33);
}

TEST_F(OscillographyExportTest, RelayThatStopsAnsweringMidUploadGivesZeroWithinTheTimeOuts)
{
    SetReadTimeout(20);
    StoreHeader(0, 3);
    // 1 + 100 * 43 = 4301 frames pass, which completes blocks 0 to 99. The third number keeps the
    // silence going for far more frames than the export will ever ask for, so no attempt can
    // recover.
    m_sim->AddFault({CRelaySim::EFault::Silence, 1 + 100 * kBlockFrames, 1000000});
    CWcapDataRecd* data = new CWcapDataRecd;
    std::unique_ptr<CWcapDataRecd> owner(data);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(m_pGetWcapRecord(&m_headers, data), 0);
    const auto elapsed = std::chrono::steady_clock::now() - start;

    // Failure does not clear the record. The block count tells the caller how much is valid:
    // blocks 0 to 99 are stored and the samples from block 100 on are still zero.
    EXPECT_EQ(data->m_nBlockCount, 100) << "the blocks read so far stay";
    ExpectBlock(*data, 0, 99);
    EXPECT_EQ(data->m_adwSample[100 * CWcapDataRecd::kSamplesPerBlock], 0u);
    const std::vector<std::string> steps = CaptureSteps();
    // The first block, 99 good next blocks and the failed one, whose answers the relay still owes: the line is out
    // of step, and the proof reads that would prove it go unanswered too (each looked on for by two attempts more),
    // so no request again goes out.
    ASSERT_EQ(steps.size(), 1u + 99 + 1);
    EXPECT_EQ(steps.back(), "14-6");
    EXPECT_LE(ProofReadsSent(*m_sim), 4u) << "a proof looked on for while no answer comes";
    // The failed block and the twelve attempts of the three requests again, each ended by a frame's silence at
    // about 150 ms, nothing waited beyond them.
    EXPECT_LT(elapsed, std::chrono::seconds(10));
}

// Fault mended: a record number outside the eight headers read a header that is not there.
TEST_F(OscillographyExportTest, RecordNumberOutsideTheEightHeadersIsRefused)
{
    // Valid indexes run from 0 to 7, so 8 is the first one past the end. The index is checked
    // along with the two pointers before anything is sent, hence the empty log after all five
    // calls.
    CWcapDataRecd data;
    for (int number : {8, -1, 99})
    {
        data.m_nRecordIndex = number;
        EXPECT_EQ(m_pGetWcapRecord(&m_headers, &data), 0) << number;
    }
    EXPECT_EQ(m_pGetWcapRecord(nullptr, &data), 0);
    EXPECT_EQ(m_pGetWcapRecord(&m_headers, nullptr), 0);
    EXPECT_THAT(m_sim->Log(), IsEmpty());
}

// ---------------------------------------------------------------------------------------------------------
// Digital fault recorder

CDfrDataSets::CControl RunningControl()
{
    // The two trigger words are chosen so that a wrong byte or word order changes them: 0x0A0B0C0D
    // has four different bytes, and 0x01800000 has bits only in its upper half.
    CDfrDataSets::CControl control;
    control.m_wRunState = 1;
    control.m_wOneShot = 1;
    control.m_dwMiscTriggers = 0x0A0B0C0D;
    control.m_dwElementTriggers = 0x01800000;
    control.m_wAnalogChannels = 0x3FF;
    control.m_wPreTriggerCycles = 3;
    control.m_wPostTriggerCycles = 9;
    return control;
}

// Reads the same control structure twice: GetDfrWcapStat converts each field to host order, while
// GetDfrWcapStatInStruct hands over the bytes in the order the relay sent them.
TEST_F(OscillographyExportTest, ControlStructureInHostOrderAndAsReceived)
{
    CDfrDataSets::SetControl(*m_sim, RunningControl());
    CDfrWaveCapture record = DfrRecord();
    ASSERT_EQ(m_pGetDfrWcapStat(&record), 1);
    const CDfrControl& c = record.m_control;
    EXPECT_EQ(+c.m_wRunState, 1);
    EXPECT_EQ(+c.m_wUpdateFlag, 0);
    EXPECT_EQ(+c.m_wOneShot, 1);
    EXPECT_EQ(+c.m_dwMiscTriggers, 0x0A0B0C0Du);
    EXPECT_EQ(+c.m_dwElementTriggers, 0x01800000u);
    EXPECT_EQ(+c.m_wAnalogChannels, 0x3FF);
    EXPECT_EQ(+c.m_wPreTriggerCycles, 3);
    EXPECT_EQ(+c.m_wPostTriggerCycles, 9);
    // The read starts at address 0x0C05 and takes 10 words: six single-word fields and the two
    // double-word trigger fields.
    EXPECT_EQ(HostExchanges(*m_sim).front().m_units, (Bytes{0x0C, 0x05, 10}));

    // The ten words need 20 bytes. The export gets only a pointer and cannot check the size, so
    // the caller must provide that much.
    uint8_t raw[20] = {};
    ASSERT_EQ(m_pGetDfrWcapStatInStruct(raw), 1);
    // High byte first throughout: 0, 1 is the run state, 0x0A to 0x0D are the miscellaneous
    // triggers, and 0x03, 0xFF is the analog channel mask 0x3FF.
    EXPECT_THAT(raw, ElementsAre(0, 1, 0, 0, 0, 1, 0x0A, 0x0B, 0x0C, 0x0D, 0x01, 0x80, 0, 0, 0x03, 0xFF, 0, 3, 0, 9));
    EXPECT_EQ(m_pGetDfrWcapStatInStruct(nullptr), 0);
}

TEST_F(OscillographyExportTest, SettingsWriteStopsUpdatesAndCommits)
{
    CDfrWaveCapture record = DfrRecord();
    // The caller asks for run state 1 and update flag 0, but the write forces 0 and 1, both in the
    // relay and in the caller's own record. The other fields go out as given.
    record.m_control = {1, 0, 1, 0x5, 0x01800000, 0x3FF, 40, 41};
    ASSERT_EQ(m_pSendDfrWCWcapStat(&record), 1);
    EXPECT_EQ(+record.m_control.m_wRunState, 0);
    EXPECT_EQ(+record.m_control.m_wUpdateFlag, 1);
    const CDfrDataSets::CControl written = CDfrDataSets::Control(*m_sim);
    EXPECT_EQ(+written.m_wRunState, 0);
    EXPECT_EQ(+written.m_wUpdateFlag, 1);
    EXPECT_EQ(+written.m_wOneShot, 1);
    EXPECT_EQ(+written.m_dwMiscTriggers, 0x5u);
    EXPECT_EQ(+written.m_dwElementTriggers, 0x01800000u);
    EXPECT_EQ(+written.m_wPreTriggerCycles, 40);
    EXPECT_EQ(+written.m_wPostTriggerCycles, 41);
    // The structure is written at 0x0C05 and then committed with 0x0C01. The order counts, because
    // the commit is what puts the written values into force.
    EXPECT_THAT(Steps(*m_sim), ElementsAre("W0C05", "C0C01"));
    EXPECT_THAT(m_boxes.Texts(), IsEmpty());
}

// Fault mended: the settings write skipped the rule that a password has exactly 4 characters.
TEST_F(OscillographyExportTest, SettingsWriteRefusesAShortPasswordBeforeAnyExchange)
{
    CDfrWaveCapture record = DfrRecord();
    record.m_control.m_wRunState = 1;
    for (const char* password : {"", "ABC", "ABCDE"})
    {
        record.m_strPassword = password;
        EXPECT_EQ(m_pSendDfrWCWcapStat(&record), 0);
    }
    EXPECT_THAT(m_sim->Log(), IsEmpty());
    // The run state would be 0 if the record had been prepared before the password was checked. A
    // refused call leaves the record as it was and raises no message box.
    EXPECT_EQ(+record.m_control.m_wRunState, 1);
    EXPECT_THAT(m_boxes.Texts(), IsEmpty());
}

TEST_F(OscillographyExportTest, FailedStructureWritesSayWhichWrite)
{
    SetReadTimeout(20);
    CDfrWaveCapture record = DfrRecord();
    m_sim->AddFault({CRelaySim::EFault::NonAck}); // the write's only attempt
    EXPECT_EQ(m_pSendDfrWCWcapStat(&record), 0);
    EXPECT_THAT(m_boxes.Texts(), ElementsAre("Failed to send Status Control Structure"));
    EXPECT_TRUE(m_sim->Commits().empty());

    // Start and stop read the structure before they write it, so one ACK must pass for the fault
    // to hit the write. Four refusals then use up all its attempts.
    m_sim->AddFault({CRelaySim::EFault::NonAck, 1, 4}); // past the read's ACK: every attempt of the write
    EXPECT_EQ(m_pDfrWcapStartStop(&record, 1), 0);
    EXPECT_THAT(m_boxes.Texts(), ElementsAre("Failed to send Status Control Structure",
                                             "Failed to send start/stop waveform acquisition command"));

    m_sim->AddFault({CRelaySim::EFault::NonAck, 1, 4});
    EXPECT_EQ(m_pDfrWcapStartStopWOPasswd("ABCD", 1), 0);
    EXPECT_EQ(m_boxes.Texts().size(), 2u) << "no message without the record";
    // A commit after a failed write would confirm values the relay never took, so none may follow
    // in any of the three cases.
    EXPECT_TRUE(m_sim->Commits().empty());
}

// Start and stop work on the relay's own structure: it is read, its run state replaced, written
// back and committed. The caller's record supplies only the password, and DfrWcapStartStopWOPasswd
// takes that as a plain argument.
TEST_F(OscillographyExportTest, StartAndStopChangeTheRunCommandOnly)
{
    CDfrDataSets::CControl control = RunningControl();
    control.m_wRunState = 0;
    CDfrDataSets::SetControl(*m_sim, control);
    CDfrWaveCapture record = DfrRecord();
    // A value unlike the relay's 3. If the export sent the record's structure instead of the one
    // just read, 77 would turn up in the relay.
    record.m_control.m_wPreTriggerCycles = 77;

    ASSERT_EQ(m_pDfrWcapStartStop(&record, 7), 1);
    CDfrDataSets::CControl now = CDfrDataSets::Control(*m_sim);
    EXPECT_EQ(+now.m_wRunState, 1) << "any non-zero start writes the run command 1";
    EXPECT_EQ(+now.m_wPreTriggerCycles, 3) << "the rest as the relay had it";
    EXPECT_EQ(+now.m_dwElementTriggers, 0x01800000u);
    EXPECT_EQ(+record.m_control.m_wPreTriggerCycles, 77) << "the record is not touched";
    EXPECT_THAT(Steps(*m_sim), ElementsAre("R0C05", "W0C05", "C0C01"));

    ASSERT_EQ(m_pDfrWcapStartStopWOPasswd("ABCD", 0), 1);
    EXPECT_EQ(CDfrDataSets::Control(*m_sim).m_wRunState, 0);

    m_sim->ClearLog();
    record.m_strPassword = "ABC";
    EXPECT_EQ(m_pDfrWcapStartStop(&record, 1), 0);
    EXPECT_EQ(m_pDfrWcapStartStopWOPasswd("ABCDE", 1), 0);
    EXPECT_EQ(m_pDfrWcapStartStopWOPasswd(nullptr, 1), 0);
    EXPECT_THAT(m_sim->Log(), IsEmpty());

    // The relay now expects another password, so "ABCD" has the right length and is sent but the
    // commit is refused. The run state stays 0 although the write asked for 1, as a written value
    // without its commit has no effect.
    m_sim->SetPassword("WXYZ");
    EXPECT_EQ(m_pDfrWcapStartStopWOPasswd("ABCD", 1), 0) << "a refused commit";
    EXPECT_EQ(CDfrDataSets::Control(*m_sim).m_wRunState, 0);
    EXPECT_THAT(m_boxes.Texts(), IsEmpty());
}

// The firmware decides both the command and how much of the status arrives: the older reply cuts
// the element triggers and the last divisor short, the newer one the offset count. Bytes past the
// end of a reply are taken as zero.
TEST_F(OscillographyExportTest, RecordConfigurationAndHeaderByFirmwareCommand)
{
    m_dfr->SetRecords(TwoDfrSampleRecords());
    CDfrDataSets::SetControl(*m_sim, RunningControl());

    // Firmware 5.32: 3-16-3; record 2 needs no stop.
    CDfrWaveCapture record = DfrRecord(5.32f);
    record.m_status.m_wRecordNumber = 2;
    ASSERT_EQ(m_pGetDfrWcapConfig(&record), 1);
    // A reference into record, not a copy. The assignment of a fresh record further down changes
    // the same object, so s then shows the second reply.
    const CDfrRecordStatus& s = record.m_status;
    EXPECT_EQ(+s.m_wRecordsStored, 2);
    EXPECT_EQ(+s.m_wRecordNumber, 2);
    EXPECT_EQ(+s.m_dwMiscTriggers, 1u);
    EXPECT_EQ(+s.m_dwElementTriggers, 0x0001u) << "the configuration carries 16 bits of it";
    EXPECT_EQ(+s.m_wDay, 7);
    EXPECT_EQ(+s.m_wOffsetCount, 0x0203);
    EXPECT_EQ(+s.m_wSampleRate, 1920);
    // The two characters of the identifier share one word, the first in the high byte: 'I' and 'A'
    // give 0x4941.
    EXPECT_EQ(+s.m_aChannel[0].m_wIdentifier, 'I' << 8 | 'A');
    EXPECT_EQ(+s.m_aChannel[8].m_lDivisor, -100);
    EXPECT_EQ(+s.m_aChannel[9].m_lDivisor, 0x01020300) << "its last byte lies past the reply";
    std::vector<CDfrDataSets::CRequest> requests = m_dfr->Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].m_command, (CRelayCommand{16, 3}));
    EXPECT_EQ(requests[0].m_units[15], 2);
    EXPECT_THAT(Steps(*m_sim), Each(testing::Not(testing::StartsWith("W")))) << "no stop for record 2";
    EXPECT_EQ(CDfrDataSets::Control(*m_sim).m_wRunState, 1);

    // Firmware 5.33: 3-1-6; reading record 1 stops the recorder first, which then stays stopped.
    m_sim->ClearLog();
    record = DfrRecord(5.33f);
    record.m_status.m_wRecordNumber = 1;
    ASSERT_EQ(m_pGetDfrWcapConfigHeaders(&record), 1);
    const std::vector<std::string> steps = Steps(*m_sim);
    // Three steps stop the recorder by the usual read, write and commit, and the fourth is the
    // record request itself.
    ASSERT_EQ(steps.size(), 4u);
    EXPECT_THAT(std::vector<std::string>(steps.begin(), steps.begin() + 3), ElementsAre("R0C05", "W0C05", "C0C01"));
    EXPECT_EQ(HostExchanges(*m_sim).back().m_strCommand, CommandFrame({1, 6}));
    EXPECT_EQ(CDfrDataSets::Control(*m_sim).m_wRunState, 0);
    requests = m_dfr->Requests();
    EXPECT_EQ(requests.back().m_command, (CRelayCommand{1, 6}));
    EXPECT_EQ(requests.back().m_units[8], 0x0E);
    EXPECT_EQ(+s.m_dwElementTriggers, 0x01800000u);
    EXPECT_EQ(+s.m_wDay, 6);
    EXPECT_EQ(+s.m_wHundredths, 12);
    EXPECT_EQ(+s.m_wOffsetCount, 0x0200) << "its low byte lies past the reply";
}

// Reading record 1 stops the recorder first, and the stop needs a password. Two characters fail
// the length rule before the stop's first read, so the call ends with an empty log and an
// untouched status.
TEST_F(OscillographyExportTest, RecordReadWithAWrongPasswordForRecordOneStopsNothingAndFails)
{
    m_dfr->SetRecords(TwoDfrSampleRecords());
    CDfrWaveCapture record = DfrRecord(5.41f);
    record.m_strPassword = "AB";
    record.m_status.m_wRecordNumber = 1;
    EXPECT_EQ(m_pGetDfrWcapConfig(&record), 0);
    EXPECT_THAT(m_sim->Log(), IsEmpty());
    EXPECT_EQ(+record.m_status.m_wRecordsStored, 0);
}

TEST_F(OscillographyExportTest, DataBlocksInOrderAndAskedForAgainAfterAFailure)
{
    m_dfr->SetRecords(TwoDfrSampleRecords());
    CDfrWaveCapture record = DfrRecord(5.41f);
    // The request kind steers the upload: 1 asks for a record's first block, 2 for the next one
    // and 3 for the same one again. The blocks remaining count down to 0 at the last block, here
    // from 2.
    record.m_data.m_wDataRecordNumber = 2;
    record.m_data.m_wRequestKind = 1;
    record.m_data.m_wSampleNumber = 9;
    ASSERT_EQ(m_pGetDfrWcapQcyDataPoints(&record), 1);
    CDfrDataBlock d = record.m_data;
    EXPECT_EQ(+d.m_wDataRecordNumber, 2);
    EXPECT_EQ(+d.m_wBlocksRemaining, 2);
    EXPECT_EQ(+d.m_dwFaultStatus, 0xF0u);
    EXPECT_EQ(+d.m_dwPickupStatus, 0x80000000u);
    EXPECT_EQ(+d.m_dwMiscStatus, 0x21u);
    EXPECT_EQ(+d.m_anSample[0], 0);
    EXPECT_EQ(+d.m_anSample[71], -71);
    EXPECT_EQ(+d.m_wSampleNumber, 9) << "the sample number is the caller's";

    // The next block's first answer comes garbled: the block is asked for again (3), the answer is the old block,
    // so the next one is asked for (2) and taken on the third exchange. Nothing waits for a read to time out; a long
    // read time-out makes the watch after the proved line (a frame's read time-out long) reach the third exchange
    // however loaded the machine.
    SetReadTimeout(1000);
    m_sim->AddFault({CRelaySim::EFault::BadChecksum});
    m_time.ClearPauses();
    record.m_data.m_wRequestKind = 2;
    ASSERT_EQ(m_pGetDfrWcapQcyDataPoints(&record), 1);
    d = record.m_data;
    EXPECT_EQ(+d.m_wBlocksRemaining, 1);
    EXPECT_EQ(+d.m_dwFaultStatus, 0xF1u);
    EXPECT_EQ(+d.m_anSample[2], 102);
    // The list still holds the first block's request at index 0. Index 1 is the repeat and index 2
    // the renewed request for the next block.
    const std::vector<CDfrDataSets::CRequest> requests = m_dfr->Requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[1].m_units[17], 3);
    EXPECT_EQ(requests[2].m_units[17], 2);
    // The garbled ACK leaves the line out of step: a proof read proves it before the block is asked for again, and
    // the line is watched, quiet, before the third exchange, which follows within a frame's read time-out, until
    // that time-out has passed. Two pauses between the exchanges, the quiet pause after the proof, the settle pause
    // of each of the two answered ones, and the watch.
    EXPECT_EQ(ProofReadsSent(*m_sim), 1u);
    // The watch lasts at most one frame's read time-out, which depends on the port's settings, so
    // the upper limit is asked for and not written as a number.
    const unsigned frameMs = unsigned(CMessObj::FrameTimeout(m_hPort).count());
    EXPECT_THAT(m_time.Pauses(), ElementsAre(200u, 200u, 200u, 200u, AllOf(Gt(200u), Le(frameMs)), 200u));

    // The request kind is still 2 from before, so the same record can be passed again to fetch the
    // following block.
    ASSERT_EQ(m_pGetDfrWcapQcyDataPoints(&record), 1);
    EXPECT_EQ(+record.m_data.m_wBlocksRemaining, 0);
    EXPECT_EQ(+record.m_data.m_dwFaultStatus, 0xF2u);
}

// A first block asked for "again" after its request was lost came from wherever the relay stood: the end of the
// record read before, taken as the whole record.
TEST_F(OscillographyExportTest, AFirstBlockWhoseRequestWasLostIsAskedForAsTheFirstAgain)
{
    m_dfr->SetRecords(TwoDfrSampleRecords());
    CDfrWaveCapture record = DfrRecord(5.41f);
    record.m_data.m_wDataRecordNumber = 2;
    record.m_data.m_wRequestKind = 1;
    // Kind 1 and then twice kind 2 read all three blocks. This places the relay at the last block,
    // from where a wrong request would bring 0 blocks remaining instead of 2.
    for (int block = 0; block < 3; ++block)
    {
        ASSERT_EQ(m_pGetDfrWcapQcyDataPoints(&record), 1);
        record.m_data.m_wRequestKind = 2;
    }
    ASSERT_EQ(+record.m_data.m_wBlocksRemaining, 0) << "the relay stands at the record's last block";

    SetReadTimeout(20);
    m_sim->ClearLog();
    m_sim->AddFault({CRelaySim::EFault::Silence}); // the first request's command goes unanswered
    // Taken before the call, so the expectation below counts only the requests this call adds. The
    // lost attempt never became a request, and the single one that arrived still has kind 1.
    const size_t before = m_dfr->Requests().size();
    record.m_data.m_wRequestKind = 1;
    ASSERT_EQ(m_pGetDfrWcapQcyDataPoints(&record), 1);
    EXPECT_EQ(+record.m_data.m_wBlocksRemaining, 2) << "the record's first block";
    EXPECT_EQ(+record.m_data.m_anSample[0], 0);
    const std::vector<CDfrDataSets::CRequest> requests = m_dfr->Requests();
    ASSERT_EQ(requests.size(), before + 1);
    EXPECT_EQ(requests.back().m_units[17], 1);
}

// Combines the control structure with the record status. The outputs are written only after both
// reads have succeeded, so a caller never sees new control values beside an old status.
TEST_F(OscillographyExportTest, ControlAndRecordStatusStoredOnlyWhenBothReadsSucceed)
{
    m_dfr->SetRecords(TwoDfrSampleRecords());
    CDfrDataSets::SetControl(*m_sim, RunningControl());
    // The sevens mark what was not written. With a last argument of 0 only the first two values
    // are set, to the run state 1 and the update flag 0; with 1 the third is set as well.
    uint16_t values[3] = {7, 7, 7};
    uint16_t status = 7;
    float firmware = 5.41f;
    ASSERT_EQ(m_pGetControlAndRecordStat(values, &status, &firmware, 0), 1);
    EXPECT_THAT(values, ElementsAre(1, 0, 7));
    EXPECT_EQ(status, 2);
    ASSERT_EQ(m_pGetControlAndRecordStat(values, &status, &firmware, 1), 1);
    EXPECT_THAT(values, ElementsAre(1, 0, 1));
    EXPECT_EQ(m_dfr->Requests().back().m_units[8], 0x01);
    EXPECT_EQ(m_dfr->Requests().back().m_command, (CRelayCommand{1, 6}));

    EXPECT_EQ(m_pGetControlAndRecordStat(nullptr, &status, &firmware, 0), 0);
    EXPECT_EQ(m_pGetControlAndRecordStat(values, nullptr, &firmware, 0), 0);
    EXPECT_EQ(m_pGetControlAndRecordStat(values, &status, nullptr, 0), 0);

    SetReadTimeout(20);
    m_sim->AddFault({CRelaySim::EFault::Silence, 1 + 4, 100000}); // the memory read passes, then silence
    // The markers are set again, because the calls above filled them. They must survive even
    // though the first of the two reads succeeds.
    values[0] = values[1] = values[2] = status = 7;
    EXPECT_EQ(m_pGetControlAndRecordStat(values, &status, &firmware, 1), 0);
    EXPECT_THAT(values, ElementsAre(7, 7, 7));
    EXPECT_EQ(status, 7);
}

// Swapping bytes twice gives the original value, so one function serves both directions:
// 0x01020304 becomes 0x04030201 and the same call turns it back. The last two expectations compare
// addresses and require each pair of export names to lead to the same function.
TEST_F(OscillographyExportTest, ByteOrderHelpersAreOneFunctionEach)
{
    auto* ntohl = BIND_EXPORT(m_library, DfrNtoHl);
    auto* htonl = BIND_EXPORT(m_library, DfrHtoNl);
    auto* ntohs = BIND_EXPORT(m_library, DfrNtoHs);
    auto* htons = BIND_EXPORT(m_library, DfrHtoNs);
    ASSERT_FALSE(HasFailure());
    EXPECT_EQ(htonl(0x01020304u), 0x04030201u);
    EXPECT_EQ(ntohl(0xA1B2C3D4u), 0xD4C3B2A1u);
    EXPECT_EQ(htons(0xA1B2), 0xB2A1);
    EXPECT_EQ(ntohs(0x00FF), 0xFF00);
    EXPECT_EQ(ntohl, htonl);
    EXPECT_EQ(ntohs, htons);
}
} // namespace
