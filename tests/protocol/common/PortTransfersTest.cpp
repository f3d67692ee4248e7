/*
 * Runs the port, UCA and DNP settings transfers against a simulated relay and checks the frames
 * sent, the relay memory left behind and the result given back. The fixture joins a link at unit
 * address 1 to the simulator, whose password is ABCD, and gathers progress messages in a list. A
 * UCA or DNP write sends its data first and takes effect only with the commit after it, so the
 * failure tests ask which transaction broke, whether a commit was seen and whether the caller's
 * values moved. Faults are queued on the simulator before the transfer they are to hit.
 */
#include "protocol/common/PortTransfers.h"
#include "protocol/link/DataUnits.h"
#include "protocol/link/MessObj.h"
#include "protocol/link/ProtocolCommandTable.h"
#include "tests/support/FakeTimeService.h"
#include "tests/support/FrameText.h"
#include "tests/support/PtyFixture.h"
#include "tools/relaysim/PortDataSets.h"

#include <gmock/gmock.h>

#include <array>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using Bytes = CRelaySim::Bytes;

namespace
{
class PortTransferTest : public CPtyFixture
{
protected:
    void SetUp() override
    {
        CPtyFixture::SetUp();
        m_port = CPortDataSets::Install(*m_sim);
        m_sim->SetPassword("ABCD");
        m_link.SetCommPortHandle(m_hPort);
        m_link.SetUnitAddress(1);
    }

    // The callback holds a pointer to the fixture and copies the text into a std::string, so the
    // text may be short-lived but the callback must not outlive the test.
    ProtocolMessage Collect()
    {
        return [this](const char* text) { m_messages.push_back(text); };
    }

    CFakeTimeService m_time;
    CMessObj m_link{ELinkFamily::Kzr};
    std::shared_ptr<CPortDataSets> m_port;
    std::vector<std::string> m_messages;
};

// Distinct UCA values: every byte of the 256-byte image differs from its neighbours.
std::array<int32_t, kUcaValues> UcaPattern()
{
    std::array<int32_t, kUcaValues> values{};
    // The product stays below 0x80000000, so the XOR sets the top bit of each value: value 0 is
    // 0x01020304 ^ 0x80A0C0E0 = 0x81A2C3E4. As int32_t they are all negative, which would expose a
    // sign extended into neighbouring bytes.
    for (int i = 0; i < kUcaValues; ++i)
        values[size_t(i)] = int32_t(0x01020304u * uint32_t(i + 1) ^ 0x80A0C0E0u);
    return values;
}

TEST_F(PortTransferTest, ReadsThePortSettingsKeepingTwoBitsOfTheIrigMode)
{
    // The block holds 22 bytes: the address, high byte first (0x01, 0x23 gives 0x123), three port
    // codes, the IRIG byte, two single values, ten parameters, the mode byte and three bytes that
    // the checks leave alone.
    m_port->SetPortBlock(
        {0x01, 0x23, 0x44, 0x45, 0x46, 0xFF, 0x07, 0x08, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0xA5, 9, 9, 9});
    CPortSettings port;
    ASSERT_TRUE(ReadPortSettings(m_link, port).Succeeded());
    EXPECT_EQ(port.m_nUnitAddress, 0x123);
    EXPECT_EQ(port.m_nFrontPortCode, 0x44);
    EXPECT_EQ(port.m_nRearPort1Code, 0x45);
    EXPECT_EQ(port.m_nRearPort2Code, 0x46);
    EXPECT_EQ(port.m_nIrigMode, 3) << "only bits 0-1 of data byte 5";
    EXPECT_EQ(port.m_nPortValue6, 7);
    EXPECT_EQ(port.m_nPortValue7, 8);
    EXPECT_THAT(port.m_anParameter, ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10));
    EXPECT_EQ(port.m_dwModeParameters, 0xA5);
    const auto frames = Frames(*m_sim);
    ASSERT_EQ(frames.size(), 10u);
    EXPECT_EQ(frames[0], ">" + CommandFrame({3, 1}));
    EXPECT_EQ(frames[1], "<" + DataFrame({0x00, 0x31, 0x00}));
}

TEST_F(PortTransferTest, AWrittenUnitAddressCarriesTheNextCommand)
{
    CPortSettings port;
    port.m_nUnitAddress = 0x123;
    port.m_nFrontPortCode = 0x44;
    port.m_nRearPort1Code = 0x1FF; // one byte travels
    port.m_nIrigMode = 2;
    port.m_dwModeParameters = 0x81;
    for (int i = 0; i < CPortSettings::kParameters; ++i)
        port.m_anParameter[i] = 20 + i;
    ASSERT_TRUE(WritePortSettings(m_link, "ABCD", port).Succeeded());
    // The four password characters and the bytes 0x00, 0xA1 precede the same 22-byte layout the
    // read uses. The last two bytes are the sum of the 28 before them, high byte first: 1162 =
    // 0x048A, so a changed byte above needs a new sum here.
    const Bytes expected = {'A', 'B', 'C', 'D', 0x00, 0xA1, 0x01, 0x23, 0x44, 0xFF, 0x00, 0x02, 0x00, 0x00, 20,
                            21,  22,  23,  24,  25,   26,   27,   28,   29,   0x81, 0,    0,    0,    0x04, 0x8A};
    EXPECT_EQ(m_sim->LastWrite(kCmdWritePortSettings), expected);
    EXPECT_EQ(Frames(*m_sim)[0], ">" + CommandFrame({10, 1}, 1));
    EXPECT_EQ(m_link.GetUnitAddress(), 0x123);

    // The relay now answers at 0x123 only, and the next command frame carries 3, 2, 1 in its address digits.
    m_sim->ClearLog();
    CPortSettings back;
    ASSERT_TRUE(ReadPortSettings(m_link, back).Succeeded());
    const std::string next = Frames(*m_sim).at(0);
    EXPECT_EQ(next, ">" + CommandFrame({3, 1}, 0x123));
    EXPECT_EQ(next.substr(5, 3), "321");
    EXPECT_EQ(back.m_nUnitAddress, 0x123);
    EXPECT_EQ(back.m_nRearPort1Code, 0xFF);
}

TEST_F(PortTransferTest, AFailedPortWriteKeepsTheOldAddress)
{
    // ABCD passes the four-character check, so the refusal comes from the relay and the failing
    // step is Transaction instead of Password. The link must then stay at 1, since the relay did
    // not take 0x123 and would not be reached there.
    m_sim->SetPassword("WXYZ");
    CPortSettings port;
    port.m_nUnitAddress = 0x123;
    EXPECT_EQ(WritePortSettings(m_link, "ABCD", port).m_eStep, ETransferStep::Transaction);
    EXPECT_EQ(m_link.GetUnitAddress(), 1);
    EXPECT_EQ(m_port->PortWrites(), 0);
    m_sim->ClearLog();
    CPortSettings back;
    ASSERT_TRUE(ReadPortSettings(m_link, back).Succeeded());
    // The refused write left the line out of step: a proof read proves it first, at the old address too.
    const std::string proof = Frames(*m_sim).at(0);
    EXPECT_TRUE(IsProofRead(proof.substr(1))) << proof;
    // The proof may be a read of the port settings too, the same frame as the read at the old address.
    EXPECT_EQ(CommandFramesSent(*m_sim, {3, 1}), proof == ">" + CommandFrame({3, 1}, 1) ? 2u : 1u)
        << "the read at the old address";
}

TEST_F(PortTransferTest, WritesWithoutAFourCharacterPasswordSendNothing)
{
    const CPortSettings port;
    const auto uca = UcaPattern();
    const int32_t dnp[kDnpValues] = {};
    const std::function<CTransferResult(std::string_view)> writes[] = {
        [&](std::string_view p) { return WritePortSettings(m_link, p, port); },
        [&](std::string_view p) { return WriteUcaSettings(m_link, p, uca, Collect()); },
        [&](std::string_view p) { return WriteDnpParameters(m_link, p, dnp, Collect()); },
    };
    for (const char* password : {"", "ABC", "ABCDE"})
        for (const auto& write : writes)
            EXPECT_EQ(write(password).m_eStep, ETransferStep::Password) << '"' << password << '"';
    // The explicit length 4 keeps the NUL inside the view; built from the literal alone it would
    // end at AB and fail for its length. A password of the right length is thus refused for the
    // NUL itself.
    EXPECT_EQ(WritePortSettings(m_link, std::string_view("AB\0D", 4), port).m_eStep, ETransferStep::Password);
    EXPECT_THAT(m_sim->Log(), IsEmpty());
    EXPECT_THAT(m_messages, IsEmpty()) << "a refused password shows nothing";
}

TEST_F(PortTransferTest, UcaImagePacking)
{
    // Value n starts at image byte 4n: 13 at 52, 18 at 72, 42 at 168, 56 at 224. What differs is
    // the order inside the four bytes: plain numbers go high byte first, text and MAC bytes in
    // memory order, and the selector value low half first.
    std::array<int32_t, kUcaValues> values{};
    values[0] = 0x11223344;
    // Twelve characters, seven written zeros and the literal's own terminator make 20 bytes, which
    // fill values 13 to 17 exactly.
    std::memcpy(&values[13], "tovesmar2591\0\0\0\0\0\0\0", 20);
    values[18] = int32_t(0xBBBBu << 16 | 0xAAAAu); // first 16-bit value in the low half
    values[42] = 0x04030201;                       // MAC bytes in memory order
    values[56] = -2;
    values[63] = 0x7F000001;
    uint8_t image[kUcaImageBytes];
    UcaValuesToImage(values, image);
    EXPECT_THAT(Bytes(image, image + 4), ElementsAre(0x11, 0x22, 0x33, 0x44));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&image[52]), 12), "tovesmar2591");
    EXPECT_THAT(Bytes(image + 72, image + 76), ElementsAre(0xAA, 0xAA, 0xBB, 0xBB));
    EXPECT_THAT(Bytes(image + 168, image + 172), ElementsAre(0x01, 0x02, 0x03, 0x04));
    EXPECT_THAT(Bytes(image + 224, image + 228), ElementsAre(0xFF, 0xFF, 0xFF, 0xFE));
    std::array<int32_t, kUcaValues> back{};
    UcaImageToValues(image, back);
    EXPECT_EQ(back, values);
}

TEST_F(PortTransferTest, UcaSettingsRoundTripThroughTheRelay)
{
    const auto values = UcaPattern();
    ASSERT_TRUE(WriteUcaSettings(m_link, "ABCD", values, Collect()).Succeeded());
    EXPECT_THAT(m_sim->Commits(), ElementsAre(CommitAddress::kKzrUca));
    EXPECT_THAT(m_messages, IsEmpty());
    // Image bytes 72-75 (the first selector value) are words 36 and 37 of the first block.
    EXPECT_EQ(m_sim->Word(0x0C85 + 36), uint16_t(values[18]));
    EXPECT_EQ(m_sim->Word(0x0C85 + 37), uint16_t(uint32_t(values[18]) >> 16));
    // 0x0CC5 is 0x0C85 plus the 64 words of the first block, and value 32 starts at byte 4 * 32 =
    // 128. Its low half comes first, as with value 18.
    EXPECT_EQ(m_sim->Word(0x0CC5), uint16_t(values[32])) << "the second block is image byte 128 on";

    m_sim->ClearLog();
    std::array<int32_t, kUcaValues> back{};
    ASSERT_TRUE(ReadUcaSettings(m_link, back).Succeeded());
    EXPECT_EQ(back, values);
    const auto frames = Frames(*m_sim);
    // The read asks at 0x0C80 and 0x0CC0, five below the addresses the write stored to, and still
    // gets the written values back.
    EXPECT_EQ(frames[2], ">" + DataFrame({0x0C, 0x80, 64}));
    // The index steps over the first block: its command, the relay's answer and the address unit
    // are frames 0 to 2, the 45 reply units are 3 to 47, and the second command with its answer
    // are 48 and 49, so the second address unit is 50.
    EXPECT_EQ(frames[2 + 1 + 45 + 2], ">" + DataFrame({0x0C, 0xC0, 64}));
}

TEST_F(PortTransferTest, AFailedUcaBlockIsReportedTheOtherStillSentAndNothingCommitted)
{
    SetReadTimeout(20);
    const auto values = UcaPattern();
    // Skipping 0 frames silences the first block, and the second, sent after it, is the last the
    // relay sees. A block is 3 + 128 + 2 bytes, or 45 units of three, so 46 answers (one to the
    // command, 45 to the units) let the first block through and silence the second.
    struct Row
    {
        int m_nSkip; // frames the relay sends before it falls silent for one block
        const char* m_pszMessage;
        int m_nTransaction;
        uint16_t m_nLastBlock; // the block whose write the relay saw last
    } rows[] = {{0, kFailedFirstMessage, 1, 0x0CC5}, {46, kFailedSecondMessage, 2, 0x0C85}};
    for (const Row& row : rows)
    {
        m_messages.clear();
        // Each row starts on a line in step and past any doubt, so that the relay's frames the fault counts are
        // the blocks' from the first.
        ForgetLine();
        m_sim->AddFault({CRelaySim::EFault::Silence, row.m_nSkip, 4});
        const CTransferResult result = WriteUcaSettings(m_link, "ABCD", values, Collect());
        EXPECT_EQ(result.m_nTransaction, row.m_nTransaction);
        EXPECT_THAT(m_messages, ElementsAre(row.m_pszMessage));
        EXPECT_THAT(m_sim->Commits(), IsEmpty());
        const Bytes last = m_sim->LastWrite({1, 3});
        ASSERT_GE(last.size(), 2u);
        EXPECT_EQ(GetBE16(last.data()), row.m_nLastBlock);
        EXPECT_EQ(m_sim->Word(0x0C85), 0) << "an uncommitted block changes nothing";
    }
}

TEST_F(PortTransferTest, UcaCommitRefusedIsReported)
{
    m_sim->AddFault({CRelaySim::EFault::RefusePassword, 0, 4}); // every attempt of the commit
    const auto values = UcaPattern();
    const CTransferResult result = WriteUcaSettings(m_link, "ABCD", values, Collect());
    EXPECT_EQ(result.m_nTransaction, 3);
    EXPECT_THAT(m_messages, ElementsAre(kFailedWritePassword));
}

TEST_F(PortTransferTest, AFailedUcaReadChangesNothing)
{
    SetReadTimeout(20);
    m_sim->AddFault({CRelaySim::EFault::Silence, 46, 4}); // the second block's read goes unanswered
    auto values = UcaPattern();
    const auto before = values;
    EXPECT_EQ(ReadUcaSettings(m_link, values).m_nTransaction, 2);
    // The first block has arrived by the time the second fails, so this holds only if the read
    // stores nothing until both blocks are in.
    EXPECT_EQ(values, before);
}

TEST_F(PortTransferTest, DnpParametersRoundTripThroughTheRelay)
{
    int32_t values[kDnpValues];
    for (int i = 0; i < kDnpValues; ++i)
        values[i] = 100 + i;
    // Value 0 travels behind value 26, near the end of the block, and a number outside the 100
    // series makes it easy to tell there.
    values[0] = 2;
    values[1] = 0x12345; // 16 bits travel
    values[17] = 0x1FF;  // one byte travels
    ASSERT_TRUE(WriteDnpParameters(m_link, "ABCD", values, Collect()).Succeeded());
    EXPECT_THAT(m_sim->Commits(), ElementsAre(CommitAddress::kKzrDnp));
    EXPECT_EQ(Frames(*m_sim)[2], ">" + DataFrame({0x0D, 0x85, 22}));

    // The block as the relay keeps it: values 1 to 16 as words, 17 to 26 a byte each, value 0, a zero.
    Bytes expected;
    for (int i = 1; i <= 16; ++i)
        expected.insert(expected.end(), {uint8_t(values[i] >> 8), uint8_t(values[i])});
    for (int i = 17; i <= 26; ++i)
        expected.push_back(uint8_t(values[i]));
    expected.insert(expected.end(), {2, 0});
    Bytes stored;
    for (uint16_t i = 0; i < kDnpBlockWords; ++i)
    {
        const uint16_t word = m_sim->Word(uint16_t(kDnpWriteAddress + i));
        stored.insert(stored.end(), {uint8_t(word >> 8), uint8_t(word)});
    }
    EXPECT_EQ(stored, expected);

    m_sim->ClearLog();
    int32_t back[kDnpValues] = {};
    ASSERT_TRUE(ReadDnpParameters(m_link, back).Succeeded());
    EXPECT_EQ(Frames(*m_sim)[2], ">" + DataFrame({0x0D, 0x80, 22}));
    // The relay kept only the low 16 bits of 0x12345 and the low byte of 0x1FF, so the expected
    // values are cut the same way before the comparison.
    values[1] = 0x2345;
    values[17] = 0xFF;
    EXPECT_THAT(back, ElementsAreArray(values));
}

TEST_F(PortTransferTest, DnpFailuresAreReportedAndABadBlockSendsNoCommit)
{
    SetReadTimeout(20);
    const int32_t values[kDnpValues] = {1};
    m_sim->AddFault({CRelaySim::EFault::Silence, 0, 4});
    EXPECT_EQ(WriteDnpParameters(m_link, "ABCD", values, Collect()).m_nTransaction, 1);
    EXPECT_THAT(m_messages, ElementsAre(kFailedFirstMessage));
    EXPECT_THAT(m_sim->Commits(), IsEmpty());
    EXPECT_EQ(CommandFramesSent(*m_sim), 4u) << "four attempts of the block, no commit";

    m_messages.clear();
    m_sim->AddFault({CRelaySim::EFault::RefusePassword, 0, 4}); // every attempt of the commit
    // DNP has a single block, so its commit is transaction 2, where UCA with two blocks counts it
    // as 3.
    EXPECT_EQ(WriteDnpParameters(m_link, "ABCD", values, Collect()).m_nTransaction, 2);
    EXPECT_THAT(m_messages, ElementsAre(kFailedWritePassword));
}

TEST_F(PortTransferTest, AGarbledDnpReplyChangesNothing)
{
    m_sim->AddFault({CRelaySim::EFault::Garbage, 1, 1000, 0, true}); // the first reply unit of every attempt
    int32_t values[kDnpValues];
    for (int i = 0; i < kDnpValues; ++i)
        values[i] = -i;
    EXPECT_FALSE(ReadDnpParameters(m_link, values).Succeeded());
    for (int i = 0; i < kDnpValues; ++i)
        EXPECT_EQ(values[i], -i);
}
} // namespace
