/*
 * Checks the texts of capture files and the choice of file names without a relay: the records are
 * filled in memory and the produced text is split into lines that are compared by position. The
 * first group covers the waveform capture file, the second the COMTRADE configuration and data
 * lines, the third the paths and the refusal of special files. Small builders supply one known
 * record for each format, and tests change single fields of it. Line numbers in the checks follow
 * from the block and channel counts, so a change of layout moves many of them together.
 */
#include "CaptureTestFiles.h"

#include "quorel/capture/model/CaptureFileTarget.h"
#include "quorel/capture/model/ComtradeFile.h"
#include "quorel/capture/model/WaveCaptureFile.h"
#include "quorel/records/DfrWaveCapture.h"
#include "quorel/records/WaveCapture.h"
#include "quorel/records/WcapDataRecd.h"

#include <gmock/gmock.h>

#include <sys/stat.h>

#include <cstring>
#include <memory>

namespace
{
// Record 3 (index 2) of the example: trigger position 12, 05/06/2003 14:05:09.123, header word 4660; the
// first row of block 0 is 1 to 6 and 65535, the block values of block 0 are 7 to 12.
struct CWaveCaptureExample
{
    // Holds the headers of all the records, while the data below belong to one record. The tests
    // therefore pass index 2 to say which header goes with the data.
    CWaveCapture headers;
    std::unique_ptr<CWcapDataRecd> data = std::make_unique<CWcapDataRecd>();

    explicit CWaveCaptureExample(int nRecordType)
    {
        headers.m_anHeaderTriggerPosition[2] = 12;
        std::strcpy(headers.m_aszHeaderDate[2], "05/06/2003");
        std::strcpy(headers.m_aszHeaderTime[2], "14:05:09.123");
        headers.m_anHeaderWord[2] = 4660;
        headers.m_anHeaderRecordType[2] = nRecordType;
        std::strcpy(headers.m_szIdentification, "KZR6100 FEEDER");
        // Fills just the first row of seven samples. The rows after it stay 0, which the
        // line-by-line test relies on.
        const uint32_t row[7] = {1, 2, 3, 4, 5, 6, 65535};
        std::memcpy(data->m_adwSample, row, sizeof row);
        // The second index is the block, so only block 0 gets values: 7 for the first, 8 for the
        // next and so on.
        for (int i = 0; i < CWcapDataRecd::kBlockValues; ++i)
            data->m_aadwBlockValue[i][0] = uint32_t(7 + i);
    }
};

TEST(WaveCaptureFile, ExampleRecordLineByLine)
{
    const CWaveCaptureExample example(0);
    const std::vector<std::string> lines =
        CaptureLines(WaveCaptureFile::Text(example.headers, *example.data, 2, "830R0412-61110"));
    // Two heading lines, then 32 blocks of eight sample rows and one line of block values, then
    // two closing lines: 2 + 288 + 2.
    ASSERT_EQ(lines.size(), 292u) << "2 + 32 x 9 + 2";
    EXPECT_EQ(lines[0], "KZR6100        ");
    // Numbers are padded with zeros, 12 to 012 and 4660 to 04660. The date loses its century and
    // the time its last digit.
    EXPECT_EQ(lines[1], "012;05/06/03;14:05:09.12;04660;000;000");
    EXPECT_EQ(lines[2], "00001;00002;00003;00004;00005;00006;65535");
    EXPECT_EQ(lines[3], "00000;00000;00000;00000;00000;00000;00000");
    // Index 10 is the ninth line of block 0: two heading lines and eight sample rows come before
    // it.
    EXPECT_EQ(lines[10], "00007;00008;00009;00010;00011;00012");
    EXPECT_EQ(lines[290], "KZR6100 FEEDER");
    EXPECT_EQ(lines[291], "830R041261110");
}

TEST(WaveCaptureFile, BlocksFollowTheRecordTypeOfTheHeader)
{
    const struct
    {
        int m_nType;
        // Each type up to 3 doubles the 32 blocks: type 1 gives 4 + 64 x 9 = 580 lines and type 3
        // gives 4 + 256 x 9 = 2308. Type 7 gives the same length as type 3.
        size_t m_nLines;
    } rows[] = {{0, 292}, {1, 580}, {2, 1156}, {3, 2308}, {7, 2308}};
    for (const auto& row : rows)
    {
        const CWaveCaptureExample example(row.m_nType);
        EXPECT_EQ(CaptureLines(WaveCaptureFile::Text(example.headers, *example.data, 2, "X")).size(), row.m_nLines)
            << "type " << row.m_nType;
    }
    const CWaveCaptureExample example(0);
    // Index 8 lies past the eight records (0 to 7) and yields an empty text.
    EXPECT_EQ(WaveCaptureFile::Text(example.headers, *example.data, 8, "X"), "") << "no record 9";
}

TEST(WaveCaptureFile, DatesTimesAndCatalogNumbers)
{
    EXPECT_EQ(WaveCaptureFile::FileDate("01/01/1990"), "01/01/90");
    // A date that is not in the ten-character form is passed on unchanged, as is a time without
    // milliseconds below.
    EXPECT_EQ(WaveCaptureFile::FileDate("1/1/90"), "1/1/90");
    EXPECT_EQ(WaveCaptureFile::FileTime("12:00:00.000"), "12:00:00.00");
    EXPECT_EQ(WaveCaptureFile::FileTime("12:00"), "12:00");
    // The result is the part before the dash followed by the last five characters of the whole
    // number: "830R0412" and "61110".
    EXPECT_EQ(WaveCaptureFile::FileCatalog("830R0412-61110"), "830R041261110");
    EXPECT_EQ(WaveCaptureFile::FileCatalog("830R041261110"), "830R04126111061110")
        << "no dash: the number and its last five";
    // Shorter than five characters, the whole "A-B" counts as the end and follows the "A" before
    // the dash.
    EXPECT_EQ(WaveCaptureFile::FileCatalog("A-B"), "AA-B");
}

TEST(WaveCaptureFile, ControlCharactersOfRelayTextsAreWrittenAsBlanks)
{
    CWaveCaptureExample example(0);
    // Each control character becomes one blank, so CR LF turns into two and the text keeps its
    // length.
    std::strcpy(example.headers.m_szIdentification, "LINE\r\nTWO\tX");
    std::strcpy(example.headers.m_aszHeaderTime[2], "14:05\n09.12");
    const std::string text = WaveCaptureFile::Text(example.headers, *example.data, 2, "830R\r0412-61110");
    const std::vector<std::string> lines = CaptureLines(text);
    // A line end let through from any of the three texts would add lines and shift the ones after
    // it.
    ASSERT_EQ(lines.size(), 292u) << "no line broken by the relay's texts";
    EXPECT_EQ(lines[1], "012;05/06/03;14:05 09.12;04660;000;000");
    EXPECT_EQ(lines[290], "LINE  TWO X");
    EXPECT_EQ(lines[291], "830R 041261110");
}

// ---------------------------------------------------------------------------------------------------------
// COMTRADE

// A synthetic record of 9 analog channels at 1920 samples per second: channel n (1 to 9) has identifier "I" and
// its digit, phase "A" + n - 1, units "A" and multiplier n / 1000; channel 5 is "VA", phase "A", "kV" and
// 123 / 100000. Trigger 06/05/03 14:05:09.07; 2 pre-trigger cycles, offset count 3.
CDfrRecordStatus NineChannelStatus()
{
    CDfrRecordStatus status;
    status.m_wYear = 3;
    status.m_wMonth = 6;
    status.m_wDay = 5;
    status.m_wHours = 14;
    status.m_wMinutes = 5;
    status.m_wSeconds = 9;
    status.m_wHundredths = 7;
    status.m_wOffsetCount = 3;
    status.m_wDataChannels = 9;
    status.m_wAnalogCount = 9;
    // Differs from 70 on purpose of the check that the configuration declares 70 digital lines
    // whatever is given here.
    status.m_wDigitalCount = 12;
    status.m_wLineFrequency = 60;
    status.m_wSamplingRates = 1;
    status.m_wSampleRate = 1920;
    status.m_wLastSample = 24;
    for (int i = 0; i < 9; ++i)
    {
        CDfrChannel& channel = status.m_aChannel[i];
        channel.m_wNumber = uint16_t(i + 1);
        // Two characters share one word, the first in the high byte: channel 3 gets "I3".
        channel.m_wIdentifier = uint16_t(('I' << 8) | ('1' + i));
        channel.m_wPhase = uint16_t('A' + i);
        channel.m_wUnits = uint16_t('A' << 8 | ' ');
        channel.m_dwNumerator = uint32_t(i + 1);
        channel.m_lDivisor = 1000;
    }
    // Channel 5 differs from its neighbours in every text and in its multiplier, so a line built
    // from the wrong channel shows up. 123 / 100000 must appear as 0.00123.
    CDfrChannel& five = status.m_aChannel[4];
    five.m_wIdentifier = 0x5641;
    five.m_wPhase = 0x0041;
    five.m_wUnits = 0x6B56;
    five.m_dwNumerator = 123;
    five.m_lDivisor = 100000;
    return status;
}

CDfrControl TwoCyclesBefore()
{
    CDfrControl control;
    control.m_wPreTriggerCycles = 2;
    return control;
}

TEST(ComtradeFile, ConfigurationOfTheNineChannelRecord)
{
    CDfrRecordStatus status = NineChannelStatus();
    const std::vector<std::string> lines = CaptureLines(ComtradeFile::ConfigurationText(TwoCyclesBefore(), status, 1));
    // Two heading lines, one per analog channel, one per digital channel, and six closing lines
    // make 87.
    ASSERT_EQ(lines.size(), 2u + 9 + 70 + 6);
    EXPECT_EQ(lines[0], "KZR6100X     ,1");
    EXPECT_EQ(lines[1], "79,9A,70D") << "70 digital lines declared whatever the relay's digital count";
    EXPECT_EQ(lines[2], "1,I1,A,,A ,0.001,0,0,-32768,32767");
    // Analog channel n stands at index n + 1, so channel 5 is at 6.
    EXPECT_EQ(lines[6], "5,VA,A,,kV,0.00123,0,0,-32768,32767");
    // With nine analog lines, digital channel n stands at index n + 10. Channels 1 to 32 are fault
    // status, 33 to 64 pickup status and 65 to 70 miscellaneous status.
    EXPECT_EQ(lines[11], "1, Fault Stat 27,0");
    EXPECT_EQ(lines[11 + 23], "24, Fault Stat 51P,0");
    EXPECT_EQ(lines[11 + 32], "33,Pickup Stat  27,0");
    EXPECT_EQ(lines[11 + 64], "65,Misc Stat Master Trip,0");
    EXPECT_EQ(lines[11 + 65], "66,Misc Stat 52A,1");
    EXPECT_EQ(lines[80], "70,Misc Stat 52B,0");
    EXPECT_EQ(lines[81], "60");
    EXPECT_EQ(lines[82], "1");
    EXPECT_EQ(lines[83], "1920,24");
    // 2 cycles of 16640 us and 3 offset counts of 1040 us before 14:05:09.070000.
    EXPECT_EQ(lines[84], "06/05/03,14:05:09.033600");
    EXPECT_EQ(lines[85], "06/05/03,14:05:09.070000") << "zero-padded";
    EXPECT_EQ(lines[86], "ASCII");
}

TEST(ComtradeFile, AnalogCountIsFixedBeforeTheFileAndBoundedByTheDataLine)
{
    CDfrRecordStatus status = NineChannelStatus();
    status.m_wAnalogCount = 10;
    status.m_wDataChannels = 7;
    // The smallest of three limits wins: the analog count (10), the data channels (7) and the nine
    // values that a data line can hold.
    EXPECT_EQ(ComtradeFile::AnalogCount(status), 7);
    const std::vector<std::string> lines = CaptureLines(ComtradeFile::ConfigurationText({}, status, 4095));
    EXPECT_EQ(lines[0], "KZR6100X     ,4095") << "the unit address in decimal";
    EXPECT_EQ(lines[1], "77,7A,70D");
    EXPECT_EQ(lines.size(), 2u + 7 + 70 + 6);
    status.m_wAnalogCount = 10;
    status.m_wDataChannels = 10;
    EXPECT_EQ(ComtradeFile::AnalogCount(status), 9) << "a data line holds 9 values of a block";
}

TEST(ComtradeFile, ConfigurationProblemsAndThePeriod)
{
    CDfrRecordStatus status = NineChannelStatus();
    EXPECT_EQ(ComtradeFile::ConfigurationProblem(status), "");
    status.m_wSampleRate = 0;
    EXPECT_EQ(ComtradeFile::ConfigurationProblem(status), "The record's sample rate is 0.");
    // Starts again from a good record, so the sample rate of 0 cannot hide the divisor's message.
    status = NineChannelStatus();
    status.m_aChannel[8].m_lDivisor = 0;
    EXPECT_EQ(ComtradeFile::ConfigurationProblem(status), "The multiplier divisor of analog channel 9 is 0.");
    // The divisor of channel 9 is still 0 here, but with eight analog channels that channel is no
    // longer written.
    status.m_wAnalogCount = 8;
    EXPECT_EQ(ComtradeFile::ConfigurationProblem(status), "") << "a channel not written is not checked";
    // Whole microseconds, rounded down: 1000000 / 1920 is 520.8 and gives 520. A rate of 0 gives 0
    // instead of a division by zero.
    EXPECT_EQ(ComtradeFile::SamplePeriod(1920), 520u);
    EXPECT_EQ(ComtradeFile::SamplePeriod(960), 1041u);
    EXPECT_EQ(ComtradeFile::SamplePeriod(0), 0u);
}

TEST(ComtradeFile, FirstSampleTimeIsCarriedIntoThePreviousDay)
{
    const struct
    {
        uint16_t m_wYear, m_wMonth, m_wDay, m_wHundredths, m_wPre, m_wOffset;
        const char* m_pszFirst;
    } rows[] = {
        {3, 1, 1, 1, 2, 0, "12/31/02,23:59:59.975680"},
        {4, 3, 1, 0, 1, 0, "02/29/04,23:59:59.982320"},
        {3, 13, 1, 5, 2, 0, "13/01/03,00:00:00.050000"}, // no such month: the trigger as it stands
    };
    for (const auto& row : rows)
    {
        CDfrRecordStatus status;
        status.m_wYear = row.m_wYear;
        status.m_wMonth = row.m_wMonth;
        status.m_wDay = row.m_wDay;
        status.m_wHundredths = row.m_wHundredths;
        // The count set is one more than the table's offset, so an offset of 0 still takes one
        // count off.
        status.m_wOffsetCount = uint16_t(row.m_wOffset + 1);
        CDfrControl control;
        control.m_wPreTriggerCycles = row.m_wPre;
        EXPECT_EQ(ComtradeFile::FirstSampleTime(control, status), row.m_pszFirst);
    }
}

TEST(ComtradeFile, DataLinesOfABlock)
{
    CDfrDataBlock block;
    for (int i = 0; i < CDfrDataBlock::kSamples; ++i)
        block.m_anSample[i] = int16_t(i + 1);
    // Index 71 is channel 9 of the eighth line (7 x 9 + 8). It holds the lowest 16-bit value, to
    // show that the sign and all digits are written.
    block.m_anSample[71] = -32768;
    block.m_dwFaultStatus = 1u << 23;
    block.m_dwMiscStatus = 1u;
    // BlockLines advances both variables, which carries the numbering and the time from one block
    // to the next.
    uint32_t nSample = 1;
    uint32_t dwTime = 0;
    const std::vector<std::string> lines = CaptureLines(ComtradeFile::BlockLines(block, 9, nSample, dwTime, 520));
    ASSERT_EQ(lines.size(), 8u);
    std::string digital;
    for (int i = 0; i < 70; ++i)
        digital += i == 23 || i == 64 ? ",1" : ",0";
    EXPECT_EQ(lines[0], "0000000001,0000000000,1,2,3,4,5,6,7,8,9" + digital);
    EXPECT_EQ(lines[1], "0000000002,520,10,11,12,13,14,15,16,17,18" + digital);
    EXPECT_EQ(lines[7], "0000000008,3640,64,65,66,67,68,69,70,71,-32768" + digital);
    EXPECT_EQ(nSample, 9u);
    // The sample number is left at the next one to write, but the time at the last one written.
    // The next block therefore adds 520 before its first line and starts at 4160.
    EXPECT_EQ(dwTime, 3640u);
    // With two channels, a line takes two samples instead of nine before the digital places begin.
    const std::vector<std::string> next = CaptureLines(ComtradeFile::BlockLines(block, 2, nSample, dwTime, 520));
    EXPECT_THAT(next[0], testing::StartsWith("0000000009,4160,1,2,0,0,"));
}

// ---------------------------------------------------------------------------------------------------------
// The files the user chooses

TEST(CaptureFileTarget, ComtradePairOfAChosenName)
{
    // A .cfg ending in either case is kept and replaced by .dat for the data. Any other ending is
    // treated as part of the name, and "cfg" without a dot is a plain name.
    const struct
    {
        const char* m_pszChosen;
        const char* m_pszConfiguration;
        const char* m_pszData;
    } rows[] = {
        {"/d/fault1.cfg", "/d/fault1.cfg", "/d/fault1.dat"},
        {"/d/results", "/d/results.cfg", "/d/results.dat"},
        {"/d/x.CFG", "/d/x.CFG", "/d/x.dat"},
        {"/d/a.txt", "/d/a.txt.cfg", "/d/a.txt.dat"},
        {"cfg", "cfg.cfg", "cfg.dat"},
    };
    for (const auto& row : rows)
    {
        const CaptureFileTarget::CComtradePaths paths = CaptureFileTarget::ComtradePaths(row.m_pszChosen);
        EXPECT_EQ(paths.m_strConfiguration, row.m_pszConfiguration);
        EXPECT_EQ(paths.m_strData, row.m_pszData);
    }
}

TEST(CaptureFileTarget, SpecialFilesAreRefusedWithTheirKind)
{
    CCaptureTestFolder folder;
    ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);
    EXPECT_THAT(CaptureFileTarget::RefusedText(folder / "pipe"), testing::HasSubstr("a FIFO, not a regular file"));
    // An empty name stands for the test folder itself.
    EXPECT_THAT(CaptureFileTarget::RefusedText(folder / ""), testing::HasSubstr("a folder"));
    // An empty text means that the name may be used, also when no file has it yet.
    EXPECT_EQ(CaptureFileTarget::RefusedText(folder / "new.cap"), "");
    EXPECT_FALSE(CaptureFileTarget::Exists(folder / "new.cap"));
    // Exists reports a FIFO as present, so it does not replace the check by RefusedText.
    EXPECT_TRUE(CaptureFileTarget::Exists(folder / "pipe"));
}
} // namespace
