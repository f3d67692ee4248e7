/*
 * Runs the calls that read and write contact names, master trip, breaker failure, global
 * registers, user messages and user registers through two loaded protocol libraries against a
 * simulated relay, and checks both the caller's records and the bytes on the line. SetUp loads the
 * library and binds the exports. A test then fills a record or presets relay words, calls an
 * export and compares the relay's log, commits and stored blocks with expected bytes. Setting
 * blocks carry the password inside them, while register areas are written as blocks followed by a
 * separate commit exchange. Logs, faults and the line's proved state outlive a call, so tests with
 * several phases reset them in between.
 */
#include "LibraryExportFixture.h"
#include "LibraryRows.h"

#include "protocol/common/NamesExports.h"
#include "protocol/link/DataUnits.h"
#include "protocol/link/MessObj.h"
#include "quorel/records/BftData.h"
#include "quorel/records/GlobRegMapping.h"
#include "quorel/records/InNames.h"
#include "quorel/records/MasterTrip.h"
#include "quorel/records/OutNames.h"
#include "quorel/records/UserDisplayMsgs.h"
#include "quorel/records/UserReg.h"
#include "tests/support/FrameText.h"
#include "tests/support/KzrSampleRecords.h"

#include <gmock/gmock.h>

#include <cstring>
#include <functional>
#include <string>

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using Bytes = CRelaySim::Bytes;

namespace
{
// Both libraries offer these exports with one behaviour: every test runs on each against a relay of its family.
class NamesExportTest : public CLibraryExportFixture, public ::testing::WithParamInterface<CLibraryRow>
{
protected:
    NamesExportTest() : CLibraryExportFixture(GetParam().m_pszName, GetParam().m_eFamily) {}
    void SetUp() override
    {
        // The base must go first: it loads m_library, which the bindings below look into, and
        // gives the library its port and unit address.
        CLibraryExportFixture::SetUp();
        m_pGetUserNames = BIND_EXPORT(m_library, GetUserNames);
        m_pGetInUserNames = BIND_EXPORT(m_library, GetInUserNames);
        m_pGetMtripOutputs = BIND_EXPORT(m_library, GetMtripOutputs);
        m_pSendMtripOutputs = BIND_EXPORT(m_library, SendMtripOutputs);
        m_pGetBrkrFail = BIND_EXPORT(m_library, GetBrkrFail);
        m_pSendBrkrFail = BIND_EXPORT(m_library, SendBrkrFail);
        m_pGetGlobReg = BIND_EXPORT(m_library, GetGlobReg);
        m_pSendGlobReg = BIND_EXPORT(m_library, SendGlobReg);
        m_pGetUsrMsg = BIND_EXPORT(m_library, GetUsrMsg);
        m_pSendUsrMsg = BIND_EXPORT(m_library, SendUsrMsg);
        m_pGetConfigReg = BIND_EXPORT(m_library, GetConfigReg);
        m_pGetVyrConfigReg = BIND_EXPORT(m_library, GetVyrConfigReg);
        m_pSendConfigReg = BIND_EXPORT(m_library, SendConfigReg);
        // A failed binding or base set-up becomes a fatal failure here. GoogleTest then skips the
        // test body, so no test calls through a pointer that is still null.
        ASSERT_FALSE(HasFailure());
    }

    // The frame text expected for a command to unit 1, the address the base SetUp gave the
    // library, in the form of the relay family under test.
    std::string Command(CRelayCommand command) const { return CommandFrame(command, 1, GetParam().m_eFamily); }

    // The pointer types come from the declarations in NamesExports.h, so a changed signature there
    // reaches these members and every call in the tests at compile time.
    decltype(&GetUserNames) m_pGetUserNames = nullptr;
    decltype(&GetInUserNames) m_pGetInUserNames = nullptr;
    decltype(&GetMtripOutputs) m_pGetMtripOutputs = nullptr;
    decltype(&SendMtripOutputs) m_pSendMtripOutputs = nullptr;
    decltype(&GetBrkrFail) m_pGetBrkrFail = nullptr;
    decltype(&SendBrkrFail) m_pSendBrkrFail = nullptr;
    decltype(&GetGlobReg) m_pGetGlobReg = nullptr;
    decltype(&SendGlobReg) m_pSendGlobReg = nullptr;
    decltype(&GetUsrMsg) m_pGetUsrMsg = nullptr;
    decltype(&SendUsrMsg) m_pSendUsrMsg = nullptr;
    decltype(&GetConfigReg) m_pGetConfigReg = nullptr;
    decltype(&GetVyrConfigReg) m_pGetVyrConfigReg = nullptr;
    decltype(&SendConfigReg) m_pSendConfigReg = nullptr;
};

TEST_P(NamesExportTest, ReadsContactNamesEightCharactersEach)
{
    // Two names of exactly eight characters; the blank padding after TCC belongs to the name and
    // must come back.
    std::string outputs = "BKR FAILTCC     ";
    // Names 2 to 13 are cut to eight characters: k = 2 gives OUT2****, while k = 13 gives
    // OUT13**** and loses one asterisk. With the two above that makes 14 * 8 = 112 characters.
    for (int k = 2; k < 14; ++k)
        outputs += ("OUT" + std::to_string(k) + "****").substr(0, 8);
    m_blocks->SetBlock({4, 7}, Text(outputs));
    COutNames out;
    // With no zero byte left in the array, the string comparisons below hold only if the read
    // itself terminates each name after its eight characters.
    std::memset(out.m_aszName, 'x', sizeof out.m_aszName);
    ASSERT_EQ(m_pGetUserNames(&out), 1);
    EXPECT_EQ(Frames(*m_sim).front(), ">" + Command({4, 7}));
    EXPECT_STREQ(out.m_aszName[0], "BKR FAIL");
    EXPECT_STREQ(out.m_aszName[1], "TCC     ");
    EXPECT_STREQ(out.m_aszName[13], "OUT13***");

    // 13 names of 8 characters. The copy takes 19 characters without the terminator, so the rest
    // of the third name stays blank.
    Bytes inputs(104, ' ');
    std::memcpy(inputs.data(), "52a     52b     43a", 19);
    // Offset 103 is 12 * 8 + 7, the last character of name 12, which shows that the block is read
    // to its very end.
    inputs[103] = 'Z';
    m_blocks->SetBlock({4, 4}, inputs);
    CInNames in;
    ASSERT_EQ(m_pGetInUserNames(&in), 1);
    EXPECT_STREQ(in.m_aszName[0], "52a     ");
    EXPECT_STREQ(in.m_aszName[2], "43a     ");
    EXPECT_STREQ(in.m_aszName[12], "       Z");
}

TEST_P(NamesExportTest, FailedNameReadChangesNothing)
{
    SetReadTimeout(20); // each bad block sum drains the line
    // Skips no answer and spoils the next 1000, far more than the read's attempts, so no retry can
    // succeed.
    m_sim->AddFault({CRelaySim::EFault::WrongBlockSum, 0, 1000});
    COutNames out;
    std::strcpy(out.m_aszName[0], "KEEP");
    EXPECT_EQ(m_pGetUserNames(&out), 0);
    EXPECT_STREQ(out.m_aszName[0], "KEEP");
}

TEST_P(NamesExportTest, MasterTripMaskTravelsLeastSignificantByteFirst)
{
    CMasterTrip trip = SampleTrip();
    ASSERT_EQ(m_pSendMtripOutputs(&trip), 1);
    // The mask 0x00FF0700 goes out as 00 07 FF 00. The last two bytes are the block sum, high byte
    // first: the four password characters add up to 0x10A, and with A3, 07 and FF that makes
    // 0x2B3.
    EXPECT_EQ(m_sim->LastWrite({10, 3}),
              (Bytes{'A', 'B', 'C', 'D', 0x00, 0xA3, 0x00, 0x07, 0xFF, 0x00, 0, 0, 0, 0, 0, 0, 0x02, 0xB3}));
    EXPECT_EQ(Frames(*m_sim).front(), ">" + Command({10, 3}));
    EXPECT_THAT(m_sim->Commits(), IsEmpty()) << "a setting block takes no commit";

    CMasterTrip back;
    ASSERT_EQ(m_pGetMtripOutputs(&back), 1);
    EXPECT_EQ(back.m_dwTripMask, 0x00FF0700u);
    // What is written as 10-3 is stored as block 3-3, the one the read fetches: only the ten data
    // bytes, without the password, the two bytes after it and the sum.
    EXPECT_EQ(m_blocks->Block({3, 3}), (Bytes{0x00, 0x07, 0xFF, 0x00, 0, 0, 0, 0, 0, 0}));
}

TEST_P(NamesExportTest, BreakerFailDropoutDelaysTravelInStepsOf25)
{
    CBftData bft = SampleBft();
    ASSERT_EQ(m_pSendBrkrFail(&bft), 1);
    // Two values are divided by 25 for the line: 250 goes as 10 and 25 as 1. The two-byte values
    // go high byte first, unlike the trip mask: 300 is 01 2C and 1000 is 03 E8.
    EXPECT_EQ(m_sim->LastWrite({10, 4}),
              WithSum({'A', 'B', 'C', 'D', 0x20, 0xA4, 1, 0x01, 0x2C, 10, 5, 0x03, 0xE8, 1, 3, 70, 80, 0, 0, 0, 0, 0}));

    CBftData back;
    ASSERT_EQ(m_pGetBrkrFail(&back), 1);
    EXPECT_THAT(back.m_alBft, ElementsAre(1, 300, 250, 5, 1000, 25, 3, 70, 80));
}

TEST_P(NamesExportTest, GlobalRegistersRoundTripWithTheirCommit)
{
    CGlobRegMapping map = SampleGlobalRegisters(); // up to 9340: register numbers run past one byte
    ASSERT_EQ(m_pSendGlobReg(&map), 1);

    const auto exchanges = HostExchanges(*m_sim);
    ASSERT_EQ(exchanges.size(), 2u);
    EXPECT_EQ(exchanges[0].m_strCommand, Command({1, 3}));
    const Bytes& block = exchanges[0].m_units;
    // Blocks go in units of three bytes. Address, count, 34 words and the sum take 2 + 1 + 68 + 2
    // = 73 bytes, so two zero bytes before the sum fill the block up to 75.
    ASSERT_EQ(block.size(), 25u * 3);
    // After address 0x0A05 and the count come the words 5, 40 and 340. The first is m_nMapHeader2,
    // although m_nMapHeader1 travels last.
    EXPECT_EQ(Bytes(block.begin(), block.begin() + 9), (Bytes{0x0A, 0x05, 34, 0x00, 5, 0x00, 40, 0x01, 0x54}));
    // Word n starts at byte 3 + 2n, so word 33 is at 69. The two zeros after it are the fill.
    EXPECT_EQ(Bytes(block.begin() + 69, block.end() - 2), (Bytes{0x80, 0x01, 0, 0})) << "the security mask is word 33";
    // The commit names the area's address 0x0A01, not 0x0A05, where the block was written.
    EXPECT_EQ(exchanges[1].m_units, CommitUnits(0x0A01));
    EXPECT_THAT(m_sim->Commits(), ElementsAre(0x0A01));

    CGlobRegMapping back;
    ASSERT_EQ(m_pGetGlobReg(&back), 1);
    EXPECT_EQ(back.m_nMapHeader1, 0x8001);
    EXPECT_EQ(back.m_nMapHeader2, 5);
    EXPECT_THAT(back.m_alRegister, ElementsAreArray(map.m_alRegister));
}

TEST_P(NamesExportTest, UserMessagesAreBlankPaddedAndCommitted)
{
    CUserDisplayMsgs msgs;
    msgs.m_strPassword = "ABCD";
    msgs.m_nMessageCount = 0x0102;
    std::strcpy(msgs.m_aszMessage[0], "Oslo");
    std::strcpy(msgs.m_aszMessage[1], "Twenty characters!!!");
    msgs.m_aszMessage[2][0] = '\0';
    std::memset(msgs.m_aszMessage[3], 'Q', sizeof msgs.m_aszMessage[3]); // no terminator: 20 characters go
    for (int i = 0; i < 32; ++i)
        msgs.m_alMessageValue[i] = 1000 * i;
    ASSERT_EQ(m_pSendUsrMsg(&msgs), 1);

    const auto exchanges = HostExchanges(*m_sim);
    // Two data blocks and one commit for both. The assertion also guards the indexing below.
    ASSERT_EQ(exchanges.size(), 3u);
    const Bytes lines =
        Concat({Text("Oslo"), Bytes(16, ' '), Text("Twenty characters!!!"), Bytes(20, ' '), Bytes(20, 'Q')});
    // The 41 words are the message count and four lines of 20 characters, 1 + 40. The terminator
    // of a shorter line is replaced by blanks, so the empty message goes as 20 of them.
    EXPECT_EQ(exchanges[0].m_units, WithSum(Concat({{0x0B, 0x85, 41, 0x01, 0x02}, lines})));
    // The second block starts right behind the first, 0x0B85 + 41 = 0x0BAE, and holds the 32
    // values as words; the second value, 1000, is 03 E8.
    EXPECT_EQ(Bytes(exchanges[1].m_units.begin(), exchanges[1].m_units.begin() + 7),
              (Bytes{0x0B, 0xAE, 32, 0x00, 0x00, 0x03, 0xE8}));
    EXPECT_EQ(exchanges[2].m_units, CommitUnits(0x0B81));

    CUserDisplayMsgs back;
    ASSERT_EQ(m_pGetUsrMsg(&back), 1);
    EXPECT_EQ(back.m_nMessageCount, 0x0102);
    // The blanks added by the write are not trimmed on reading, so a short message does not come
    // back as it was sent.
    EXPECT_STREQ(back.m_aszMessage[0], "Oslo                ");
    EXPECT_STREQ(back.m_aszMessage[1], "Twenty characters!!!");
    EXPECT_STREQ(back.m_aszMessage[3], std::string(20, 'Q').c_str());
    EXPECT_THAT(back.m_alMessageValue, ElementsAreArray(msgs.m_alMessageValue));
}

TEST_P(NamesExportTest, UserRegistersRoundTripAndCommitOnce)
{
    CUserReg reg = SampleUserRegisters();
    ASSERT_EQ(m_pSendConfigReg(&reg), 1);
    const auto exchanges = HostExchanges(*m_sim);
    ASSERT_EQ(exchanges.size(), 3u);
    // Each register takes four words: two 16-bit values, then four single bytes. Register 0 starts
    // with 1000 and 9999, register 1 with 1001 and 9998.
    EXPECT_EQ(Bytes(exchanges[0].m_units.begin(), exchanges[0].m_units.begin() + 19),
              (Bytes{0x0A, 0x85, 64, 0x03, 0xE8, 0x27, 0x0F, 0, 0, 0, 0, 0x03, 0xE9, 0x27, 0x0E, 1, 1, 1, 1}));
    // 64 words hold 16 registers, so the other 16 go in a second block at 0x0A85 + 64 = 0x0AC5.
    EXPECT_EQ(Bytes(exchanges[1].m_units.begin(), exchanges[1].m_units.begin() + 3), (Bytes{0x0A, 0xC5, 64}));
    EXPECT_EQ(exchanges[2].m_units, CommitUnits(0x0A81));

    CUserReg back;
    ASSERT_EQ(m_pGetConfigReg(&back), 1);
    for (int row = 0; row < CUserReg::kRowRegisterNumber; ++row)
        EXPECT_THAT(back.m_aalRegister[row], ElementsAreArray(reg.m_aalRegister[row])) << "row " << row;
    // The texts are not sent; the read derives them from the codes in each register, with an
    // "Invalid" text for a code it does not know.
    EXPECT_STREQ(back.m_aszTypeText[0], "Offset Bipolar(LSB)");
    EXPECT_STREQ(back.m_aszTypeText[5], "");
    EXPECT_STREQ(back.m_aszTypeText[11], "Negative Unipolar(MSB)");
    EXPECT_STREQ(back.m_aszTypeText[12], "Invalid Type");
    EXPECT_STREQ(back.m_aszSizeText[4], "16 Bit");
    // "Invalid Size" does not fit the 7-byte size field: it is cut there, never written past it.
    EXPECT_STREQ(back.m_aszSizeText[5], "Invali");
    EXPECT_STREQ(back.m_aszKindText[5], "Power");
    EXPECT_STREQ(back.m_aszKindText[6], "Invalid Type");
    EXPECT_STREQ(back.m_aszFormatText[3], "Signed 32 Bit");
    EXPECT_STREQ(back.m_aszFormatText[4], "Invalid Type");
    EXPECT_STREQ(back.m_aszKindText[31], "Neutral Current");
}

TEST_P(NamesExportTest, VyrRegisterReadLeavesTheTexts)
{
    m_sim->SetWord(0x0A85, 77);
    // The third word of register 0 holds two codes: the high byte 0x0C is the type, 12, and the
    // low byte 0x05 the size.
    m_sim->SetWord(0x0A87, 0x0C05); // type 12, size 5
    CUserReg reg;
    // A marker: unlike GetConfigReg, this read fills in the numbers but must not write a text.
    std::strcpy(reg.m_aszTypeText[0], "untouched");
    ASSERT_EQ(m_pGetVyrConfigReg(&reg), 1);
    EXPECT_EQ(reg.m_aalRegister[CUserReg::kRowScale][0], 77);
    EXPECT_EQ(reg.m_aalRegister[CUserReg::kRowDestinationType][0], 12);
    EXPECT_EQ(reg.m_aalRegister[CUserReg::kRowDestinationSize][0], 5);
    EXPECT_STREQ(reg.m_aszTypeText[0], "untouched");
}

TEST_P(NamesExportTest, RegisterCommitIsASingleAttemptAndMessageCommitIsRetried)
{
    // Nothing here waits for a read to time out; a long read time-out makes the watch that follows a proved line (a
    // frame's read time-out long) span the whole send however loaded the machine.
    SetReadTimeout(1000);
    CUserReg reg;
    reg.Initialize();
    reg.m_strPassword = "ABCD";
    m_sim->AddFault({CRelaySim::EFault::RefusePassword});
    EXPECT_EQ(m_pSendConfigReg(&reg), 0);
    EXPECT_EQ(CommandFramesSent(*m_sim), 3u) << "two blocks and one commit";
    EXPECT_EQ(m_sim->RefusedCommits(), 1);

    // Clears the counts for the second half but not the state of the line, which the refused
    // commit left out of step. That is why the steps below begin with a proof read.
    m_sim->ClearLog();
    CUserDisplayMsgs msgs;
    msgs.m_strPassword = "ABCD";
    m_sim->AddFault({CRelaySim::EFault::RefusePassword});
    EXPECT_EQ(m_pSendUsrMsg(&msgs), 1);
    // Counting only write frames leaves the proof reads out.
    EXPECT_EQ(CommandFramesSent(*m_sim, kCmdWriteWords), 4u) << "two blocks and the commit twice";
    // Each refused commit leaves the line out of step: a proof read proves it before the first block (the
    // register commit was refused) and before the commit's second attempt; the line proved before the first block
    // is watched, quiet, before the next exchange, which starts within a frame's read time-out of it.
    EXPECT_THAT(Steps(*m_sim), ElementsAre(AProofRead(), "W0B85", "W0BAE", "C0B81", AProofRead(), "C0B81"));
    // Only the accepted commit is listed here, though the steps show two being sent.
    EXPECT_THAT(m_sim->Commits(), ElementsAre(0x0B81));
}

TEST_P(NamesExportTest, FailedFirstBlockSendsNeitherSecondBlockNorCommit)
{
    // Both writes consist of two blocks and a commit, so one set of checks serves for both. Each
    // builds its own record and shares nothing with the other.
    const std::function<int()> writes[] = {
        [this]
        {
            CUserDisplayMsgs msgs;
            msgs.m_strPassword = "ABCD";
            return m_pSendUsrMsg(&msgs);
        },
        [this]
        {
            CUserReg reg;
            reg.m_strPassword = "ABCD";
            return m_pSendConfigReg(&reg);
        },
    };
    for (const auto& write : writes)
    {
        m_sim->ClearLog();
        ForgetLine(); // each write on a relay's line in step
        // The ACK after the first unit of every attempt becomes a refusal.
        m_sim->AddFault({CRelaySim::EFault::NonAck, 1, 4, 0, true});
        EXPECT_EQ(write(), 0);
        ASSERT_EQ(CommandFramesSent(*m_sim, kCmdWriteWords), 4u) << "four attempts at the first block";
        // Each refusal leaves the line out of step: a proof read proves it before the next attempt.
        EXPECT_EQ(ProofReadsSent(*m_sim), 3u);
        for (const CHostExchange& x : HostExchanges(*m_sim))
        {
            // The exchanges include the proof reads, which are not writes and must not be measured
            // here.
            if (x.m_strCommand == Command(kCmdWriteWords))
            {
                EXPECT_EQ(x.m_units.size(), 3u) << "only the address unit of the first block went";
            }
        }
        EXPECT_THAT(m_sim->Commits(), IsEmpty());
        // Leftover faults would otherwise add to those of the next write.
        m_sim->ClearFaults();
    }
}

TEST_P(NamesExportTest, FailedSecondReadKeepsTheFirstBlocksValues)
{
    // A wrong echo also spoils the block sum, and the proof read's answer after it too: the search for that
    // answer ends at a frame's silence.
    SetReadTimeout(20);
    m_sim->SetWord(0x0B85, 3);
    m_sim->SetWord(0x0BAE, 99);
    // The reply of the second block carries a wrong echo in all four attempts.
    m_sim->AddFault({CRelaySim::EFault::WrongEcho, 1, 1000});
    CUserDisplayMsgs msgs;
    // The relay holds 99 for this value, so a surviving -1 shows that nothing of the failed second
    // block was stored.
    msgs.m_alMessageValue[0] = -1;
    EXPECT_EQ(m_pGetUsrMsg(&msgs), 0);
    // A result of 0 does not mean an untouched record: the first block is stored as soon as it has
    // arrived, before the second is read.
    EXPECT_EQ(msgs.m_nMessageCount, 3);
    EXPECT_EQ(msgs.m_alMessageValue[0], -1);

    // The read starts on a relay's line in step, so that the first block's answer is the first the fault lets
    // pass.
    ForgetLine();
    m_sim->ClearFaults();
    m_sim->SetWord(0x0A85, 7);
    // 0x0AC5 is the first word of the second block and so the scale of register 16. The 8 must not
    // arrive.
    m_sim->SetWord(0x0AC5, 8);
    m_sim->AddFault({CRelaySim::EFault::WrongEcho, 1, 1000});
    CUserReg reg;
    // Sets the defaults that the checks on register 16 rely on, a scale of 1 and no text.
    reg.Initialize();
    EXPECT_EQ(m_pGetConfigReg(&reg), 0);
    EXPECT_EQ(reg.m_aalRegister[CUserReg::kRowScale][0], 7);
    EXPECT_STREQ(reg.m_aszTypeText[0], "Offset Bipolar(LSB)") << "register 0 got its texts";
    EXPECT_EQ(reg.m_aalRegister[CUserReg::kRowScale][16], 1) << "register 16 kept its default";
    EXPECT_STREQ(reg.m_aszTypeText[16], "");
}

TEST_P(NamesExportTest, WritesWithoutAFourCharacterPasswordSendNothing)
{
    // The password must have exactly four characters; ABC and ABCDE miss that by one on either
    // side.
    for (const char* password : {"", "ABC", "ABCDE"})
    {
        SCOPED_TRACE(password);
        CMasterTrip trip;
        trip.m_strPassword = password;
        CBftData bft;
        bft.m_strPassword = password;
        CGlobRegMapping map;
        map.m_strPassword = password;
        CUserDisplayMsgs msgs;
        msgs.m_strPassword = password;
        CUserReg reg;
        reg.m_strPassword = password;
        EXPECT_EQ(m_pSendMtripOutputs(&trip), 0);
        EXPECT_EQ(m_pSendBrkrFail(&bft), 0);
        EXPECT_EQ(m_pSendGlobReg(&map), 0);
        EXPECT_EQ(m_pSendUsrMsg(&msgs), 0);
        EXPECT_EQ(m_pSendConfigReg(&reg), 0);
    }
    // A null record is refused with the same result, 0, on a read as on a write.
    EXPECT_EQ(m_pGetMtripOutputs(nullptr), 0);
    EXPECT_EQ(m_pSendGlobReg(nullptr), 0);
    // The log was not cleared in this test, so it covers every call above as well as the set-up:
    // setting the port and the unit address sends nothing either.
    EXPECT_THAT(m_sim->Log(), IsEmpty());
}

// Runs each test once per row of kLibraries and ends its name with the library's, so a failure
// shows which library it came from.
INSTANTIATE_TEST_SUITE_P(Libraries, NamesExportTest, ::testing::ValuesIn(kLibraries), LibraryRowName);
} // namespace
