/*
 * Calls the exported waveform capture functions and checks three things against a simulated relay:
 * the return value, the data left in the caller's structures and the exact commands sent. The
 * tests load the simulated capture with settings, headers or record blocks, bind or call an
 * export, then compare the command log in order. Command positions in that log are part of the
 * expectation, so an added or reordered command breaks the tests. Some tests inject link faults
 * after a counted number of frames, which ties them to the frame counts of the answers before.
 * Time formatting is tested directly, without the relay.
 */
#include "VyrLibraryFixture.h"

#include "protocol/link/MessObj.h"
#include "protocol/vyr/VyrExports.h"
#include "protocol/vyr/VyrWaveTransfers.h"
#include "vyrpad/records/VyrWaveCapture.h"
#include "vyrpad/records/VyrWcapDataRecd.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstring>
#include <memory>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace
{
using namespace vyr;
using VyrWaveExportTest = CVyrLibraryFixture;

// The top bit of the first byte selects the form. When set, the other 31 bits are a big-endian
// count of milliseconds: 0x36EE81 is 3,600,001, one hour and 1 ms. When clear, the four bytes are
// hours, minutes, seconds and hundredths, so a last byte of 4 prints as .040.
TEST(VyrWcapTimeTest, MillisecondAndHundredthForms)
{
    struct CRow
    {
        Bytes m_bytes;
        const char* m_pszText;
    };
    const CRow rows[] = {
        {{0x80, 0x00, 0x03, 0xE8}, "00:00:01.000"},
        {{1, 2, 3, 4}, "01:02:03.040"},
        {{0x80, 0x36, 0xEE, 0x81}, "01:00:00.001"},
    };
    for (const CRow& row : rows)
    {
        char text[CVyrWaveCapture::kTimeTextSize];
        FormatWcapTime(row.m_bytes.data(), text);
        EXPECT_STREQ(text, row.m_pszText);
    }
    char text[CVyrWaveCapture::kTimeTextSize];
    // With the top bit masked off this is 2,147,483,647 ms. Three hour digits make the text one
    // character longer than the usual twelve, so the length check proves that the terminator still
    // fits.
    FormatWcapTime(Bytes{0xFF, 0xFF, 0xFF, 0xFF}.data(), text);
    EXPECT_EQ(std::strlen(text), sizeof text - 1) << "a count of 596 hours is cut at the field's end";
}

TEST_F(VyrWaveExportTest, StartAndStopCommands)
{
    auto* startStop = BIND_EXPORT(m_library, VyrWcapStartStop);
    EXPECT_EQ(startStop(1), 1);
    EXPECT_EQ(startStop(0), 1);
    // Any nonzero argument, even a negative one, has to act as a start; only 0 stops.
    EXPECT_EQ(startStop(-5), 1);
    EXPECT_THAT(Commands(), ElementsAre(Command({14, 2}), Command({14, 3}), Command({14, 2})));
    EXPECT_THAT(m_wave->StartsAndStops(), ElementsAre(true, false, true));
}

TEST_F(VyrWaveExportTest, SettingsTransfersLeaveTheCaptureAsTheyFoundIt)
{
    m_wave->SetSettings({{0x11, 0x22, 0x33}, 40, 0x81});
    m_wave->SetRelayText("VYR6100X CAPT  ");
    CVyrWaveCapture capture;
    ASSERT_EQ(Call("GetVyrWcapSet", capture), 1);
    // The running state is asked for first. As the capture is stopped, the settings are read with
    // no stop before or start after.
    EXPECT_THAT(Commands(), ElementsAre(Command({14, 11}), Command({14, 1}))) << "a stopped capture";
    EXPECT_THAT(capture.m_anTriggerSource, ElementsAre(0x11, 0x22, 0x33));
    EXPECT_EQ(capture.m_lTriggerPosition, 40);
    EXPECT_EQ(capture.m_nModeWord, 0x81);
    EXPECT_STREQ(capture.m_szRelayText, "VYR6100X CAPT  ");

    // Without this, the positions used below would still count the commands of the first transfer.
    m_sim->ClearLog();
    m_wave->SetRunning(true);
    capture.m_strPassword = kPassword;
    capture.m_anTriggerSource[1] = 0x44;
    capture.m_lTriggerPosition = 63;
    ASSERT_EQ(Call("SendVyrWcapSet", capture), 1);
    // A running capture is stopped before the settings are written and started again afterwards.
    EXPECT_THAT(Commands(), ElementsAre(Command({14, 11}), Command({14, 3}), Command({14, 0}), Command({14, 2})));
    // The units sent with the third command: password, two fixed bytes, the three trigger sources,
    // the position and the mode, then a 16-bit big-endian sum of all the bytes before it. Here
    // that sum is 818, or 0x0332.
    EXPECT_EQ(UnitsOf(2), Concat({Text("ABCD"),
                                  {0x00, 0xE0, 0x11, 0x44, 0x33, 0, 63, 0x81, 0},
                                  Be16({0x41 + 0x42 + 0x43 + 0x44 + 0xE0 + 0x11 + 0x44 + 0x33 + 63 + 0x81})}));
    EXPECT_TRUE(m_wave->Running());
    EXPECT_EQ(m_wave->Settings().m_abTriggerSource[1], 0x44);
}

TEST_F(VyrWaveExportTest, AFailedRestartFailsTheTransfer)
{
    m_wave->SetRunning(true);
    m_wave->SetSettings({{1, 2, 3}, 4, 5});
    // Each spoiled acknowledgement may cost a wait, so a short time-out keeps the test quick.
    SetReadTimeout(20);
    // The stop is acknowledged; every acknowledgement of the start is spoiled.
    m_sim->AddFault({CRelaySim::EFault::NonAck, 1, 10});
    CVyrWaveCapture capture;
    EXPECT_EQ(Call("GetVyrWcapSet", capture), 0);
    EXPECT_EQ(capture.m_lTriggerPosition, 4) << "the settings read before the restart stay";
    // Position 3 is the start, after the state query, the stop and the settings read.
    EXPECT_EQ(Commands().at(3), Command({14, 2}));
}

TEST_F(VyrWaveExportTest, HeadersOfTheEightRecords)
{
    Bytes data = Text("HEADERS TEXT 15");
    // Twelve bytes per record follow the 15 text bytes: an identifying byte, three date bytes with
    // the year first, four time bytes, and the size code at offset 10.
    for (uint8_t e = 0; e < 8; ++e)
        data = Concat({data, {uint8_t(0xA0 + e), 3, 7, uint8_t(e + 1), 1, 2, 3, 4, 0, 0, uint8_t(e), 0}});
    // Overwrites the time of record 7, at 15 + 84 + 4 = 103, with the millisecond form, so both
    // forms pass through one transfer.
    std::copy_n(Bytes{0x80, 0x00, 0x03, 0xE8}.begin(), 4, data.begin() + 15 + 12 * 7 + 4);
    m_wave->SetHeaderData(data);
    CVyrWaveCapture capture;
    ASSERT_EQ(Call("GetVyrWcapHeaders", capture), 1);
    EXPECT_STREQ(capture.m_szRelayText, "HEADERS TEXT 15");
    EXPECT_EQ(capture.m_anHeaderByte[7], 0xA7);
    EXPECT_STREQ(capture.m_aszHeaderDate[0], "07/01/2003");
    EXPECT_STREQ(capture.m_aszHeaderTime[0], "01:02:03.040");
    EXPECT_STREQ(capture.m_aszHeaderTime[7], "00:00:01.000");
    EXPECT_THAT(capture.m_anHeaderSizeCode, ElementsAre(0, 1, 2, 3, 4, 5, 6, 7));
}

// A record of blocks whose samples and status words tell block and position apart.
std::vector<CVyrWaveDataSets::CBlock> Blocks(int count)
{
    std::vector<CVyrWaveDataSets::CBlock> blocks(static_cast<size_t>(count));
    for (size_t i = 0; i < blocks.size(); ++i)
    {
        // The factor 100 exceeds the 64 samples, so no two blocks share a value: block 127, sample
        // 63 holds 12763.
        for (size_t k = 0; k < 64; ++k)
            blocks[i].m_anSample[k] = uint16_t(i * 100 + k);
        // Nine words fit within the step of 10, which keeps the status values distinct too.
        for (size_t k = 0; k < 9; ++k)
            blocks[i].m_anStatus[k] = uint16_t(0x8000 + i * 10 + k);
    }
    return blocks;
}

TEST_F(VyrWaveExportTest, ARecordIsReadBlockByBlock)
{
    m_wave->SetRecord(2, Blocks(128));
    CVyrWaveCapture headers;
    // The block count comes from the size code in the headers, not from the relay: code 2 means
    // 128 blocks.
    headers.m_anHeaderSizeCode[2] = 2;
    auto record = std::make_unique<CVyrWcapDataRecd>();
    record->m_nRecordNumber = 2;
    auto* get = BIND_EXPORT(m_library, GetVyrWcapRecord);
    ASSERT_EQ(get(&headers, record.get()), 1);
    EXPECT_EQ(record->m_nBlockCount, 128);
    const std::vector<std::string> commands = Commands();
    // Two commands per block, one for the samples' part and one for the second part.
    ASSERT_EQ(commands.size(), 256u);
    EXPECT_EQ(commands[0], Command({14, 5}));
    // The first request carries the record number three times.
    EXPECT_EQ(UnitsOf(0), Bytes({2, 2, 2}));
    EXPECT_EQ(commands[1], Command({14, 8}));
    // Later blocks use different command codes from block 0: 6 and 9 in place of 5 and 8.
    EXPECT_EQ(commands[2], Command({14, 6}));
    EXPECT_EQ(commands[3], Command({14, 9}));
    EXPECT_EQ(record->m_anSample[0], 0);
    EXPECT_EQ(record->m_anSample[127 * 64 + 63], 12763);
    // Status is indexed by word first and block second, the reverse of the relay's order.
    EXPECT_EQ(record->m_aanStatus[8][127], 0x8000 + 1270 + 8);
    EXPECT_EQ(record->m_aanStatus[0][1], 0x8000 + 10);
}

TEST_F(VyrWaveExportTest, AFailedBlockIsAskedAgain)
{
    m_wave->SetRecord(0, Blocks(32));
    CVyrWaveCapture headers;
    headers.m_anHeaderSizeCode[0] = 4; // its low two bits: 32 blocks
    auto record = std::make_unique<CVyrWcapDataRecd>();
    SetReadTimeout(20);
    // The first part of block 0 (45 frames after an ACK) and its second part (9) pass; block 1's first part is
    // lost once.
    m_sim->AddFault({CRelaySim::EFault::Silence, 1 + 45 + 9, 1});
    auto* get = BIND_EXPORT(m_library, GetVyrWcapRecord);
    ASSERT_EQ(get(&headers, record.get()), 1);
    EXPECT_EQ(record->m_nBlockCount, 32);
    const std::vector<std::string> commands = Commands();
    ASSERT_GE(commands.size(), 7u);
    EXPECT_EQ(commands[2], Command({14, 6}));
    // The cut answer left the line out of step: a proof read proves it before the block is asked for again. The
    // lost frame stays counted as owed, but the proof's answer is told by its kind wherever it stands: one proves.
    EXPECT_TRUE(IsProofRead(commands[3], 1, ELinkFamily::Vyr)) << commands[3];
    // Code 7 asks for the same block again, where 6 would move on to the next one.
    EXPECT_EQ(commands[4], Command({14, 7}));
    // The next block follows, after a proof read once more when it starts within a frame's read time-out.
    const auto next = std::find_if(commands.begin() + 5, commands.end(),
                                   [](const std::string& c) { return !IsProofRead(c, 1, ELinkFamily::Vyr); });
    ASSERT_NE(next, commands.end());
    EXPECT_EQ(*next, Command({14, 9}));
    // The repeated block must land in its own place, and block 31 shows that those after it did
    // not shift.
    EXPECT_EQ(record->m_anSample[64 + 5], 105);
    EXPECT_EQ(record->m_anSample[31 * 64], 3100);
}

TEST_F(VyrWaveExportTest, ARecordNumberOutsideTheEightSendsNothing)
{
    CVyrWaveCapture headers;
    auto record = std::make_unique<CVyrWcapDataRecd>();
    auto* get = BIND_EXPORT(m_library, GetVyrWcapRecord);
    for (int32_t number : {-1, 8, 1000})
    {
        record->m_nRecordNumber = number;
        EXPECT_EQ(get(&headers, record.get()), 0);
    }
    // The range check, 0 to 7, has to come before any traffic.
    EXPECT_THAT(m_sim->Log(), IsEmpty());
}
} // namespace
