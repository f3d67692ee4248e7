/*
 * Runs the transfers that read and write forced logical inputs and physical contacts, and the one
 * that reads logical input and output states, against a simulated relay on a pty. The tests plant
 * data in the simulator, call a transfer through the fixture's link, then compare the logged
 * frames or the last write received with the decoded values. Separate helpers convert between
 * masks and character codes: codes become masks before a write, masks become codes after a read.
 * Injected line faults and bad passwords pin down what a failed transfer reports and what it
 * leaves in the caller's variables.
 */
#include "protocol/common/ForcingTransfers.h"
#include "protocol/link/DataUnits.h"
#include "protocol/link/MessObj.h"
#include "tests/support/FakeTimeService.h"
#include "tests/support/FrameText.h"
#include "tests/support/PtyFixture.h"
#include "tools/relaysim/ForcingDataSets.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Bytes = CRelaySim::Bytes;

namespace
{
class ForcingTransferTest : public CPtyFixture
{
protected:
    void SetUp() override
    {
        // The base set-up has to come first, because the lines below already use m_sim and m_hPort
        // from the base fixture.
        CPtyFixture::SetUp();
        m_forcing = CForcingDataSets::Install(*m_sim);
        // The write tests pass these same four characters; a relay holding another password
        // refuses the write.
        m_sim->SetPassword("ABCD");
        m_link.SetCommPortHandle(m_hPort);
        m_link.SetUnitAddress(1);
    }

    // Declared before m_link, so it is constructed earlier and destroyed later than the link.
    CFakeTimeService m_time;
    CMessObj m_link{ELinkFamily::Kzr};
    std::shared_ptr<CForcingDataSets> m_forcing;
};

TEST_F(ForcingTransferTest, ForcedLogicalInputsReadAsCodes)
{
    // Bit n stands for input n. 0x80000005 forces inputs 0, 2 and 31, and the state mask
    // 0x00000001 has only input 0 on, so the codes become E for 0, D for 2 and 31, and N
    // elsewhere.
    CForcingDataSets::SetForcedLogicalInputs(*m_sim, 0x80000005, 0x00000001);
    uint32_t forced = 0, state = 0;
    ASSERT_TRUE(ReadForcedLogicalInputs(m_link, forced, state).Succeeded());
    // Frame 0 is the memory read command and frame 1 the ACK, so frame 2 is the address unit:
    // eight bytes from 0x062C, enough for the two 32-bit masks.
    EXPECT_EQ(Frames(*m_sim)[2], ">" + DataFrame({0x06, 0x2C, 0x08}));
    EXPECT_EQ(forced, 0x80000005u);
    EXPECT_EQ(state, 0x00000001u);

    std::array<int32_t, kLogicalInputs> flags{};
    std::array<char, kLogicalInputs> codes{};
    ForcedLogicalInputCodes(forced, state, flags, codes);
    EXPECT_EQ(std::string(codes.begin(), codes.end()), "ENDNNNNNNNNNNNNNNNNNNNNNNNNNNNND");
    EXPECT_EQ(flags[0], 'F');
    EXPECT_EQ(flags[1], ' ');
    EXPECT_EQ(flags[2], 'F');
    EXPECT_EQ(flags[31], 'F');
}

TEST_F(ForcingTransferTest, ForcingLogicalInputsSendsBothMasks)
{
    std::array<char, kLogicalInputs> codes;
    codes.fill(kNotForced);
    // Both masks start at 1 so that the conversion has to clear them; bits left over from the
    // caller would show up in the write below.
    uint32_t forced = 1, state = 1;
    ForcedLogicalInputMasks(codes, forced, state);
    ASSERT_TRUE(WriteForcedLogicalInputs(m_link, "ABCD", forced, state).Succeeded());
    // The block holds the password, two command bytes, four bytes of 0xFF, then the masks. It must
    // have its full 24 bytes before the block sum is stored, since the padding is part of the
    // block.
    Bytes expected = {'A', 'B', 'C', 'D', 0x00, 0x96, 0xFF, 0xFF, 0xFF, 0xFF};
    expected.resize(24, 0);
    StoreBlockSum(expected);
    EXPECT_EQ(m_sim->LastWrite(kCmdForceLogicalInputs), expected) << "codes all 'N': zero masks";

    codes[0] = kForcedOn;
    codes[2] = kForcedOff;
    codes[31] = kForcedOn;
    // A character that is neither forced code counts as not forced, so bit 5 stays clear in both
    // masks.
    codes[5] = 'x';
    ForcedLogicalInputMasks(codes, forced, state);
    // Inputs 0, 2 and 31 give 0x1 + 0x4 + 0x80000000 in the forced mask. Input 2 is forced off, so
    // its bit is missing from the state mask.
    EXPECT_EQ(forced, 0x80000005u);
    EXPECT_EQ(state, 0x80000001u);
    ASSERT_TRUE(WriteForcedLogicalInputs(m_link, "ABCD", forced, state).Succeeded());
    const Bytes sent = m_sim->LastWrite(kCmdForceLogicalInputs);
    // Bytes 10 to 13 carry the forced mask and 14 to 17 the state mask, high byte first; four zero
    // bytes follow.
    EXPECT_EQ(Bytes(sent.begin() + 10, sent.begin() + 22),
              (Bytes{0x80, 0x00, 0x00, 0x05, 0x80, 0x00, 0x00, 0x01, 0, 0, 0, 0}));

    uint32_t backForced = 0, backState = 0;
    // The simulator hands back what was just written, so this also proves that the write and the
    // read agree on mask order and byte order.
    ASSERT_TRUE(ReadForcedLogicalInputs(m_link, backForced, backState).Succeeded());
    EXPECT_EQ(backForced, forced);
    EXPECT_EQ(backState, state);
}

TEST_F(ForcingTransferTest, PhysicalForcingByRelayType)
{
    // The two relay types keep their masks at different addresses. Different values are planted at
    // each, so a read from the wrong one would give the wrong codes.
    CForcingDataSets::SetPhysicalForcing(*m_sim, CForcingDataSets::kPhysicalAddressType4, 0x1009, 0x1001);
    CForcingDataSets::SetPhysicalForcing(*m_sim, CForcingDataSets::kPhysicalAddress, 0x000C, 0x0004);

    uint32_t forced = 0, state = 0;
    ASSERT_TRUE(ReadPhysicalForcing(m_link, 4, forced, state).Succeeded());
    EXPECT_EQ(Frames(*m_sim)[2], ">" + DataFrame({0x06, 0x24, 0x09}));
    std::array<char, kPhysicalContacts> codes;
    // The question marks reveal which entries the conversion writes: all sixteen for type 4, but
    // just the forced ones for type 5.
    codes.fill('?');
    PhysicalForcingCodes(4, forced, state, codes);
    // 0x0008 (entry 0) forced off; 0x1000 (entries 9 and 12 alike) and 0x0001 (entry 13) forced on; the rest
    // not forced.
    EXPECT_EQ(std::string(codes.begin(), codes.end()), "DNNNNNNNNENNEENN");

    // Clearing the log makes index 2 the address unit of the next read again.
    m_sim->ClearLog();
    ASSERT_TRUE(ReadPhysicalForcing(m_link, 5, forced, state).Succeeded());
    EXPECT_EQ(Frames(*m_sim)[2], ">" + DataFrame({0x06, 0x28, 0x09}));
    codes.fill('?');
    PhysicalForcingCodes(5, forced, state, codes);
    EXPECT_EQ(std::string(codes.begin(), codes.end()), "ED??????????????") << "other types keep unforced codes";
}

TEST_F(ForcingTransferTest, ForcingPhysicalContactsSendsTheThreeMasks)
{
    std::array<char, kPhysicalContacts> codes;
    codes.fill(kNotForced);
    codes[0] = kForcedOn;
    codes[1] = kForcedOff;
    codes[8] = kForcedOn; // beyond the eight contacts of type 5: ignored
    uint32_t included = 0, forced = 0, state = 0;
    PhysicalForcingMasks(5, codes, included, forced, state);
    // Type 5 maps entry 0 to bit 2, so its eight contacts fill bits 2 to 9, which is 0x03FC.
    // Entries 0 and 1 are forced (0x0004 + 0x0008) and only entry 0 is on.
    EXPECT_EQ(included, 0x03FCu);
    EXPECT_EQ(forced, 0x000Cu);
    EXPECT_EQ(state, 0x0004u);
    ASSERT_TRUE(WritePhysicalForcing(m_link, "ABCD", 5, included, forced, state).Succeeded());
    // The included, forced and state masks follow the two command bytes as 16-bit values, high
    // byte first.
    Bytes expected = {'A', 'B', 'C', 'D', 0x00, 0x97, 0x03, 0xFC, 0x00, 0x0C, 0x00, 0x04};
    expected.resize(18, 0);
    StoreBlockSum(expected);
    EXPECT_EQ(m_sim->LastWrite(kCmdForcePhysical), expected);

    PhysicalForcingMasks(4, codes, included, forced, state);
    EXPECT_EQ(included, 0xBFFFu) << "every contact of type 4; 0x4000 is none";
    // The same codes land on other bits for type 4: entry 0 is 0x0008, entry 1 is 0x0010 and entry
    // 8, which counts here, is 0x0800. Entry 1 is forced off and so drops out of the state mask.
    EXPECT_EQ(forced, 0x0818u);
    EXPECT_EQ(state, 0x0808u);
    ASSERT_TRUE(WritePhysicalForcing(m_link, "ABCD", 4, included, forced, state).Succeeded());
    // Type 4 goes out under its own command, with 0x95 in byte 5 where type 5 has 0x97.
    EXPECT_EQ(m_sim->LastWrite(kCmdForcePhysicalType4)[5], 0x95);
    EXPECT_EQ(m_forcing->PhysicalWrite().m_nWrites, 2);

    uint32_t backForced = 0, backState = 0;
    ASSERT_TRUE(ReadPhysicalForcing(m_link, 4, backForced, backState).Succeeded());
    EXPECT_EQ(backForced, 0x0818u);
    EXPECT_EQ(backState, 0x0808u);
}

TEST_F(ForcingTransferTest, ForcingWritesNeedTheirPassword)
{
    // A password must have exactly four characters. Empty, short and long ones are turned down
    // before anything reaches the line, which the empty log confirms.
    for (const char* password : {"", "ABC", "ABCDE"})
    {
        EXPECT_EQ(WriteForcedLogicalInputs(m_link, password, 1, 1).m_eStep, ETransferStep::Password);
        EXPECT_EQ(WritePhysicalForcing(m_link, password, 4, 1, 1, 1).m_eStep, ETransferStep::Password);
    }
    EXPECT_THAT(m_sim->Log(), IsEmpty());
    // Four characters pass the local length check, so here it is the relay that refuses and the
    // failure carries a link error code instead of the Password step.
    m_sim->SetPassword("WXYZ");
    EXPECT_EQ(WriteForcedLogicalInputs(m_link, "ABCD", 1, 1).m_nCode, CMessObj::kWriteUnitNotAcked);
}

// The 3-0-7 data: logical output bytes, logical input bytes, the extra byte and a spare.
std::array<uint8_t, 34> StatusData(uint8_t extra)
{
    std::array<uint8_t, 34> data{};
    // States are numbered from the top bit of each byte down: 0x80 in byte 0 is output 0, and 0x01
    // in byte 15 is 15 * 8 + 7 = 127.
    data[0] = 0x80;  // logical output 0
    data[15] = 0x01; // logical output 127
    data[16] = 0x40; // logical input 1
    data[31] = 0xFF; // logical inputs 120 to 127
    data[32] = extra;
    return data;
}

TEST_F(ForcingTransferTest, StatusReadFollowsTheFirmware)
{
    m_forcing->SetStatus(StatusData(0x81));
    // The single byte of firmware 4.14 at 0x0638 is the fifth of the extra bytes at 0x0634.
    CForcingDataSets::SetStatusBytes(*m_sim, CForcingDataSets::kStatusExtraAddress, {0xF0, 1, 2, 3, 0xA5, 5, 6, 7});
    // The firmware decides whether a memory read follows and how much of it is kept. For 5.15 and
    // 100.0 four bytes are requested but three stored; 5.0 takes its one extra byte from the first
    // reply.
    const struct
    {
        float m_fFirmware;
        Bytes m_memoryRead; // the address unit of the second read; empty: none
        int m_nExtraBytes;  // extra bytes stored from the first read or memory
    } rows[] = {
        {4.14f, {0x06, 0x38, 1}, 0},
        {5.15f, {0x06, 0x34, 4}, 3},
        {5.38f, {0x06, 0x34, 7}, 7},
        {5.2f, {0x06, 0x34, 5}, 5},
        {100.0f, {0x06, 0x34, 4}, 3},
        {100.5f, {}, 0},
        {5.0f, {}, 1},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.m_fFirmware);
        m_sim->ClearLog();
        CLogIoStatusValues status;
        // No decoded state can be 9, so any 9 left afterwards marks an entry the read did not
        // touch.
        std::fill(std::begin(status.m_LogicalOutputStates), std::end(status.m_LogicalOutputStates), 9);
        ASSERT_TRUE(ReadLogIoStatus(m_link, row.m_fFirmware, status).Succeeded());
        const auto frames = Frames(*m_sim);
        EXPECT_EQ(frames[0], ">" + CommandFrame({0, 7}));
        EXPECT_EQ(frames[1], "<" + DataFrame({0x00, 0x07, 0x00})) << "echo 0x07";
        if (row.m_memoryRead.empty())
        {
            EXPECT_EQ(CommandFramesSent(*m_sim), 1u);
        }
        else
        {
            // Index 16 counts the status command, 13 reply units, the memory read command and its
            // ACK, which puts the address unit next.
            EXPECT_EQ(frames.at(1 + 13 + 2),
                      ">" + DataFrame({row.m_memoryRead[0], row.m_memoryRead[1], row.m_memoryRead[2]}));
        }

        EXPECT_EQ(status.m_anOutputBytes[0], 0x80);
        EXPECT_EQ(status.m_anInputBytes[0], 0x40);
        EXPECT_EQ(status.m_LogicalOutputStates[0], 1);
        EXPECT_EQ(status.m_LogicalOutputStates[1], 0);
        EXPECT_EQ(status.m_LogicalOutputStates[127], 1);
        EXPECT_EQ(status.m_LogicalInputStates[0], 0);
        EXPECT_EQ(status.m_LogicalInputStates[1], 1);
        EXPECT_THAT(std::vector<int32_t>(status.m_LogicalInputStates + 120, status.m_LogicalInputStates + 128),
                    Each(1));

        if (row.m_fFirmware == 4.14f)
        {
            // 0xA5 is 1010 0101 from the top bit down. It lands at state 128 + 4 * 8 = 160, the
            // place of the fifth extra byte, although it was read alone.
            EXPECT_THAT(std::vector<int32_t>(status.m_LogicalOutputStates + 160, status.m_LogicalOutputStates + 168),
                        ElementsAre(1, 0, 1, 0, 0, 1, 0, 1));
            EXPECT_EQ(status.m_LogicalOutputStates[128], 9) << "nothing else is stored";
            EXPECT_EQ(status.m_anExtraBytes[0], 0);
        }
        else if (row.m_fFirmware == 5.0f)
        {
            // Byte 35 of 0x81: states 128 and 135 set, 129 to 134 clear.
            EXPECT_THAT(std::vector<int32_t>(status.m_LogicalOutputStates + 128, status.m_LogicalOutputStates + 136),
                        ElementsAre(1, 0, 0, 0, 0, 0, 0, 1));
            EXPECT_EQ(status.m_anExtraBytes[0], 0x81);
            EXPECT_EQ(status.m_LogicalOutputStates[136], 9);
        }
        else
        {
            const int kept = row.m_nExtraBytes;
            // Bytes that were kept match the planted sequence; the others still hold the zero of a
            // fresh status object.
            for (int k = 0; k < 7; ++k)
                EXPECT_EQ(status.m_anExtraBytes[k], k >= kept ? 0
                                                    : k == 0  ? 0xF0
                                                    : k == 4  ? 0xA5
                                                              : k)
                    << "extra byte " << k;
            if (kept > 0)
            {
                EXPECT_THAT(
                    std::vector<int32_t>(status.m_LogicalOutputStates + 128, status.m_LogicalOutputStates + 136),
                    ElementsAre(1, 1, 1, 1, 0, 0, 0, 0));
            }
            if (kept < 7)
            {
                // With three bytes kept, the first untouched state is 128 + 8 * 3 = 152.
                EXPECT_EQ(status.m_LogicalOutputStates[128 + 8 * kept], 9) << "states past the bytes kept stay";
            }
            // The logical input bytes are never overwritten by the extra bytes.
            EXPECT_EQ(status.m_anInputBytes[1], 0);
            EXPECT_EQ(status.m_anInputBytes[15], 0xFF);
        }
    }
}

TEST_F(ForcingTransferTest, AFailedStatusReadKeepsWhatTheFirstStored)
{
    SetReadTimeout(20);
    m_forcing->SetStatus(StatusData(0));
    // The fault starts after 13 units, exactly the length of the status reply, so the first
    // transaction completes normally.
    m_sim->AddFault({CRelaySim::EFault::Silence, 13, 4}); // the memory read goes unanswered
    CLogIoStatusValues status;
    const CTransferResult result = ReadLogIoStatus(m_link, 5.38f, status);
    EXPECT_EQ(result.m_nTransaction, 2);
    EXPECT_EQ(status.m_LogicalOutputStates[0], 1);

    // The unanswered memory read left the line out of step, and the clock read that would prove it carries the
    // wrong block sum too: this read starts on a relay's line in step.
    ForgetLine();
    m_sim->ClearLog();
    m_sim->AddFault({CRelaySim::EFault::WrongBlockSum, 0, 1000});
    CLogIoStatusValues untouched;
    EXPECT_EQ(ReadLogIoStatus(m_link, 5.0f, untouched).m_nCode, CMessObj::kReadBadBlockSum);
    EXPECT_EQ(CommandFramesSent(*m_sim, kCmdLogIoStatus), 1u) << "the proof read's answer fails its block sum too";
    // The simulator still has output 0 set, so a 1 here would mean that a reply with a bad block
    // sum had been stored.
    EXPECT_EQ(untouched.m_LogicalOutputStates[0], 0);
}
} // namespace
