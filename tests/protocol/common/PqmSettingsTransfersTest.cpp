/*
 * Checks the power quality settings transfer over the simulated relay, and its conversion
 * functions alone. The values turn into 27 words, which travel as one block with address and count
 * in front and a sum behind, and a commit then makes the relay keep them; reading takes the words
 * back through the inverse conversion. That conversion loses detail: the two instantaneous time
 * limits are divided by 25 and some values are cut to a few bits, so what is read can differ from
 * what was written.
 */
#include "protocol/common/PqmSettingsTransfers.h"
#include "protocol/link/DataUnits.h"
#include "protocol/link/MessObj.h"
#include "protocol/link/ProtocolCommandTable.h"
#include "tests/support/FakeTimeService.h"
#include "tests/support/FrameText.h"
#include "tests/support/PtyFixture.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Bytes = CRelaySim::Bytes;

namespace
{
class PqmSettingsTransferTest : public CPtyFixture
{
protected:
    void SetUp() override
    {
        CPtyFixture::SetUp();
        m_sim->SetPassword("ABCD");
        m_link.SetCommPortHandle(m_hPort);
        m_link.SetUnitAddress(1);
    }

    CFakeTimeService m_time;
    CMessObj m_link{ELinkFamily::Kzr};
};

// The expected words in the tests are worked out from these numbers, such as 5000 / 25 = 200 and
// 0x17F cut to 0x7F, so a value changed here needs its word changed too.
CPqmSettingsValues Sample()
{
    CPqmSettingsValues v;
    v.m_UnitsEnabled = 0x17F; // only the low byte travels
    v.m_SagInstVoltage = 10;
    v.m_SagInstTimeMax = 110; // sent as 4
    v.m_SagMomVoltage = 12;
    v.m_SagMomTimeMax = 30;
    v.m_SagTempVoltage = 14;
    v.m_SagTempTimeMax = 3;
    v.m_SwellInstVoltage = 100;
    v.m_SwellInstTimeMax = 5000; // sent as 200
    v.m_SwellMomVoltage = 101;
    v.m_SwellMomTimeMax = 180;
    v.m_SwellTempVoltage = 102;
    v.m_SwellTempTimeMax = 600;
    v.m_InterruptionVoltage = 9;
    v.m_InterruptionMomTimeMax = 75; // not scaled
    v.m_InterruptionTempTimeMax = 60;
    v.m_InterruptionSustTimeMax = 120;
    v.m_UnderVoltageThreshold = 90;
    v.m_UnderVoltageTimeMax = 3600;
    v.m_OverVoltageThreshold = 110;
    v.m_OverVoltageTimeMax = 2;
    v.m_CurrentTDDThreshold = 25;
    v.m_InitialPeakCurrent = 1600;
    v.m_PeakUpdateMode = 1;
    v.m_VoltageTHDThreshold = 7;
    v.m_THDWindowType = 1;
    // Word 25 holds the window type in bit 0 and the demand interval in bits 1 and 2: 1 + (2 << 1)
    // = 5.
    v.m_DemandInterval = 2; // word 25 = 5
    return v;
}

TEST_F(PqmSettingsTransferTest, WritesTheBlockAndItsCommit)
{
    ASSERT_TRUE(WritePqmSettings(m_link, "ABCD", Sample()).Succeeded());
    const std::vector<uint16_t> words = {0x7F, 10, 4,   12, 30,   14,  3, 100, 200,  101, 180, 102, 600, 9,
                                         75,   60, 120, 90, 3600, 110, 2, 25,  1600, 1,   7,   5,   0};
    Bytes expected = {0x10, 0x85, 27};
    for (uint16_t w : words)
        expected.insert(expected.end(), {uint8_t(w >> 8), uint8_t(w)});
    // Three header bytes and 27 words make 57 bytes; the zeros up to 60 give 20 full units of
    // three and room for the sum, which must therefore be stored after the resize.
    expected.resize(20 * 3, 0);
    StoreBlockSum(expected);
    const auto frames = Frames(*m_sim);
    ASSERT_GE(frames.size(), 2u + 20 * 2);
    for (int unit = 0; unit < 20; ++unit)
    {
        // Units go out after each ACK: command, ACK, unit, ACK, ...
        const std::string& frame = frames[size_t(2 + 2 * unit)];
        EXPECT_EQ(frame, ">" + DataFrame({expected[size_t(3 * unit)], expected[size_t(3 * unit + 1)],
                                          expected[size_t(3 * unit + 2)]}))
            << "unit " << unit;
    }
    EXPECT_THAT(m_sim->Commits(), ElementsAre(CommitAddress::kKzrPowerQuality));
    for (size_t i = 0; i < words.size(); ++i)
        EXPECT_EQ(m_sim->Word(uint16_t(kPqmSettingsAddress + i)), words[i]) << "word " << i;
}

TEST_F(PqmSettingsTransferTest, ReadsTheWordsBackWithTheirConversions)
{
    const CPqmSettingsValues sample = Sample();
    ASSERT_TRUE(WritePqmSettings(m_link, "ABCD", sample).Succeeded());
    // The write left 5 here. 6 is binary 110, bit 0 clear and 3 above it, so the result must come
    // from the relay's memory and cannot match the sample by chance.
    m_sim->SetWord(kPqmSettingsAddress + 25, 6); // window type 0, demand interval 3
    m_sim->ClearLog();
    CPqmSettingsValues back;
    ASSERT_TRUE(ReadPqmSettings(m_link, back).Succeeded());
    EXPECT_EQ(Frames(*m_sim)[2], ">" + DataFrame({0x10, 0x85, 27}));
    EXPECT_EQ(back.m_UnitsEnabled, 0x7F);
    EXPECT_EQ(back.m_SagInstTimeMax, 100) << "word 4 times 25";
    EXPECT_EQ(back.m_SwellInstTimeMax, 5000);
    EXPECT_EQ(back.m_InterruptionMomTimeMax, 75);
    EXPECT_EQ(back.m_UnderVoltageTimeMax, 3600);
    EXPECT_EQ(back.m_InitialPeakCurrent, 1600);
    EXPECT_EQ(back.m_VoltageTHDThreshold, 7);
    EXPECT_EQ(back.m_THDWindowType, 0);
    EXPECT_EQ(back.m_DemandInterval, 3);
}

TEST_F(PqmSettingsTransferTest, TheReadTakesNoBlockSum)
{
    m_sim->SetWord(kPqmSettingsAddress + 2, 4);
    // The block arrives with a wrong sum, yet the read succeeds on its first command and does not
    // repeat it: 4 * 25 = 100 is still delivered.
    m_sim->AddFault({CRelaySim::EFault::WrongBlockSum});
    CPqmSettingsValues back;
    ASSERT_TRUE(ReadPqmSettings(m_link, back).Succeeded());
    EXPECT_EQ(back.m_SagInstTimeMax, 100);
    EXPECT_EQ(CommandFramesSent(*m_sim), 1u);
}

TEST_F(PqmSettingsTransferTest, FailuresSendNoCommitAndChangeNothing)
{
    SetReadTimeout(20);
    EXPECT_EQ(WritePqmSettings(m_link, "ABC", Sample()).m_eStep, ETransferStep::Password);
    EXPECT_THAT(m_sim->Log(), IsEmpty());

    m_sim->AddFault({CRelaySim::EFault::NonAck, 5, 4, 0, true}); // a unit of every attempt is refused
    EXPECT_EQ(WritePqmSettings(m_link, "ABCD", Sample()).m_nTransaction, 1);
    EXPECT_EQ(CommandFramesSent(*m_sim, kCmdWriteWords), 4u) << "four attempts of the block, no commit";
    // A refused unit leaves the line out of step: each retry goes after a proof read has proved it.
    EXPECT_EQ(ProofReadsSent(*m_sim), 3u);

    // With the unit fault gone, the next write gets its block through and fails at the commit,
    // which is transaction 2.
    m_sim->ClearFaults();
    m_sim->AddFault({CRelaySim::EFault::RefusePassword, 0, 4});
    EXPECT_EQ(WritePqmSettings(m_link, "ABCD", Sample()).m_nTransaction, 2);
    EXPECT_THAT(m_sim->Commits(), IsEmpty());

    ForgetLine(); // the read's own four attempts go unanswered, not a proof read's
    m_sim->AddFault({CRelaySim::EFault::Silence, 0, 4});
    CPqmSettingsValues kept = Sample();
    EXPECT_FALSE(ReadPqmSettings(m_link, kept).Succeeded());
    EXPECT_EQ(kept.m_SwellInstTimeMax, 5000);
}

TEST(PqmSettingsWords, ConversionEdges)
{
    // The division by 25 drops the remainder instead of rounding: 124 gives 4, 125 gives 5, and a
    // limit of 24 becomes 0.
    const struct
    {
        int32_t m_nTimeMax;
        uint16_t m_nWord;
    } rows[] = {{100, 4}, {110, 4}, {124, 4}, {125, 5}, {50, 2}, {24, 0}};
    for (const auto& row : rows)
    {
        CPqmSettingsValues v;
        v.m_SagInstTimeMax = row.m_nTimeMax;
        uint16_t words[kPqmSettingsWords];
        PqmValuesToWords(v, words);
        EXPECT_EQ(words[2], row.m_nWord) << row.m_nTimeMax;
    }
    CPqmSettingsValues flags;
    flags.m_THDWindowType = 3;  // one bit travels
    flags.m_DemandInterval = 6; // two bits travel
    uint16_t words[kPqmSettingsWords];
    PqmValuesToWords(flags, words);
    // Only the low bits count: 3 & 1 = 1 and 6 & 3 = 2, so the word is 1 + (2 << 1) = 5 and the
    // neighbouring bits stay clear.
    EXPECT_EQ(words[25], 0x05);
    // Of the 16 set bits the decoder may take three: one for the type and two for the interval.
    words[25] = 0xFFFF;
    PqmWordsToValues(words, flags);
    EXPECT_EQ(flags.m_THDWindowType, 1);
    EXPECT_EQ(flags.m_DemandInterval, 3);
}
} // namespace
