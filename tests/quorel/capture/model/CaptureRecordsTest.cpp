#include "CaptureTestFiles.h"
#include "FakeCaptureRelay.h"

#include "quorel/capture/model/ComtradeFile.h"
#include "quorel/capture/model/DfrRecords.h"
#include "quorel/capture/model/WaveCaptureRecords.h"
#include "quorel/common/WaveCaptureRecordText.h"

#include "platform/ProgressSink.h"

#include "tests/support/RenameFaults.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <sys/stat.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace
{
// ---------------------------------------------------------------------------------------------------------
// Waveform capture records

TEST(WaveCaptureRecords, RunningCaptureIsStoppedForTheListAndStartedAgain)
{
    CFakeCaptureRelay relay;
    relay.m_bRunning = true;
    relay.m_dwMode = 1;
    CWaveCaptureRecords records(relay);
    EXPECT_THAT(records.Open(true), IsEmpty());
    EXPECT_THAT(relay.m_calls, ElementsAre("open", "status", "stop", "headers", "start", "close"));
    EXPECT_EQ(records.WasRunning(), 1);
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(records.IsRecordShown(k), k < 4) << "type 1: records 1 to 4";
    // "%13d %32s %32s": the trigger position, the date and the time to hundredths, right-aligned.
    EXPECT_EQ(records.RecordText(0), std::string(11, ' ') + "10 " + std::string(22, ' ') + "01/01/1990 " +
                                         std::string(21, ' ') + "12:00:00.00");
    EXPECT_EQ(CWaveCaptureRecords::FileName(2), "Record3");
}

TEST(WaveCaptureRecords, StoppedCaptureIsNotStartedAndFailuresAreTold)
{
    const struct
    {
        uint32_t m_dwMode;
        bool m_bStatusFails, m_bHeadersFail;
        int m_nShown;
        std::vector<std::string> m_messages;
    } rows[] = {
        {3, false, false, 1, {}},
        {0, false, false, 8, {}},
        {3, true, false, 8, {"Failed to Get Waveform Capture Status!"}},
        {3, false, true, 8, {"Failed to Get Waveform Capture Headers!"}},
    };
    for (const auto& row : rows)
    {
        CFakeCaptureRelay relay;
        relay.m_dwMode = row.m_dwMode;
        relay.m_bStatusFails = row.m_bStatusFails;
        relay.m_bHeadersFail = row.m_bHeadersFail;
        CWaveCaptureRecords records(relay);
        EXPECT_EQ(records.Open(true), row.m_messages);
        EXPECT_THAT(relay.m_calls, testing::Not(testing::Contains("start")));
        int nShown = 0;
        for (int k = 0; k < 8; ++k)
            nShown += records.IsRecordShown(k) ? 1 : 0;
        EXPECT_EQ(nShown, row.m_nShown);
    }
    CFakeCaptureRelay relay;
    CWaveCaptureRecords records(relay);
    EXPECT_THAT(records.Open(false), ElementsAre("Currently Not Online."));
    EXPECT_THAT(relay.m_calls, IsEmpty());
    relay.m_bOpenFails = true;
    EXPECT_THAT(records.Open(true), ElementsAre("Go Online Failed !"));
}

TEST(WaveCaptureRecords, SavedRecordIsWrittenWholeAroundAStoppedCapture)
{
    CCaptureTestFolder folder;
    CFakeCaptureRelay relay;
    relay.m_bRunning = true;
    CWaveCaptureRecords records(relay);
    records.Open(true);
    relay.m_calls.clear();
    std::vector<std::string> messages;
    ASSERT_TRUE(records.SaveRecord(1, true, folder / "Record2.cap", "830R0412-61110", messages));
    EXPECT_THAT(messages, ElementsAre("File write was completed."));
    EXPECT_THAT(relay.m_calls, ElementsAre("open", "stop", "record 1", "start", "close"));
    const std::vector<std::string> lines = CaptureLines(ReadCaptureFile(folder / "Record2.cap"));
    ASSERT_EQ(lines.size(), 292u);
    EXPECT_EQ(lines[1], "011;01/01/90;12:00:00.00;00000;000;000");
    EXPECT_EQ(lines[2], "00000;00001;00002;00003;00004;00005;00006");
    EXPECT_THAT(folder.Names(), ElementsAre("Record2.cap"));
}

TEST(WaveCaptureRecords, FileIsMadeBeforeTheRecordIsReadAndAFailedReadLeavesNoFile)
{
    CCaptureTestFolder folder;
    CFakeCaptureRelay relay;
    relay.m_bRunning = true;
    CWaveCaptureRecords records(relay);
    records.Open(true);
    relay.m_calls.clear();
    std::vector<std::string> messages;
    // A folder that cannot take the file: the record is not read only to be lost.
    EXPECT_FALSE(records.SaveRecord(0, true, folder / "missing/Record1.cap", "X", messages));
    EXPECT_THAT(messages, ElementsAre("File open failed!"));
    EXPECT_THAT(relay.m_calls, IsEmpty());

    ASSERT_EQ(::mkfifo((folder / "pipe.cap").c_str(), 0600), 0);
    messages.clear();
    EXPECT_FALSE(records.SaveRecord(0, true, folder / "pipe.cap", "X", messages));
    EXPECT_THAT(messages, ElementsAre(testing::HasSubstr("a FIFO, not a regular file")));
    EXPECT_THAT(relay.m_calls, IsEmpty());

    relay.m_bRecordFails = true;
    relay.m_bStartFails = true;
    messages.clear();
    EXPECT_FALSE(records.SaveRecord(0, true, folder / "Record1.cap", "X", messages));
    EXPECT_THAT(messages, ElementsAre("Failed to Get Waveform Capture Record!", "Waveform Capture Start Failed!"));
    EXPECT_THAT(relay.m_calls, ElementsAre("open", "stop", "record 0", "start", "close"));
    EXPECT_THAT(folder.Names(), ElementsAre("pipe.cap")) << "no file, no temporary file";

    messages.clear();
    EXPECT_FALSE(records.SaveRecord(-1, true, folder / "Record1.cap", "X", messages));
    EXPECT_FALSE(records.SaveRecord(0, false, folder / "Record1.cap", "X", messages));
    EXPECT_THAT(messages, ElementsAre("No record selected !", "Currently Not Online."));
}

// Fault mended: with the headers unread the record was saved under the default header (01/01/90 12:00:00, and
// the length of a record of type 0) and "File write was completed." was told. Nothing is read or written then.
TEST(WaveCaptureRecords, WithoutTheHeadersNoRecordIsSaved)
{
    CCaptureTestFolder folder;
    CFakeCaptureRelay relay;
    relay.m_bRunning = true;
    relay.m_bStatusFails = true;
    relay.m_bHeadersFail = true;
    CWaveCaptureRecords records(relay);
    records.Open(true);
    relay.m_calls.clear();
    std::vector<std::string> messages;
    EXPECT_FALSE(records.SaveRecord(0, true, folder / "Record1.cap", "830R0412-61110", messages));
    EXPECT_THAT(messages, ElementsAre(WaveCaptureRecordText::kHeadersNotRead));
    EXPECT_THAT(relay.m_calls, IsEmpty());
    EXPECT_THAT(folder.Names(), IsEmpty());
}

// ---------------------------------------------------------------------------------------------------------
// Digital fault records

// A progress display that cancels at a given step.
class CCancelAtStep : public CProgressSink
{
public:
    explicit CCancelAtStep(int nCancelAt = -1) : m_nCancelAt(nCancelAt) {}
    void SetProgressRange(int nLower, int nUpper, int) override { m_ranges.push_back({nLower, nUpper}); }
    void ReportStep() override
    {
        if (++m_nSteps == m_nCancelAt)
            m_bCancelled = true;
    }
    bool IsCancelled() const override { return m_bCancelled; }

    int m_nCancelAt;
    int m_nSteps = 0;
    bool m_bCancelled = false;
    std::vector<std::pair<int, int>> m_ranges;
};

CDfrRecordStatus DfrHeader(uint16_t wDay, uint16_t wMonth, uint32_t dwElements, uint32_t dwMisc)
{
    CDfrRecordStatus status;
    status.m_wYear = 3;
    status.m_wMonth = wMonth;
    status.m_wDay = wDay;
    status.m_wHours = 14;
    status.m_wMinutes = 5;
    status.m_wSeconds = 9;
    status.m_wHundredths = 7;
    status.m_dwElementTriggers = dwElements;
    status.m_dwMiscTriggers = dwMisc;
    status.m_wDataChannels = 9;
    status.m_wAnalogCount = 9;
    status.m_wSampleRate = 1920;
    status.m_wLineFrequency = 60;
    status.m_wSamplingRates = 1;
    status.m_wLastSample = 24; // the three blocks of eight samples the test relays hold
    for (int i = 0; i < 9; ++i)
    {
        status.m_aChannel[i].m_wNumber = uint16_t(i + 1);
        status.m_aChannel[i].m_wIdentifier = 0x5641;
        status.m_aChannel[i].m_wPhase = 0x41;
        status.m_aChannel[i].m_wUnits = 0x6B56;
        status.m_aChannel[i].m_dwNumerator = 123;
        status.m_aChannel[i].m_lDivisor = 100000;
    }
    return status;
}

// A relay holding three records (the third triggered by 51P, 67P and Master Trip) with three blocks of data:
// samples 1 to 72, fault status bit 23 and miscellaneous status bit 0.
CFakeCaptureRelay ThreeRecordRelay()
{
    CFakeCaptureRelay relay;
    relay.m_records = {DfrHeader(1, 0, 0, 0), DfrHeader(2, 13, 0, 0), DfrHeader(5, 6, (1u << 23) | (1u << 24), 1)};
    CDfrDataBlock block;
    for (int i = 0; i < CDfrDataBlock::kSamples; ++i)
        block.m_anSample[i] = int16_t(i + 1);
    block.m_dwFaultStatus = 1u << 23;
    block.m_dwMiscStatus = 1;
    relay.m_blocks.assign(3, block);
    return relay;
}

// The dialog's opening against relay: link, status, password, running check, record count, headers.
void ListDfrRecords(CDfrRecords& records, std::vector<std::string>& messages)
{
    CCancelAtStep progress;
    ASSERT_TRUE(records.Begin(5.41f, messages));
    records.SetPassword("1234");
    records.CheckRunning();
    ASSERT_TRUE(records.ReadRecordCount(messages));
    ASSERT_TRUE(records.ReadHeaders(progress, messages));
}

TEST(DfrRecords, ListTextsOfAHeader)
{
    EXPECT_EQ(CDfrRecords::DateText(DfrHeader(5, 6, 0, 0)), "05-Jun-2003");
    EXPECT_EQ(CDfrRecords::DateText(DfrHeader(5, 0, 0, 0)), "05-err-2003");
    EXPECT_EQ(CDfrRecords::DateText(DfrHeader(5, 13, 0, 0)), "05-err-2003");
    EXPECT_EQ(CDfrRecords::DateText(DfrHeader(5, 16 + 12, 0, 0)), "05-Dec-2003") << "the month modulo 16";
    EXPECT_EQ(CDfrRecords::TimeText(DfrHeader(5, 6, 0, 0)), "14:05:09.07");
    EXPECT_EQ(CDfrRecords::TriggerSourceText((1u << 23) | (1u << 24), 1), "51P,67P,Master Trip");
    EXPECT_EQ(CDfrRecords::TriggerSourceText(0, 0x3F), "Master Trip,52A,WCI,Pickup Alarm") << "bits 0 to 3 only";
    EXPECT_EQ(CDfrRecords::TriggerSourceText(0, 0), "");
}

TEST(DfrRecords, HighestRecordNumberAtTheTopAndTheTopRowExportsIt)
{
    CCaptureTestFolder folder;
    CFakeCaptureRelay relay = ThreeRecordRelay();
    CDfrRecords records(relay);
    std::vector<std::string> messages;
    ListDfrRecords(records, messages);
    EXPECT_THAT(messages, IsEmpty());
    ASSERT_EQ(records.RecordsStored(), 3);
    const std::vector<CDfrRecordRow>& rows = records.Rows();
    EXPECT_EQ(rows[0].m_strSrNo, "1");
    EXPECT_EQ(rows[0].m_strRecordNo, "3");
    EXPECT_EQ(rows[0].m_strTriggerSource, "51P,67P,Master Trip");
    EXPECT_EQ(rows[2].m_strSrNo, "3");
    EXPECT_EQ(rows[2].m_strRecordNo, "1");
    EXPECT_EQ(rows[1].m_strDate, "02-err-2003");

    relay.m_calls.clear();
    CCancelAtStep progress;
    const CaptureFileTarget::CComtradePaths paths = CaptureFileTarget::ComtradePaths(folder / "fault1.cfg");
    ASSERT_TRUE(records.SaveRecord(0, paths, 1, progress, messages));
    EXPECT_THAT(messages, ElementsAre("Uploaded successfully DFR Data"));
    EXPECT_THAT(relay.m_calls, ElementsAre("open", "config 3", "block 0", "block 1", "block 2"));
    EXPECT_THAT(progress.m_ranges, ElementsAre(std::pair{0, 2}));
    EXPECT_THAT(folder.Names(), ElementsAre("fault1.cfg", "fault1.dat"));

    const std::vector<std::string> cfg = CaptureLines(ReadCaptureFile(folder / "fault1.cfg"));
    ASSERT_EQ(cfg.size(), 87u);
    EXPECT_EQ(cfg[0], "KZR6100X     ,1");
    EXPECT_EQ(cfg[6], "5,VA,A,,kV,0.00123,0,0,-32768,32767");
    EXPECT_EQ(cfg[85], "06/05/03,14:05:09.070000");
    const std::vector<std::string> dat = CaptureLines(ReadCaptureFile(folder / "fault1.dat"));
    ASSERT_EQ(dat.size(), 24u) << "3 blocks of 8 lines";
    std::string line1 = "0000000001,0000000000,1,2,3,4,5,6,7,8,9";
    for (int i = 0; i < 23; ++i)
        line1 += ",0";
    line1 += ",1";
    for (int i = 0; i < 40; ++i)
        line1 += ",0";
    line1 += ",1";
    for (int i = 0; i < 5; ++i)
        line1 += ",0";
    EXPECT_EQ(dat[0], line1);
    EXPECT_THAT(dat[1], testing::StartsWith("0000000002,520,10,11,"));
    EXPECT_THAT(dat[23], testing::StartsWith("0000000024,11960,64,65,"));

    // The end starts nothing: the recorder was stopped when the list was read.
    relay.m_calls.clear();
    messages.clear();
    records.End(messages);
    EXPECT_THAT(relay.m_calls, ElementsAre("close"));
}

TEST(DfrRecords, FailedOrCancelledUploadLeavesNoPairAndKeepsWhatWasThere)
{
    const struct
    {
        const char* m_pszWhat;
        int m_nBlockFails;
        int m_nCancelAt;
        bool m_bConfigFails;
        uint16_t m_wSampleRate;
        int32_t m_lDivisor;
        std::vector<std::string> m_messages;
        bool m_bRestarted;
    } rows[] = {
        {"first block", 0, -1, false, 1920, 100000, {"Failed to Get Waveform Capture Record!"}, false},
        {"later block", 2, -1, false, 1920, 100000, {"Failed to Get Waveform Capture Record!"}, true},
        {"cancel", -1, 2, false, 1920, 100000, {"Upload cancelled: no file was written."}, true},
        {"cancel at the last block", -1, 3, false, 1920, 100000, {"Upload cancelled: no file was written."}, true},
        {"configuration", -1, -1, true, 1920, 100000, {"Failed to Get Waveform Capture Record!"}, false},
        {"rate 0",
         -1,
         -1,
         false,
         0,
         100000,
         {"Failed to Get Waveform Capture Record!\nThe record's sample rate is 0."},
         false},
        {"divisor 0",
         -1,
         -1,
         false,
         1920,
         0,
         {"Failed to Get Waveform Capture Record!\nThe multiplier divisor of analog channel 1 is 0."},
         false},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.m_pszWhat);
        CCaptureTestFolder folder;
        {
            std::ofstream(folder / "old.cfg") << "old cfg";
            std::ofstream(folder / "old.dat") << "old dat";
        }
        CFakeCaptureRelay relay = ThreeRecordRelay();
        relay.m_bRunning = true;
        relay.m_nBlockFails = row.m_nBlockFails;
        relay.m_bConfigFails = row.m_bConfigFails;
        relay.m_records[2].m_wSampleRate = row.m_wSampleRate;
        relay.m_records[2].m_aChannel[0].m_lDivisor = row.m_lDivisor;
        CDfrRecords records(relay);
        std::vector<std::string> messages;
        ListDfrRecords(records, messages);
        relay.m_calls.clear();
        CCancelAtStep progress(row.m_nCancelAt);
        EXPECT_FALSE(records.SaveRecord(0, CaptureFileTarget::ComtradePaths(folder / "old"), 1, progress, messages));
        EXPECT_EQ(messages, row.m_messages);
        EXPECT_EQ(std::count(relay.m_calls.begin(), relay.m_calls.end(), "dfr start 1234"), row.m_bRestarted ? 1 : 0);
        EXPECT_THAT(folder.Names(), ElementsAre("old.cfg", "old.dat")) << "no temporary file left";
        EXPECT_EQ(ReadCaptureFile(folder / "old.cfg"), "old cfg");
        EXPECT_EQ(ReadCaptureFile(folder / "old.dat"), "old dat");
    }
}

// An export of the top record of a three-record relay to paths; the relay's first block fails when bFails, as
// an export that ends before its files are written.
bool ExportTopRecord(const CaptureFileTarget::CComtradePaths& paths, std::vector<std::string>& messages,
                     bool bFails = false)
{
    CFakeCaptureRelay relay = ThreeRecordRelay();
    relay.m_nBlockFails = bFails ? 0 : -1;
    CDfrRecords records(relay);
    ListDfrRecords(records, messages);
    messages.clear();
    CCancelAtStep progress;
    return records.SaveRecord(0, paths, 1, progress, messages);
}

// A folder holding the pair "old cfg", "old dat" under paths.
void PutOldPair(const CaptureFileTarget::CComtradePaths& paths)
{
    std::ofstream(paths.m_strConfiguration, std::ios::binary | std::ios::trunc) << "old cfg";
    std::ofstream(paths.m_strData, std::ios::binary | std::ios::trunc) << "old dat";
}

// Fails when the two names hold one file of the old pair and one of a new one.
void ExpectNoMixedPair(const CaptureFileTarget::CComtradePaths& paths)
{
    if (!std::filesystem::exists(paths.m_strConfiguration) || !std::filesystem::exists(paths.m_strData))
        return;
    const std::string cfg = ReadCaptureFile(paths.m_strConfiguration);
    const std::string dat = ReadCaptureFile(paths.m_strData);
    EXPECT_EQ(cfg == "old cfg", dat == "old dat")
        << "a mixed pair: " << cfg.substr(0, 16) << " beside " << dat.substr(0, 16);
}

// Fault mended: an export killed part-way left the old configuration under a hidden name that the next export
// deleted. Killed before any rename or removal, the names never hold a mixed pair, and the next export, even one
// that fails, first puts the old pair back (or finds the new pair whole) and leaves nothing else.
TEST(DfrRecords, AnExportKilledAtAnyStepIsUndoneByTheNextOne)
{
    CCaptureTestFolder folder;
    const CaptureFileTarget::CComtradePaths paths = CaptureFileTarget::ComtradePaths(folder / "x.cfg");
    const struct
    {
        const char* m_pszStep;
        bool (*m_pRun)(int, const std::function<void()>&);
    } kinds[] = {{"rename", RenameFaults::RunKilledAtRename}, {"unlink", RenameFaults::RunKilledAtUnlink}};
    int nKilled = 0;
    for (const auto& kind : kinds)
        for (int n = 1; n < 12; ++n)
        {
            SCOPED_TRACE(std::string("killed at ") + kind.m_pszStep + " " + std::to_string(n));
            PutOldPair(paths);
            const bool bKilled = kind.m_pRun(n,
                                             [&paths]
                                             {
                                                 std::vector<std::string> messages;
                                                 ExportTopRecord(paths, messages);
                                             });
            ExpectNoMixedPair(paths);
            const bool bNewPair = ReadCaptureFile(paths.m_strConfiguration).starts_with("KZR6100X");
            std::vector<std::string> messages;
            EXPECT_FALSE(ExportTopRecord(paths, messages, true));
            EXPECT_THAT(messages, ElementsAre("Failed to Get Waveform Capture Record!"));
            EXPECT_THAT(folder.Names(), ElementsAre("x.cfg", "x.dat")) << "nothing else left";
            if (bNewPair)
            {
                EXPECT_THAT(ReadCaptureFile(paths.m_strData), testing::StartsWith("0000000001,"));
            }
            else
            {
                EXPECT_EQ(ReadCaptureFile(paths.m_strConfiguration).substr(0, 16), "old cfg");
                EXPECT_EQ(ReadCaptureFile(paths.m_strData).substr(0, 16), "old dat");
            }
            if (!bKilled)
            {
                EXPECT_TRUE(bNewPair) << "a whole export";
                break;
            }
            ++nKilled;
        }
    EXPECT_GE(nKilled, 3) << "the pair takes more than one step";
}

// Fault mended: when the new data could not be put in place and the old configuration could not be put back
// either, the old configuration stayed under a hidden name that no message gave, and the next export deleted it.
// Every rename from the nth on fails: the old files never meet a new one, each old file not under its name is
// named in the message, and the next export puts the old pair back.
TEST(DfrRecords, AnExportWhoseRenamesStopWorkingKeepsTheOldRecordAndSaysWhere)
{
    const struct
    {
        int m_nFailAt;
        int m_nCount;
    } rows[] = {{1, 99}, {2, 99}, {3, 99}, {4, 99}, {2, 2}, {3, 1}, {4, 1}};
    for (const auto& row : rows)
    {
        SCOPED_TRACE("renames " + std::to_string(row.m_nFailAt) + " (" + std::to_string(row.m_nCount) + ") fail");
        CCaptureTestFolder folder;
        const CaptureFileTarget::CComtradePaths paths = CaptureFileTarget::ComtradePaths(folder / "x.cfg");
        PutOldPair(paths);
        std::vector<std::string> messages;
        RenameFaults::FailRename(row.m_nFailAt, EIO, row.m_nCount);
        const bool bSaved = ExportTopRecord(paths, messages);
        RenameFaults::FailRename(0, 0);
        ExpectNoMixedPair(paths);
        ASSERT_FALSE(bSaved) << "every rename of the export is needed";
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_THAT(messages[0], testing::StartsWith("Cannot save \"" + folder / "x."));
        for (const std::string& name : folder.Names())
        {
            const std::string path = folder / name;
            const std::string text = ReadCaptureFile(path);
            if (name.starts_with(".") && (text == "old cfg" || text == "old dat"))
            {
                const std::string original = text == "old cfg" ? paths.m_strConfiguration : paths.m_strData;
                EXPECT_THAT(messages[0],
                            testing::HasSubstr("The old file \"" + original +
                                               "\" could not be put back: it is kept as \"" + path + "\"."));
            }
        }
        EXPECT_FALSE(ExportTopRecord(paths, messages, true));
        EXPECT_THAT(folder.Names(), ElementsAre("x.cfg", "x.dat"));
        EXPECT_EQ(ReadCaptureFile(paths.m_strConfiguration), "old cfg");
        EXPECT_EQ(ReadCaptureFile(paths.m_strData), "old dat");
    }
}

// A progress display that runs work at a given step.
class CRunAtStep : public CCancelAtStep
{
public:
    CRunAtStep(int nStep, std::function<void()> work) : m_nStep(nStep), m_work(std::move(work)) {}
    void ReportStep() override
    {
        CCancelAtStep::ReportStep();
        if (m_nSteps == m_nStep)
            m_work();
    }

private:
    int m_nStep;
    std::function<void()> m_work;
};

// Fault mended: a second export of the same names that ran while the first was putting its files in place left
// the first's configuration beside the second's data, and both reported success. A second export started while
// one is under way fails at once and changes nothing; the first ends with its whole pair.
TEST(DfrRecords, ASecondExportOfTheSameNamesFailsWhileOneIsUnderWay)
{
    const struct
    {
        const char* m_pszWhen;
        int m_nStep;           // the progress step of the first export, or 0
        const char* m_pszOnto; // the rename of the first export, or nullptr
    } rows[] = {
        {"during the upload", 1, nullptr},
        {"as the new data go in", 0, "x.dat"},
        {"as the new configuration goes in", 0, "x.cfg"},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.m_pszWhen);
        CCaptureTestFolder folder;
        const CaptureFileTarget::CComtradePaths paths = CaptureFileTarget::ComtradePaths(folder / "x.cfg");
        PutOldPair(paths);
        // The second export, from another window or program: another record, with other samples.
        std::vector<std::string> second;
        bool bSecondSaved = true;
        auto secondExport = [&]
        {
            CFakeCaptureRelay relay = ThreeRecordRelay();
            for (CDfrDataBlock& block : relay.m_blocks)
                block.m_anSample[0] = 999;
            CDfrRecords records(relay);
            ListDfrRecords(records, second);
            CCancelAtStep progress;
            bSecondSaved = records.SaveRecord(1, paths, 1, progress, second);
        };
        if (row.m_pszOnto)
            RenameFaults::RunBeforeRenameOnto(folder / row.m_pszOnto, secondExport);
        CFakeCaptureRelay relay = ThreeRecordRelay();
        CDfrRecords records(relay);
        std::vector<std::string> first;
        ListDfrRecords(records, first);
        CRunAtStep progress(row.m_nStep, secondExport);
        EXPECT_TRUE(records.SaveRecord(0, paths, 1, progress, first));
        RenameFaults::RunBeforeRenameOnto("", nullptr);
        EXPECT_THAT(first, ElementsAre("Uploaded successfully DFR Data"));
        EXPECT_FALSE(bSecondSaved);
        EXPECT_THAT(second, ElementsAre("Cannot save \"" + paths.m_strConfiguration +
                                        "\": another save of this file is under way."));
        EXPECT_THAT(folder.Names(), ElementsAre("x.cfg", "x.dat"));
        EXPECT_THAT(ReadCaptureFile(paths.m_strConfiguration), testing::HasSubstr("\r\n06/05/03,"))
            << "the first export's record 3";
        EXPECT_THAT(ReadCaptureFile(paths.m_strData), testing::StartsWith("0000000001,0000000000,1,"))
            << "the first export's samples";
    }
}

TEST(DfrRecords, RecorderThatRanIsStartedAtTheEndAndAFailedStartIsTold)
{
    CFakeCaptureRelay relay = ThreeRecordRelay();
    relay.m_bRunning = true;
    CDfrRecords records(relay);
    std::vector<std::string> messages;
    ListDfrRecords(records, messages);
    EXPECT_EQ(records.WasRunning(), 1);
    relay.m_calls.clear();
    relay.m_bStartFails = true;
    records.End(messages);
    EXPECT_THAT(relay.m_calls, ElementsAre("dfr start 1234", "close"));
    EXPECT_THAT(messages, ElementsAre("Waveform Capture Start Failed!"));
}

// Fault mended: a list whose read failed was told as "No Records Available" with 0 records stored, though the
// relay held records. Only a relay that answers a count of 0 is told so; a failed read says that the headers could
// not be read and leaves the count unknown (shown empty) or, when it was read, as the relay gave it.
TEST(DfrRecords, AFailedReadIsToldAsAFailureAndOnlyARelayWithoutRecordsAsNone)
{
    const struct
    {
        const char* m_pszWhat;
        size_t m_nHeld;
        int m_nHeaderFails;
        const char* m_pszMessage;
        const char* m_pszStored; // what "Number of Records Stored" shows
        int m_nRowsRead;
    } rows[] = {
        {"a relay without records", 0, -1, "No Records Available", "0", 0},
        {"the count's read fails", 3, 1, "Failed to Get Waveform Capture Headers!", "", 0},
        {"the second header's read fails", 3, 2, "Failed to Get Waveform Capture Headers!", "3", 1},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.m_pszWhat);
        CFakeCaptureRelay relay = ThreeRecordRelay();
        relay.m_records.resize(row.m_nHeld);
        relay.m_nHeaderFails = row.m_nHeaderFails;
        relay.m_bRunning = true;
        CDfrRecords records(relay);
        std::vector<std::string> messages;
        ASSERT_TRUE(records.Begin(5.41f, messages));
        records.SetPassword("1234");
        records.CheckRunning();
        CCancelAtStep progress;
        if (records.ReadRecordCount(messages))
        {
            EXPECT_FALSE(records.ReadHeaders(progress, messages));
        }
        EXPECT_THAT(messages, ElementsAre(row.m_pszMessage));
        EXPECT_EQ(records.RecordsStoredText(), row.m_pszStored);
        EXPECT_EQ(records.IsCountKnown(), *row.m_pszStored != '\0');
        EXPECT_EQ(std::count_if(records.Rows().begin(), records.Rows().end(),
                                [](const CDfrRecordRow& r) { return !r.m_strRecordNo.empty(); }),
                  row.m_nRowsRead);
        EXPECT_EQ(relay.m_calls.back(), "dfr start 1234") << "the recorder that ran runs again";
    }
}

TEST(DfrRecords, ACancelledListRestartsTheRecorder)
{
    std::vector<std::string> messages;
    CFakeCaptureRelay relay = ThreeRecordRelay();
    relay.m_bRunning = true;
    CDfrRecords records(relay);
    ASSERT_TRUE(records.Begin(5.41f, messages));
    records.SetPassword("1234");
    records.CheckRunning();
    ASSERT_TRUE(records.ReadRecordCount(messages));
    CCancelAtStep progress(2);
    EXPECT_FALSE(records.ReadHeaders(progress, messages));
    EXPECT_THAT(progress.m_ranges, ElementsAre(std::pair{0, 4}));
    EXPECT_EQ(std::count(relay.m_calls.begin(), relay.m_calls.end(), "header 2"), 0) << "cancelled before it";
    EXPECT_EQ(relay.m_calls.back(), "dfr start 1234");

    std::vector<std::string> saved;
    CCaptureTestFolder folder;
    EXPECT_FALSE(records.SaveRecord(3, CaptureFileTarget::ComtradePaths(folder / "x"), 1, progress, saved));
    EXPECT_THAT(saved, ElementsAre("No record selected !"));
}
// Fault mended: a record whose blocks did not add up to what its header or configuration announced (a late
// answer taken for the next block) was written and reported as saved. Each is refused with the record's failure
// message and a line saying what did not add up, and the files under the chosen name stay as they were.
TEST(CaptureRecords, ARecordThatDoesNotAddUpIsRefusedAndTheOldFilesStay)
{
    const struct
    {
        const char* m_pszWhat;
        bool m_bComtrade; // else a capture file
        std::function<void(CFakeCaptureRelay&)> m_spoil;
        std::string m_strMessage;
    } rows[] = {
        {"configuration announces 24 samples, two blocks of 8 came", true,
         [](CFakeCaptureRelay& relay) { relay.m_blocks.resize(2); },
         "Failed to Get Waveform Capture Record!\nThe record's configuration announces 24 samples, its data blocks "
         "hold 16."},
        {"a block of another record", true, [](CFakeCaptureRelay& relay) { relay.m_nBlockRecordNumber = 2; },
         "Failed to Get Waveform Capture Record!\nThe relay sent a data block of record 2 for record 3."},
        {"a block that does not count down from the one before it", true,
         [](CFakeCaptureRelay& relay) { relay.m_nBlockCountingWrong = 1; },
         "Failed to Get Waveform Capture Record!\nData block 2 does not follow block 1: the relay counts 2 blocks "
         "left, not 1."},
        {"a capture record two blocks short of its header", false,
         [](CFakeCaptureRelay& relay) { relay.m_nMissingBlocks = 2; },
         "Failed to Get Waveform Capture Record!\nThe record's header announces 32 data blocks, the relay sent 30: no "
         "file was written."},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.m_pszWhat);
        CCaptureTestFolder folder;
        const std::vector<std::string> names =
            row.m_bComtrade ? std::vector<std::string>{"old.cfg", "old.dat"} : std::vector<std::string>{"old.cap"};
        for (const std::string& name : names)
            std::ofstream(folder / name) << "old " << name;
        CFakeCaptureRelay relay = ThreeRecordRelay();
        row.m_spoil(relay);
        std::vector<std::string> messages;
        if (row.m_bComtrade)
        {
            CDfrRecords records(relay);
            ListDfrRecords(records, messages);
            CCancelAtStep progress;
            EXPECT_FALSE(
                records.SaveRecord(0, CaptureFileTarget::ComtradePaths(folder / "old"), 1, progress, messages));
        }
        else
        {
            CWaveCaptureRecords records(relay);
            records.Open(true);
            EXPECT_FALSE(records.SaveRecord(0, true, folder / "old.cap", "830R0412-61110", messages));
        }
        EXPECT_THAT(messages, ElementsAre(row.m_strMessage));
        EXPECT_EQ(folder.Names(), names) << "no temporary file left";
        for (const std::string& name : names)
            EXPECT_EQ(ReadCaptureFile(folder / name), "old " + name);
    }
}
} // namespace
