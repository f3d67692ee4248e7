/*
 * Writes programmable input and output maps and output timers through the library's exports to a
 * simulated relay, reads them back, and checks both the records and the exact steps on the line.
 * The firmware in the record decides which memory blocks follow the four numbered blocks, and for
 * outputs the relay type decides the row layout. Memory writes end with a commit, while the
 * numbered blocks need none. A record passed to a read must therefore have its firmware, and for
 * outputs its relay type, set beforehand.
 */
#include "LibraryExportFixture.h"

#include "protocol/kzr/PgmLogicExports.h"
#include "quorel/records/PgmInputs.h"
#include "quorel/records/PgmOutputs.h"
#include "quorel/records/TimeDelays.h"
#include "tests/support/KzrSampleRecords.h"

#include <gmock/gmock.h>

#include <cstring>
#include <string>

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using Bytes = CRelaySim::Bytes;
using Steps_t = std::vector<std::string>;

namespace
{
// Binds the six exports before each test. m_sim, m_library and the log helpers come from the base
// class, so its SetUp has to run first.
class PgmLogicExportTest : public CLibraryExportFixture
{
protected:
    void SetUp() override
    {
        CLibraryExportFixture::SetUp();
        m_pReceivePgmInputs = BIND_EXPORT(m_library, ReceivePgmInputs);
        m_pSendPgmInputs = BIND_EXPORT(m_library, SendPgmInputs);
        m_pReceivePgmOutputs = BIND_EXPORT(m_library, ReceivePgmOutputs);
        m_pSendPgmOutputs = BIND_EXPORT(m_library, SendPgmOutputs);
        m_pGetPgmOutputTimers = BIND_EXPORT(m_library, GetPgmOutputTimers);
        m_pSendPgmOutputTimers = BIND_EXPORT(m_library, SendPgmOutputTimers);
        // A failure while binding ends SetUp here, and GoogleTest then skips the test body with
        // its unchecked calls.
        ASSERT_FALSE(HasFailure());
    }

    decltype(&ReceivePgmInputs) m_pReceivePgmInputs = nullptr;
    decltype(&SendPgmInputs) m_pSendPgmInputs = nullptr;
    decltype(&ReceivePgmOutputs) m_pReceivePgmOutputs = nullptr;
    decltype(&SendPgmOutputs) m_pSendPgmOutputs = nullptr;
    decltype(&GetPgmOutputTimers) m_pGetPgmOutputTimers = nullptr;
    decltype(&SendPgmOutputTimers) m_pSendPgmOutputTimers = nullptr;
};

// Takes the first list by value and extends that copy, so the shared step lists of a test can be
// joined again for the next row.
Steps_t Concat2(Steps_t first, const Steps_t& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// For each firmware, writes a sample map, reads it into an empty record and compares the two.
// Firmware 5.1 and 5.41 use the three memory blocks, 5.0 and 101.92 do not, so the choice is not
// simply every version from 5.1 upwards.
TEST_F(PgmLogicExportTest, InputMapRoundTripsByFirmware)
{
    // Block 4 is written before block 3, while the reads go in plain order. The step lists are
    // compared in order, so a change of sequence fails here.
    const Steps_t blocks = {"11-1", "11-2", "11-4", "11-3"};
    const Steps_t reads = {"4-1", "4-2", "4-3", "4-4"};
    struct Row
    {
        float m_fFirmware;
        bool m_bMemory;
    } rows[] = {{5.0f, false}, {5.1f, true}, {5.41f, true}, {101.92f, false}};
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.m_fFirmware);
        m_sim->ClearLog();
        CPgmInputs sent = SamplePgmInputs(row.m_fFirmware);
        ASSERT_EQ(m_pSendPgmInputs(&sent), 1);
        Steps_t expected = blocks;
        if (row.m_bMemory)
            expected.insert(expected.end(), {"W0180", "W019D", "W0134", "C0001"});
        EXPECT_EQ(Steps(*m_sim), expected);

        m_sim->ClearLog();
        CPgmInputs back;
        // The read chooses its blocks by this field. Left unset, it would not tell the export
        // whether the memory blocks exist.
        back.m_fFirmware = row.m_fFirmware;
        ASSERT_EQ(m_pReceivePgmInputs(&back), 1);
        expected = reads;
        if (row.m_bMemory)
            expected.insert(expected.end(), {"R0180", "R019D", "R0134"});
        EXPECT_EQ(Steps(*m_sim), expected);

        EXPECT_THAT(back.m_adwInputMaskA, ElementsAreArray(sent.m_adwInputMaskA));
        EXPECT_THAT(back.m_adwInputMaskB, ElementsAreArray(sent.m_adwInputMaskB));
        EXPECT_THAT(back.m_adwInputMaskC, ElementsAreArray(sent.m_adwInputMaskC));
        EXPECT_EQ(back.m_dwInputSense, 0x89ABCDEFu);
        EXPECT_STREQ(back.m_aszInputName[0], "IN1     ");
        EXPECT_STREQ(back.m_aszInputName[12], "EIGHTCHR");
        if (row.m_bMemory)
        {
            EXPECT_THAT(back.m_adwInputMaskE, ElementsAreArray(sent.m_adwInputMaskE));
            EXPECT_THAT(back.m_adwInputMaskD, ElementsAreArray(sent.m_adwInputMaskD));
            EXPECT_STREQ(back.m_aszBlockName[5], "BLK6    ");
        }
        else
        {
            // Without the memory blocks these fields keep their empty state; the read does not
            // invent values for them.
            EXPECT_EQ(back.m_adwInputMaskE[0], 0u);
            EXPECT_STREQ(back.m_aszBlockName[0], "");
        }
    }
    // One commit for each of the two rows with memory blocks. ClearLog empties the steps but not
    // this list, so it covers the whole loop.
    EXPECT_THAT(m_sim->Commits(), ElementsAre(0x0001, 0x0001));
}

TEST_F(PgmLogicExportTest, InputBlocksByteForByte)
{
    CPgmInputs sent = SamplePgmInputs(5.1f);
    ASSERT_EQ(m_pSendPgmInputs(&sent), 1);
    // Behind the password and 0xFF comes the block's number: 0xB1 holds function 11 in its high
    // half and sub-function 1 in its low half. 29 groups of three bytes follow and then one 0xFF,
    // 94 bytes before the sum.
    Bytes block1 = {'A', 'B', 'C', 'D', 0xFF, 0xB1};
    for (uint8_t i = 0; i < 29; ++i)
        block1.insert(block1.end(), {0xF0, i, uint8_t(i + 1)});
    block1.push_back(0xFF);
    EXPECT_EQ(m_sim->LastWrite({11, 1}), WithSum(block1));
    // An input name of 3 characters goes as those characters and five blanks.
    const Bytes block4 = m_sim->LastWrite({11, 4});
    // The first six bytes are the password and the two head bytes, so the first name fills bytes 6
    // to 13.
    EXPECT_EQ(Bytes(block4.begin() + 6, block4.begin() + 14), Text("IN1     "));
    EXPECT_EQ(Bytes(block4.end() - 4, block4.end() - 2), (Bytes{0xFF, 0xFF}));

    const auto exchanges = HostExchanges(*m_sim);
    // Four blocks, three memory writes and one commit. Index 4 is thus the first memory write and
    // index 7 the commit.
    ASSERT_EQ(exchanges.size(), 8u);
    // Masks E travel first byte low, and the write puts 0xFF there.
    EXPECT_EQ(Bytes(exchanges[4].m_units.begin(), exchanges[4].m_units.begin() + 7),
              (Bytes{0x01, 0x80, 29, 0xFF, 0x10, 0xFF, 0x11}));
    EXPECT_EQ(exchanges[7].m_units, CommitUnits(0x0001));

    // The word 0x3412 arrives as the bytes 0x34 and 0x12. The first one is the low byte, so the
    // mask reads 0x1234.
    m_sim->SetWord(0x0180, 0x3412);
    CPgmInputs back;
    back.m_fFirmware = 5.1f;
    ASSERT_EQ(m_pReceivePgmInputs(&back), 1);
    EXPECT_EQ(back.m_adwInputMaskE[0], 0x1234u);
}

// Relay type 3 has the 31-row layout. Firmware 5.1 adds the user blocks and 5.2 the timer block
// before them, each group with its own commit, while 5.0 and 101.92 stop after the four numbered
// blocks.
TEST_F(PgmLogicExportTest, OutputMapRoundTripsByFirmware)
{
    const Steps_t blocks = {"11-5", "11-6", "11-7", "11-15"};
    const Steps_t timers = {"W0368", "C0201"};
    const Steps_t targets = {"W0380", "W0308", "W0338", "C0201"};
    struct Row
    {
        float m_fFirmware;
        Steps_t m_sent;
        Steps_t m_read;
    } rows[] = {
        {5.0f, {}, {}},
        {5.1f, targets, {"R0380", "R0308", "R0338"}},
        {5.2f, Concat2(timers, targets), {"R0368", "R0380", "R0308", "R0338"}},
        {101.92f, {}, {}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.m_fFirmware);
        m_sim->ClearLog();
        CPgmOutputs sent = SamplePgmOutputs(row.m_fFirmware, 3);
        ASSERT_EQ(m_pSendPgmOutputs(&sent), 1);
        EXPECT_EQ(Steps(*m_sim), Concat2(blocks, row.m_sent));
        EXPECT_EQ(sent.m_adwOutputOr[0], 0xB0000000u) << "31 rows: the OR masks go as they are";

        m_sim->ClearLog();
        CPgmOutputs back;
        back.m_fFirmware = row.m_fFirmware;
        // The reply does not say which layout it has, so the caller must set the relay type as
        // well as the firmware before reading.
        back.m_nRelayType = 3;
        ASSERT_EQ(m_pReceivePgmOutputs(&back), 1);
        EXPECT_EQ(Steps(*m_sim), Concat2({"4-5", "4-6", "4-7", "4-15"}, row.m_read));

        // Only six AND masks travel as such. The last two places are filled from OR masks 0 and 1,
        // which is why they come back as 0xB0000000 and 0xB0000001 and not as the AND masks 6 and
        // 7 that were set.
        EXPECT_THAT(back.m_adwOutputAnd, ElementsAre(0xA0000000, 0xA0000001, 0xA0000002, 0xA0000003, 0xA0000004,
                                                     0xA0000005, 0xB0000000, 0xB0000001));
        EXPECT_THAT(back.m_adwOutputOr, ElementsAreArray(sent.m_adwOutputOr));
        // In this layout the indexes of rows 1 to 30 travel, row 0 is always 0, and the place
        // after the last row is marked with 255.
        EXPECT_EQ(back.m_anOutputIndex[0], 0);
        for (int row6 = 1; row6 <= 30; ++row6)
            EXPECT_EQ(back.m_anOutputIndex[row6], row6 + 10) << row6;
        EXPECT_EQ(back.m_anOutputIndex[31], 255);
        EXPECT_EQ(back.m_nOutputOption, 0x1234);
        EXPECT_STREQ(back.m_aszOutputName[13], "OUT14   ");
        const bool timerBlock = row.m_fFirmware == 5.2f, userBlocks = !row.m_read.empty();
        // The first eight timers travel in block 15 and arrive with every firmware. The later ones
        // and the second set of sixteen are in the memory block that only 5.2 has here.
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(back.m_anTimer[i], 100 + i);
        EXPECT_EQ(back.m_anTimer[11], timerBlock ? 111 : 0);
        EXPECT_EQ(back.m_anTimerB[0], timerBlock ? 200 : 0);
        EXPECT_EQ(back.m_anTimerB[15], timerBlock ? 215 : 0);
        EXPECT_EQ(back.m_dwUserOption, userBlocks ? 0x0F0F0F0Fu : 0u);
        EXPECT_EQ(back.m_adwUserMask[23], userBlocks ? 0xC0000017u : 0u);
        EXPECT_STREQ(back.m_aszUserName[23], userBlocks ? "LED24   " : "");
        EXPECT_STREQ(back.m_aszUserName[11], userBlocks ? "LED12   " : "");
    }
    // Firmware 5.1 commits once and 5.2 twice, after the timers and after the user blocks, which
    // makes three over all rows.
    EXPECT_THAT(m_sim->Commits(), ElementsAre(0x0201, 0x0201, 0x0201));
}

TEST_F(PgmLogicExportTest, ThirtyTwoRowLayoutMirrorsFeedbacksAndShiftsTheIndexes)
{
    CPgmOutputs sent = SamplePgmOutputs(5.0f, 1);
    ASSERT_EQ(m_pSendPgmOutputs(&sent), 1);
    // The write changes the caller's record too: after it, the OR masks 0 and 1 hold what was
    // sent, and their former values are gone.
    EXPECT_EQ(sent.m_adwOutputOr[0], 0xA0000006u) << "AND masks 6 and 7 went as OR masks 0 and 1";
    EXPECT_EQ(sent.m_adwOutputOr[1], 0xA0000007u);

    // After the head come two zero bytes and the output option 0x1234, high byte first. Then
    // follow the indexes of rows 2 to 31 as one byte each, so 12 comes first and 41 last.
    Bytes block6 = {'A', 'B', 'C', 'D', 0xFF, 0xB6, 0x00, 0x00, 0x12, 0x34};
    for (int row = 2; row < 32; ++row)
        block6.push_back(uint8_t(row + 10));
    EXPECT_EQ(m_sim->LastWrite({11, 6}), WithSum(block6));
    // The timers do not go in index order. The relay's sequence is 5, 3, 4, 2, 1, 0, 6, 7, two
    // bytes each with the high byte first, so 105 leads and 107 ends the list.
    EXPECT_EQ(m_sim->LastWrite({11, 15}), WithSum({'A', 'B', 'C', 'D', 0xFF, 0xBF, 0,   105, 0,   103,  0,    104, 0,
                                                   102, 0,   101, 0,   100,  0,    106, 0,   107, 0xFF, 0xFF, 0xFF}));
    const Bytes block5 = m_sim->LastWrite({11, 5});
    // The AND masks follow the same sequence, four bytes each: mask 5 at byte 6 and mask 3 at byte
    // 10. Byte 30 is 6 + 6 * 4, the seventh place, which holds mask 6.
    EXPECT_EQ(Bytes(block5.begin() + 6, block5.begin() + 14), (Bytes{0xA0, 0, 0, 5, 0xA0, 0, 0, 3}));
    EXPECT_EQ(Bytes(block5.begin() + 30, block5.begin() + 34), (Bytes{0xA0, 0, 0, 6}));

    CPgmOutputs back;
    back.m_fFirmware = 5.0f;
    back.m_nRelayType = 1;
    // Two markers tell a written index from an untouched one: the read sets row 0 to 0 and must
    // leave the 77 in row 1.
    back.m_anOutputIndex[0] = 99;
    back.m_anOutputIndex[1] = 77;
    ASSERT_EQ(m_pReceivePgmOutputs(&back), 1);
    EXPECT_EQ(back.m_anOutputIndex[0], 0);
    EXPECT_EQ(back.m_anOutputIndex[1], 77) << "row 1 does not travel in the 32-row layout";
    for (int row = 2; row < 32; ++row)
        EXPECT_EQ(back.m_anOutputIndex[row], row + 10) << row;
    EXPECT_EQ(back.m_adwOutputAnd[6], 0xA0000006u);
    EXPECT_EQ(back.m_adwOutputAnd[7], 0xA0000007u);
}

// Sends the eight timers without the rest of the output map. They use the same block 15 and the
// same sequence as a full write, but with 0 in the places where that one has 0xFF.
TEST_F(PgmLogicExportTest, OutputTimersAloneRoundTrip)
{
    CTimeDelays delays;
    delays.m_strPassword = "ABCD";
    // Each delay is different and needs both bytes from index 1 on. Delay 5 is 5001, or 0x1389,
    // and must come first in the block.
    for (int32_t i = 0; i < CTimeDelays::kDelays; ++i)
        delays.m_alTimeDelay[i] = 1000 * i + 1;
    ASSERT_EQ(m_pSendPgmOutputTimers(&delays), 1);
    EXPECT_EQ(m_sim->LastWrite({11, 15}),
              WithSum({'A',  'B',  'C',  'D',  0x00, 0xBF, 0x13, 0x89, 0x0B, 0xB9, 0x0F, 0xA1, 0x07,
                       0xD1, 0x03, 0xE9, 0x00, 0x01, 0x17, 0x71, 0x1B, 0x59, 0,    0,    0}));
    EXPECT_THAT(m_sim->Commits(), IsEmpty());

    CTimeDelays back;
    ASSERT_EQ(m_pGetPgmOutputTimers(&back), 1);
    EXPECT_THAT(back.m_alTimeDelay, ElementsAreArray(delays.m_alTimeDelay));
    EXPECT_EQ(Steps(*m_sim), (Steps_t{"11-15", "4-15"}));
}

// A write ends at its first failed block. Blocks 7 and 15, the memory writes and their commits are
// not tried, so the relay keeps the blocks sent before the failure and commits nothing.
TEST_F(PgmLogicExportTest, RefusedBlockEndsTheWriteWithoutCommit)
{
    SetReadTimeout(20);
    m_sim->SetDataSet({11, 6}, {}); // the relay stays silent on block 6
    CPgmOutputs sent = SamplePgmOutputs(5.2f, 3);
    EXPECT_EQ(m_pSendPgmOutputs(&sent), 0);
    // Block 6's command and first units are acknowledged before the relay falls silent, so each attempt leaves
    // the line out of step with an ACK counted as owed that never comes: the proof's answer is told by its kind all
    // the same, and proves the line. The block goes four times.
    EXPECT_THAT(Steps(*m_sim), ElementsAreArray(StepMatchers{"11-5", "11-6", AProofRead(), "11-6", AProofRead(), "11-6",
                                                             AProofRead(), "11-6"}));
    EXPECT_THAT(m_sim->Commits(), IsEmpty());

    m_sim->ClearLog();
    // Only exchanges with a password count for this fault. The three memory writes between the
    // blocks and the commit carry none, so the number to let pass is 4 and not 7.
    m_sim->AddFault({CRelaySim::EFault::RefusePassword, 4, 4}); // the four blocks' writes pass, the commit not
    CPgmInputs inputs = SamplePgmInputs(5.1f);
    EXPECT_EQ(m_pSendPgmInputs(&inputs), 0) << "a refused commit fails the write";
    EXPECT_EQ(m_sim->RefusedCommits(), 4) << "the commit is tried four times";
}

// A failed read is not undone. Block 1 has already filled masks A when block 2 fails, and the
// fields of later blocks keep the caller's values, so a return of 0 can leave a record partly new.
TEST_F(PgmLogicExportTest, FailedReadKeepsTheBlocksReadBeforeIt)
{
    SetReadTimeout(20);
    CPgmInputs sent = SamplePgmInputs(5.0f);
    ASSERT_EQ(m_pSendPgmInputs(&sent), 1);
    m_sim->SetDataSet({4, 2}, {});
    CPgmInputs back;
    back.m_adwInputMaskC[0] = 42;
    back.m_dwInputSense = 43;
    EXPECT_EQ(m_pReceivePgmInputs(&back), 0);
    EXPECT_THAT(back.m_adwInputMaskA, ElementsAreArray(sent.m_adwInputMaskA));
    EXPECT_EQ(back.m_adwInputMaskC[0], 42u);
    EXPECT_EQ(back.m_dwInputSense, 43u);
}

TEST_F(PgmLogicExportTest, WritesWithoutAFourCharacterPasswordSendNothing)
{
    for (const char* password : {"", "ABC", "ABCDE"})
    {
        CPgmInputs inputs = SamplePgmInputs(5.2f);
        inputs.m_strPassword = password;
        CPgmOutputs outputs = SamplePgmOutputs(5.2f, 1);
        outputs.m_strPassword = password;
        CTimeDelays delays;
        delays.m_strPassword = password;
        EXPECT_EQ(m_pSendPgmInputs(&inputs), 0) << password;
        EXPECT_EQ(m_pSendPgmOutputs(&outputs), 0) << password;
        EXPECT_EQ(m_pSendPgmOutputTimers(&delays), 0) << password;
        // With relay type 1 an accepted write would have replaced this mask by AND mask 6. It is
        // unchanged, so the password is checked before the record is rearranged.
        EXPECT_EQ(outputs.m_adwOutputOr[0], 0xB0000000u) << "a refused write leaves the record";
    }
    EXPECT_EQ(m_pReceivePgmOutputs(nullptr), 0);
    EXPECT_THAT(m_sim->Log(), IsEmpty());
}
} // namespace
