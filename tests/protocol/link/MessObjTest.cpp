#include "protocol/link/MessObj.h"
#include "protocol/link/DataUnits.h"
#include "protocol/link/LineState.h"
#include "protocol/link/LinkSettings.h"
#include "protocol/link/ProtocolCommandTable.h"
#include "tests/support/FakeTimeService.h"
#include "tests/support/FrameText.h"
#include "tests/support/PtyFixture.h"

#include "platform/NamedLock.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <sys/wait.h>
#include <unistd.h>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace
{
using Fault = CRelaySim::EFault;
// A fault that lets skip frames of every exchange pass and then spoils one, count times in all.
CRelaySim::CFault EachExchange(CRelaySim::EFault kind, int skip, int count)
{
    CRelaySim::CFault f{kind, skip, count};
    f.m_bEachExchange = true;
    return f;
}

class LinkTest : public CPtyFixture
{
protected:
    explicit LinkTest(ELinkFamily family = ELinkFamily::Kzr) : CPtyFixture(family), m_link(family) {}
    void SetUp() override
    {
        CPtyFixture::SetUp();
        m_link.SetCommPortHandle(m_hPort);
        m_link.SetUnitAddress(1);
    }
    CFakeTimeService m_time;
    CMessObj m_link;
};

class VyrLinkTest : public LinkTest
{
protected:
    VyrLinkTest() : LinkTest(ELinkFamily::Vyr) {}
};

TEST_F(LinkTest, WriteSendsEachUnitAfterAnAckAndPausesBeforeTheLastReply)
{
    m_sim->AcceptWrite({9, 0}, 2);
    std::vector<uint8_t> units = {'A', 'B', 'C', 'D', 0x20, 0x90};
    ASSERT_EQ(m_link.WriteTransaction({9, 0}, units, false, true), 0);
    EXPECT_THAT(Frames(*m_sim), ElementsAre(">" + CommandFrame({9, 0}), kAckFrame, ">" + DataFrame({'A', 'B', 'C'}),
                                            kAckFrame, ">" + DataFrame({'D', 0x20, 0x90}), kAckFrame));
    EXPECT_THAT(m_time.Pauses(), ElementsAre(200u, 200u));
    EXPECT_EQ(m_sim->LastWrite({9, 0}), units);
}

TEST_F(LinkTest, CommandOnlyWriteHasNoPause)
{
    m_sim->SetDataSet({0, 5}, {});
    ASSERT_EQ(m_link.WriteTransaction({0, 5}, {}, false, true), 0);
    EXPECT_THAT(Frames(*m_sim), ElementsAre(">" + CommandFrame({0, 5}), kAckFrame));
    EXPECT_THAT(m_time.Pauses(), IsEmpty());
}

TEST_F(LinkTest, WriteComputesTheBlockSumIntoTheLastTwoBytes)
{
    m_sim->AcceptWrite({11, 14}, 4);
    std::vector<uint8_t> units(12, 0x11);
    ASSERT_EQ(m_link.WriteTransaction({11, 14}, units, true, true), 0);
    EXPECT_EQ(units[10], 0x00);
    EXPECT_EQ(units[11], 0xAA); // 10 x 0x11
    EXPECT_EQ(m_sim->LastWrite({11, 14}), units);
}

TEST_F(LinkTest, WriteAttemptsAndCodes)
{
    struct Row
    {
        const char* m_pszName;
        CRelayCommand m_command;
        bool m_bRetry;
        std::vector<CRelaySim::CFault> m_faults;
        int m_nCode;
        size_t m_nCommandFrames;
    } rows[] = {
        {"no reply to the command, retried",
         {9, 1},
         true,
         {{Fault::Silence, 0, 99}},
         CMessObj::kWriteNoCommandReply,
         4},
        {"no retry without the flag", {9, 1}, false, {{Fault::Silence, 0, 99}}, CMessObj::kWriteNoCommandReply, 1},
        {"3-13-3 once even with the flag", {13, 3}, true, {{Fault::Silence, 0, 99}}, CMessObj::kWriteNoCommandReply, 1},
        {"command refused", {9, 1}, true, {{Fault::NonAck, 0, 99}}, CMessObj::kWriteCommandNotAcked, 4},
        {"unit refused", {9, 1}, true, {EachExchange(Fault::NonAck, 1, 4)}, CMessObj::kWriteUnitNotAcked, 4},
        // A garbled answer leaves the line out of step; a relay that garbles the proof read's answer too is not
        // sent the write again.
        {"no valid reply to a unit",
         {9, 1},
         true,
         {EachExchange(Fault::BadChecksum, 1, 99)},
         CMessObj::kWriteNoUnitReply,
         1},
        // The command's ACK lost: it may as well come late, so the second attempt's first ACK may be the first
        // attempt's. That attempt is not taken as done while the ACK is owed; the third, after the proof read has
        // brought the line back in step, is.
        {"recovers on the third attempt", {9, 1}, true, {{Fault::Silence, 0, 1}}, 0, 3},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.m_pszName);
        m_sim->ClearLog();
        m_sim->ClearFaults();
        ForgetLine();                          // each row on a relay's line in step
        m_time.Skip(std::chrono::seconds(10)); // and a new operation, not one right after the last row's failure
        m_sim->AcceptWrite(row.m_command, 1);
        for (const auto& f : row.m_faults)
            m_sim->AddFault(f);
        std::vector<uint8_t> unit = {1, 2, 3};
        EXPECT_EQ(m_link.WriteTransaction(row.m_command, unit, false, row.m_bRetry), row.m_nCode);
        EXPECT_EQ(CommandFramesSent(*m_sim, row.m_command), row.m_nCommandFrames);
    }
}

TEST_F(LinkTest, FailedUnitPausesSixHundred)
{
    m_sim->AcceptWrite({9, 2}, 2);
    m_sim->AddFault({Fault::NonAck, 1, 1}); // the first unit's ACK
    std::vector<uint8_t> units(6, 0);
    ASSERT_EQ(m_link.WriteTransaction({9, 2}, units, false, false), CMessObj::kWriteUnitNotAcked);
    EXPECT_THAT(m_time.Pauses(), ElementsAre(600u));
}

TEST_F(LinkTest, ReadTakesTheReplyAndChecksSumAndEcho)
{
    auto reply = CRelaySim::BuildReply({4, 14}, {1, 2, 3, 4, 5, 6, 7, 8}, true);
    m_sim->SetReply({4, 14}, reply);
    std::vector<uint8_t> buffer(reply.size());
    ASSERT_EQ(m_link.ReadTransaction({4, 14}, buffer, true, true), 0);
    EXPECT_EQ(buffer, reply);
    EXPECT_EQ(buffer[1], 0x4E);
    EXPECT_THAT(m_time.Pauses(), ElementsAre(200u));
    EXPECT_EQ(CommandFramesSent(*m_sim), 1u);
}

TEST_F(LinkTest, ReadAttemptsAndCodes)
{
    struct Row
    {
        const char* m_pszName;
        CRelayCommand m_command;
        CRelaySim::CFault m_fault;
        bool m_bSum;
        bool m_bEcho;
        int m_nCode;
        size_t m_nCommandFrames;
    } rows[] = {
        {"3-6-5 tried four times", {6, 5}, {Fault::Silence, 0, 999}, false, false, CMessObj::kReadUnitFailed, 4},
        {"3-6-4 advances: once", {6, 4}, {Fault::Silence, 0, 999}, false, false, CMessObj::kReadUnitFailed, 1},
        {"3-5-9 advances: once", {5, 9}, {Fault::Silence, 0, 999}, false, false, CMessObj::kReadUnitFailed, 1},
        {"bad sum retried", {6, 5}, {Fault::WrongBlockSum, 0, 1}, true, false, 0, 2},
        {"bad sum on an advancing read",
         {6, 4},
         {Fault::WrongBlockSum, 0, 1},
         true,
         false,
         CMessObj::kReadBadBlockSum,
         1},
        {"bad sum not asked for", {6, 5}, {Fault::WrongBlockSum, 0, 1}, false, false, 0, 1},
        {"wrong echo once", {6, 5}, {Fault::WrongEcho, 0, 1}, false, true, 0, 2},
        // The proof read's answer carries a wrong echo too: the line is never proved, the read not sent again.
        {"wrong echo every time", {6, 5}, {Fault::WrongEcho, 0, 99}, false, true, CMessObj::kReadBadEcho, 1},
        {"wrong echo not asked for", {6, 5}, {Fault::WrongEcho, 0, 1}, false, false, 0, 1},
        {"stray ACK before a frame", {6, 5}, {Fault::StrayAck, 1, 1}, true, true, 0, 1},
        {"slow bytes", {6, 5}, {Fault::SlowBytes, 0, 2, 3}, true, true, 0, 1},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.m_pszName);
        m_sim->ClearLog();
        m_sim->ClearFaults();
        auto reply = CRelaySim::BuildReply(row.m_command, {9, 8, 7, 6}, true);
        m_sim->SetReply(row.m_command, reply);
        m_sim->AddFault(row.m_fault);
        ForgetLine(); // each row on a relay's line in step
        std::vector<uint8_t> buffer(reply.size());
        EXPECT_EQ(m_link.ReadTransaction(row.m_command, buffer, row.m_bSum, row.m_bEcho), row.m_nCode);
        EXPECT_EQ(CommandFramesSent(*m_sim, row.m_command), row.m_nCommandFrames);
        if (row.m_nCode == 0 && row.m_fault.m_eKind != Fault::WrongBlockSum && row.m_fault.m_eKind != Fault::WrongEcho)
        {
            EXPECT_EQ(buffer, reply);
        }
    }
}

// A retried "next record" read made a relay that answered late skip through-fault and restraint records.
TEST_F(VyrLinkTest, TheNextThroughFaultAndRestraintRecordReadsAreTriedOnce)
{
    for (auto [command, frames] :
         {std::pair{CRelayCommand{6, 9}, 1u}, {CRelayCommand{6, 11}, 1u}, {CRelayCommand{6, 8}, 4u}})
    {
        SCOPED_TRACE(command.m_nFunction * 100 + command.m_nSubfunction);
        m_sim->ClearLog();
        m_sim->ClearFaults();
        m_sim->SetReply(command, CRelaySim::BuildReply(command, {1, 2, 3}, false));
        m_sim->AddFault({Fault::Silence, 0, 999});
        ForgetLine(); // each command on a relay's line in step
        std::vector<uint8_t> buffer(6);
        EXPECT_EQ(m_link.ReadTransaction(command, buffer, false, false), CMessObj::kReadUnitFailed);
        EXPECT_EQ(CommandFramesSent(*m_sim), frames);
    }
}

TEST_F(LinkTest, ReadOfAnAdvancingRecordPausesAfterAFailedUnit)
{
    m_sim->SetReply({6, 4}, CRelaySim::BuildReply({6, 4}, {1, 2, 3}, true));
    m_sim->AddFault({Fault::Silence, 1, 1});
    std::vector<uint8_t> buffer(9);
    ASSERT_EQ(m_link.ReadTransaction({6, 4}, buffer, true, false), CMessObj::kReadUnitFailed);
    EXPECT_THAT(m_time.Pauses(), ElementsAre(600u));
}

TEST_F(LinkTest, ReadAtAddressSendsTheAddressUnitsEachAfterAnAck)
{
    auto reply = CRelaySim::BuildReply({1, 4}, {5, 5}, false);
    m_sim->SetDataSet({1, 4}, {2, [reply](CRelaySim&, const CRelaySim::CExchange&) { return reply; }, {}});
    std::vector<uint8_t> address = {0, 0, 1, 0, 0, 2};
    std::vector<uint8_t> buffer(reply.size());
    ASSERT_EQ(m_link.ReadAtAddress({1, 4}, address, buffer, false, true), 0);
    EXPECT_THAT(Frames(*m_sim),
                ElementsAre(">" + CommandFrame({1, 4}), kAckFrame, ">" + DataFrame({0, 0, 1}), kAckFrame,
                            ">" + DataFrame({0, 0, 2}), "<" + DataFrame({0, 0x14, 0}), "<" + DataFrame({5, 5, 0})));
}

TEST_F(LinkTest, FaultRecorderReadSendsSixAddressUnits)
{
    std::vector<uint8_t> address(18);
    for (size_t i = 0; i < address.size(); ++i)
        address[i] = uint8_t(i);
    CRelaySim::Bytes seen;
    auto reply = CRelaySim::BuildReply({16, 3}, {1, 2, 3, 4}, true);
    m_sim->SetDataSet({16, 3}, {6,
                                [&seen, reply](CRelaySim&, const CRelaySim::CExchange& x)
                                {
                                    seen = x.m_unitsIn;
                                    return reply;
                                },
                                {}});
    std::vector<uint8_t> buffer(reply.size());
    ASSERT_EQ(m_link.ReadAtAddress({16, 3}, address, buffer, true, false), 0);
    EXPECT_EQ(seen, address);
    EXPECT_EQ(Frames(*m_sim).front(), ">" + CommandFrame({16, 3}));
    EXPECT_EQ(Frames(*m_sim).front()[3], 'G');
}

TEST_F(LinkTest, FaultRecorderReadGoesOnAfterAMissingAckAndReportsIt)
{
    auto reply = CRelaySim::BuildReply({16, 3}, {1, 2, 3, 4}, true);
    m_sim->SetDataSet({16, 3}, {6, [reply](CRelaySim&, const CRelaySim::CExchange&) { return reply; }, {}});
    m_sim->AddFault(EachExchange(Fault::NonAck, 2, 4)); // the ACK before the third address unit, every attempt
    std::vector<uint8_t> address(18, 0);
    std::vector<uint8_t> buffer(reply.size());
    EXPECT_EQ(m_link.ReadAtAddress({16, 3}, address, buffer, true, false), CMessObj::kAddressNotAcked);
    EXPECT_EQ(CommandFramesSent(*m_sim, {16, 3}), 4u);
    EXPECT_EQ(ProofReadsSent(*m_sim), 3u) << "each retry after units went unacknowledged";
    EXPECT_EQ(buffer, reply); // the reply was still read
}

TEST_F(LinkTest, WriteUnitsAndReadIsOneAttempt)
{
    auto reply = CRelaySim::BuildReply({1, 6}, {1, 2, 3}, false);
    m_sim->SetDataSet({1, 6}, {3, [reply](CRelaySim&, const CRelaySim::CExchange&) { return reply; }, {}});
    std::vector<uint8_t> units(9, 0x33);
    std::vector<uint8_t> buffer(reply.size());
    ASSERT_EQ(m_link.WriteUnitsAndRead({1, 6}, units, buffer), 0);
    EXPECT_EQ(buffer, reply);
    m_sim->AddFault({Fault::Silence, 0, 99});
    EXPECT_EQ(m_link.WriteUnitsAndRead({1, 6}, units, buffer), CMessObj::kAddressNoReply);
    EXPECT_EQ(CommandFramesSent(*m_sim), 2u);
}

TEST_F(LinkTest, PasswordCommitAppliesPendingMemoryWrites)
{
    m_sim->SetPassword("AB12");
    std::vector<uint8_t> block(UnitsForWords(2) * 3, 0);
    PutAddressHead(block.data(), 0x0400, 2);
    PutBE16(&block[3], 0x1234);
    PutBE16(&block[5], 0xBEEF);
    ASSERT_EQ(m_link.WriteTransaction({1, 3}, block, true, true), 0);
    EXPECT_EQ(m_sim->Word(0x0400), 0); // not yet committed

    m_sim->ClearLog();
    ASSERT_EQ(m_link.WritePassword(CommitAddress::kKzrPrimary, "AB12", true), 1);
    EXPECT_EQ(m_sim->Word(0x0400), 0x1234);
    EXPECT_EQ(m_sim->Word(0x0401), 0xBEEF);
    EXPECT_THAT(m_sim->Commits(), ElementsAre(CommitAddress::kKzrPrimary));
    uint8_t commit[12];
    BuildPasswordCommit(CommitAddress::kKzrPrimary, "AB12", commit);
    EXPECT_THAT(Frames(*m_sim),
                ElementsAre(">" + CommandFrame({1, 3}), kAckFrame, ">" + DataFrame({commit[0], commit[1], commit[2]}),
                            kAckFrame, ">" + DataFrame({commit[3], commit[4], commit[5]}), kAckFrame,
                            ">" + DataFrame({commit[6], commit[7], commit[8]}), kAckFrame,
                            ">" + DataFrame({commit[9], commit[10], commit[11]}), kAckFrame));
}

TEST_F(LinkTest, RefusedPasswordCommitFailsAndChangesNothing)
{
    m_sim->SetPassword("AB12");
    std::vector<uint8_t> block(UnitsForWords(1) * 3, 0);
    PutAddressHead(block.data(), 0x0A00, 1);
    PutBE16(&block[3], 0x5555);
    ASSERT_EQ(m_link.WriteTransaction({1, 3}, block, true, true), 0);
    EXPECT_EQ(m_link.WritePassword(CommitAddress::kGlobalRegisterMap, "ZZZZ", false), 0);
    EXPECT_EQ(m_sim->Word(0x0A00), 0);
    EXPECT_EQ(m_sim->RefusedCommits(), 1);
}

TEST_F(LinkTest, PasswordOfAnotherLengthSendsNothing)
{
    EXPECT_EQ(m_link.WritePassword(CommitAddress::kKzrPrimary, "ABC", true), 0);
    EXPECT_EQ(m_link.WritePassword(CommitAddress::kKzrPrimary, "ABCDE", true), 0);
    EXPECT_THAT(m_sim->Log(), IsEmpty());
}

TEST_F(LinkTest, PortSettingsWriteInKzrFallsBackToASecondRead)
{
    m_sim->AcceptWrite({10, 1}, 2);
    std::vector<uint8_t> units(6, 0);

    // Answered at once: no pause before the last reply.
    ASSERT_EQ(m_link.WriteTransaction({10, 1}, units, false, false), 0);
    EXPECT_THAT(m_time.Pauses(), ElementsAre(200u));

    // No valid frame: the ordinary 200 ms pause and a second read, which fails too.
    m_time.ClearPauses();
    m_sim->AddFault({Fault::Silence, 2, 1}); // the reply to the last unit
    EXPECT_EQ(m_link.WriteTransaction({10, 1}, units, false, false), CMessObj::kWriteNoUnitReply);
    EXPECT_THAT(m_time.Pauses(), ElementsAre(200u, 600u));
}

TEST_F(VyrLinkTest, PortSettingsWriteInVyrIgnoresTheLastReply)
{
    m_sim->AcceptWrite({10, 1}, 2);
    m_sim->AddFault({Fault::Silence, 2, 1}); // the relay says nothing after the last unit
    std::vector<uint8_t> units(6, 0);
    EXPECT_EQ(m_link.WriteTransaction({10, 1}, units, false, true), 0);
    EXPECT_THAT(m_time.Pauses(), ElementsAre(200u));
}

TEST_F(LinkTest, BadInputFromTheLineEndsInACodeWithinTheTimeOuts)
{
    struct Row
    {
        const char* m_pszName;
        CRelaySim::CFault m_fault;
        int m_nFrameResult;
    } rows[] = {
        {"garbage", {Fault::Garbage, 0, 1}, CMessObj::kFrameUndecodable},
        {"short frame", {Fault::ShortFrame, 0, 1}, CMessObj::kFrameShort},
        {"lower-case hex", {Fault::LowerCaseHex, 0, 1}, CMessObj::kFrameUndecodable},
        {"bad checksum", {Fault::BadChecksum, 0, 1}, CMessObj::kFrameUndecodable},
        {"silence", {Fault::Silence, 0, 1}, CMessObj::kFrameShort},
        {"late answer", {Fault::LateAnswer, 0, 1, 400}, CMessObj::kFrameShort},
    };
    m_sim->SetReply({0, 0}, CRelaySim::BuildReply({0, 0}, {}, false));
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.m_pszName);
        m_sim->ClearFaults();
        m_sim->AddFault(row.m_fault);
        auto start = std::chrono::steady_clock::now();
        ASSERT_EQ(m_link.SendCommandFrame({0, 0}), 0);
        uint8_t unit[3];
        EXPECT_EQ(m_link.ReceiveFrame(unit), row.m_nFrameResult);
        m_link.DrainInput();
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    }
}

// A slow line held an exchange for minutes: after a frame timed out the drain read on for as long as bytes kept
// coming. Now every attempt, its drain included, ends within the port's time-outs.
TEST_F(LinkTest, ALineThatKeepsSendingEndsTheReadWithinTheTimeOutsAndRetries)
{
    SetReadTimeout(60); // a frame may take 160 ms to arrive, a single byte 70 ms
    const CPortTimeouts timeouts = PortGetTimeouts(m_hPort);
    const auto frameMs = CMessObj::DrainLimit(timeouts);
    ASSERT_EQ(frameMs, std::chrono::milliseconds(160));
    // Fault mended: each wait grew with the frames the relay owed and every noise byte paid one byte of them, so a
    // settings group read on a trickling line failed after 200 s at 9600 baud. Now the first attempt's frame times
    // out or fails to decode, and each retry, on a line out of step, searches for the proof reads' answers for at
    // most a frame's read time-out on a line that brings no answers: the whole read ends within twice its four
    // attempts' frame read time-outs (the pauses are not waited for here), short or long, whatever the line sends.
    const auto bound = 2 * CMessObj::kRetryAttempts * *frameMs + std::chrono::milliseconds(500);

    struct Row
    {
        const char* m_pszName;
        CRelaySim::CFault m_fault;
    } rows[] = {
        // 25 ms a byte: never a whole frame in time, yet never a gap long enough to end a drain.
        {"slow bytes", {Fault::SlowBytes, 0, std::numeric_limits<int>::max(), 25}},
        // 60 ms a byte: a frame takes 600 ms, four times its read time-out.
        {"slower bytes", {Fault::SlowBytes, 0, std::numeric_limits<int>::max(), 60}},
        {"never-ending trickle", {Fault::Trickle, 0, 1, 25}},
        // A spoiled answer, then a noise byte every 30 ms, a gap longer than a frame's quiet time.
        {"trickle with gaps", {Fault::Trickle, 0, 1, 30}},
    };
    struct Read
    {
        const char* m_pszName;
        CRelayCommand m_command;
        size_t m_nUnits;
    } reads[] = {{"clock", {4, 14}, 4}, {"settings group", {4, 8}, 69}};
    for (const Read& read : reads)
    {
        m_sim->SetReply(read.m_command,
                        CRelaySim::BuildReply(read.m_command, std::vector<uint8_t>(3 * read.m_nUnits - 5, 0x11), true));
        for (const Row& row : rows)
        {
            SCOPED_TRACE(std::string(read.m_pszName) + ", " + row.m_pszName);
            m_sim->ClearFaults();
            m_sim->AddFault(row.m_fault);
            m_time.ClearPauses();
            std::vector<uint8_t> reply(3 * read.m_nUnits);
            const auto start = std::chrono::steady_clock::now();
            EXPECT_NE(m_link.ReadTransaction(read.m_command, reply, true, true), 0);
            EXPECT_LT(std::chrono::steady_clock::now() - start, bound);
            const std::vector<unsigned> pauses = m_time.Pauses();
            EXPECT_EQ(std::count(pauses.begin(), pauses.end(), CMessObj::kPauseAfterFailureMs),
                      CMessObj::kRetryAttempts);
            EXPECT_FALSE(m_link.LineInStep());
            // The relay answers again: on the port opened anew (as the program opens it for every operation) the next
            // read proves the line and gives the relay's data. The proof read the trickling relay never answered is
            // not waited for.
            m_sim->ClearFaults();
            PortClose(m_hPort);
            m_hPort = OpenTestPort(m_sim->SlavePath(), 60);
            ASSERT_NE(m_hPort, kInvalidPortHandle);
            m_link.SetCommPortHandle(m_hPort);
            EXPECT_FALSE(m_link.LineInStep());
            std::vector<uint8_t> again(3 * read.m_nUnits);
            EXPECT_EQ(m_link.ReadTransaction(read.m_command, again, true, true), 0);
            EXPECT_EQ(again,
                      CRelaySim::BuildReply(read.m_command, std::vector<uint8_t>(3 * read.m_nUnits - 5, 0x11), true));
        }
    }
}

// What a failed exchange costs, on the virtual clock: every wait moves it on by its whole length when nothing comes.
// The port has the program's own line and time-outs at a baud rate.
class LinkTimingTest : public LinkTest
{
protected:
    void SetUp() override
    {
        LinkTest::SetUp();
        m_time.UseVirtualClock();
    }
    void UseBaud(unsigned baud)
    {
        CLineSettings line;
        line.m_nBaud = baud;
        ASSERT_EQ(PortSetLine(m_hPort, line), 0);
        ASSERT_EQ(PortSetTimeouts(m_hPort, LinkTimeouts(LinkTimeoutConstantMs(baud))), 0);
    }
    // How long one frame's read waits on a silent line.
    std::chrono::milliseconds FrameReadTimeOut() const { return *CMessObj::DrainLimit(PortGetTimeouts(m_hPort)); }
    std::chrono::milliseconds Since(std::chrono::steady_clock::time_point start)
    {
        return std::chrono::duration_cast<std::chrono::milliseconds>(m_time.Monotonic() - start);
    }
};

// A failed attempt on a silent line drained it for a byte's whole read time-out before the next one (the clock
// write failed in 8.8 s at 9600 baud instead of 6.5 s). The attempts now cost their read time-outs and pauses only:
// a write's four unanswered commands, a read's four unanswered commands each with its pause after a failed unit.
TEST_F(LinkTimingTest, AFailedExchangeOnASilentLineTakesItsFourAttemptsAndNoMore)
{
    m_sim->SetSilent(true);
    struct Row
    {
        const char* m_pszName;
        std::function<int(CMessObj&)> m_exchange;
        int m_nCode;
        std::chrono::milliseconds m_afterEachAttempt; // beside the read time-out
    } rows[] = {
        {"clock write",
         [](CMessObj& link)
         {
             std::vector<uint8_t> units(3 * 5, 0x20);
             return link.WriteTransaction({11, 14}, units, true, true);
         },
         CMessObj::kWriteNoCommandReply, std::chrono::milliseconds(0)},
        {"clock read",
         [](CMessObj& link)
         {
             std::vector<uint8_t> reply(3 * 5);
             return link.ReadTransaction({4, 14}, reply, false, true);
         },
         CMessObj::kReadUnitFailed, std::chrono::milliseconds(CMessObj::kPauseAfterFailureMs)},
        {"memory read",
         [](CMessObj& link)
         {
             const uint8_t unit[3] = {0x01, 0x80, 4};
             std::vector<uint8_t> reply(3 * UnitsForWords(4));
             return link.ReadAtAddress({1, 2}, unit, reply, true, true);
         },
         CMessObj::kAddressNoReply, std::chrono::milliseconds(0)},
    };
    for (unsigned baud : {9600u, 1200u})
    {
        UseBaud(baud);
        for (const Row& row : rows)
        {
            SCOPED_TRACE(std::string(row.m_pszName) + " at " + std::to_string(baud) + " baud");
            // The host's counter: on the virtual clock the next command's purge may come before the relay read one.
            const int framesBefore = m_link.FramesSent();
            // A line in step, as a relay's line is before it stops answering (the row before left this one out of
            // step: its unanswered commands may still be answered).
            ForgetLine();
            const auto start = m_time.Monotonic();
            EXPECT_EQ(row.m_exchange(m_link), row.m_nCode);
            EXPECT_EQ(Since(start), CMessObj::kRetryAttempts * (FrameReadTimeOut() + row.m_afterEachAttempt));
            EXPECT_FALSE(m_link.LineInStep()) << "the unanswered commands may still be answered";
            EXPECT_EQ(m_link.FramesSent() - framesBefore, CMessObj::kRetryAttempts) << "command frames";
        }
    }
    EXPECT_EQ(FrameReadTimeOut(), std::chrono::milliseconds(6000)); // 1200 baud: 24 s for the clock write
}

// A refused command leaves the line out of step. Before, the drain after it waited a byte's whole read time-out
// (725 ms at 9600 baud), and a new port was trusted at once. Now the next exchange proves the line at once, on the
// same port and on one opened anew alike: the proof read and its pause, then the exchange. Nothing owed on the
// earlier opening is waited for.
TEST_F(LinkTimingTest, ALineOutOfStepIsProvedAtOnceOnTheSamePortAndOnANewOne)
{
    UseBaud(9600);
    m_time.SetLineWatch(60); // the simulated relay's answers come within it
    m_sim->AcceptWrite({9, 1}, 1);
    m_sim->SetReply({6, 5}, CRelaySim::BuildReply({6, 5}, {1, 2, 3}, false));
    const unsigned quietMs = CMessObj::QuietTime(m_hPort);
    EXPECT_EQ(quietMs, CMessObj::kQuietFloorMs); // ten bytes of ten bits at 9600 baud take 11 ms
    for (bool newPort : {false, true})
    {
        SCOPED_TRACE(newPort ? "on a new port" : "on the same port");
        m_sim->AddFault({Fault::NonAck, 0, 1});
        std::vector<uint8_t> unit = {1, 2, 3};
        ASSERT_EQ(m_link.WriteTransaction({9, 1}, unit, false, false), CMessObj::kWriteCommandNotAcked);
        EXPECT_FALSE(m_link.LineInStep());
        if (newPort)
        {
            PortClose(m_hPort);
            m_hPort = OpenTestPort(m_sim->SlavePath(), 150);
            ASSERT_NE(m_hPort, kInvalidPortHandle);
            UseBaud(9600);
            m_link.SetCommPortHandle(m_hPort);
            EXPECT_FALSE(m_link.LineInStep()) << "the state of the line outlives its port";
        }
        m_sim->ClearLog();
        std::vector<uint8_t> reply(6);
        const auto start = m_time.Monotonic();
        ASSERT_EQ(m_link.ReadTransaction({6, 5}, reply, false, false), 0);
        EXPECT_EQ(Since(start), std::chrono::milliseconds(2 * CMessObj::kPauseSettleMs));
        EXPECT_EQ(ProofReadsSent(*m_sim), 1u);
        EXPECT_TRUE(m_link.LineInStep());
    }
}

TEST_F(LinkTimingTest, TheQuietTimeIsAFramesTimeAtTheLinesSpeed)
{
    struct Row
    {
        unsigned m_nBaud;
        char m_cParity;
        int m_nDataBits;
        int m_nStopBits;
        unsigned m_nQuietMs;
    } rows[] = {
        {1200, 'N', 8, 1, 84},
        {1200, 'E', 7, 2, 92},
        {110, 'N', 8, 1, 910},
        // A frame's time, but never less than the gap a USB serial adapter leaves between the bursts it hands over.
        {4800, 'N', 8, 1, 21},
        {9600, 'N', 8, 1, CMessObj::kQuietFloorMs},
        {57600, 'N', 8, 1, CMessObj::kQuietFloorMs},
        {115200, 'N', 8, 1, CMessObj::kQuietFloorMs},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.m_nBaud);
        ASSERT_EQ(PortSetLine(m_hPort, {row.m_nBaud, row.m_cParity, row.m_nDataBits, row.m_nStopBits}), 0);
        EXPECT_EQ(CMessObj::QuietTime(m_hPort), row.m_nQuietMs);
    }
}

// Fault mended: at 115200 baud a line quiet for a millisecond was taken as settled, and a drain ended between the
// bursts in which a USB serial adapter hands a frame over, leaving the rest of the frame to be read as an answer.
TEST_F(LinkTest, ADrainAtAFastRateReadsAFrameThatComesInBursts)
{
    for (unsigned baud : {115200u, 57600u})
    {
        SCOPED_TRACE(baud);
        ASSERT_EQ(PortSetLine(m_hPort, {baud, 'N', 8, 1}), 0);
        m_sim->SetReply({6, 5}, CRelaySim::BuildReply({6, 5}, {1, 2, 3}, false));
        m_sim->AddFault({Fault::SlowBytes, 0, 1, 3}); // a byte every 3 ms: bursts more than a frame's time apart
        ASSERT_EQ(m_link.SendCommandFrame({6, 5}), CMessObj::kFrameOk);
        ASSERT_TRUE(PortWaitInput(m_hPort, 1000)) << "the answer's first byte";
        m_link.DrainInput();
        EXPECT_FALSE(PortWaitInput(m_hPort, 100)) << "the drain ended in the middle of the frame";
        m_sim->ClearFaults();
    }
}

// The reads the relay serves once, as their answer changes what it answers next, are sent once; the same commands
// with other address units are tried four times. KZR's next unreported operation and fault records were read again
// after a failed attempt, and a relay that had served the first copy counted a second record as reported.
// Fault mended: a line that never went quiet held a read for minutes (a settings group on a trickling line: 200 s at
// 9600 baud, 731 s at 1200), each wait growing with the frames owed. On the virtual clock (each wait counted at its
// whole length whenever nothing comes within the line watch), short and long reads on a silent, a trickling and a
// slow line end within about twice the four attempts of a silent read: 20 s at 9600 baud, 48 s at 1200.
TEST_F(LinkTimingTest, AReadOnASilentTricklingOrSlowLineEndsWithinItsBound)
{
    m_time.SetLineWatch(60);
    const auto clock = CRelaySim::BuildReply({4, 14}, {12, 30, 45, 1, 6, 24, 0}, true);
    const auto group = CRelaySim::BuildReply({4, 8}, std::vector<uint8_t>(200, 0x33), true);
    m_sim->SetReply({4, 14}, clock);
    m_sim->SetReply({4, 8}, group);
    m_sim->SetDataSet({16, 3}, {6, [group](CRelaySim&, const CRelaySim::CExchange&) { return group; }, {}});
    const auto profile = CRelaySim::BuildReply({6, 4}, std::vector<uint8_t>(60, 0x44), false);
    m_sim->SetReply({6, 4}, profile);
    m_sim->SetReply({6, 5}, profile); // the same block again
    struct Read
    {
        const char* m_pszName;
        std::function<int(CMessObj&, std::vector<uint8_t>&)> m_read;
        std::vector<uint8_t> m_relayHolds;
    } reads[] = {
        {"clock",
         [](CMessObj& link, std::vector<uint8_t>& r) {
             return link.ReadTransaction({4, 14}, r, true, true);
         },
         clock},
        {"settings group",
         [](CMessObj& link, std::vector<uint8_t>& r) {
             return link.ReadTransaction({4, 8}, r, true, true);
         },
         group},
        // The fault recorder's configuration: its header and 69 units, asked for three times as its export does.
        {"fault recorder configuration",
         [](CMessObj& link, std::vector<uint8_t>& r)
         {
             const std::vector<uint8_t> header(18, 0x01);
             int code = 0;
             for (int i = 0; i < 3; ++i)
                 if ((code = link.WriteHeaderAndRead({16, 3}, header, r)) == 0)
                     break;
             return code;
         },
         group},
        // The next load-profile block: the block the relay moves past once, then the same block again when that
        // failed after it went, as the export asks.
        {"next load-profile block",
         [](CMessObj& link, std::vector<uint8_t>& r)
         {
             const int code = link.ReadTransaction({6, 4}, r, false, false);
             return code == 0 || code == CMessObj::kNotSent ? code : link.ReadTransaction({6, 5}, r, false, false);
         },
         profile},
    };
    struct Line
    {
        const char* m_pszName;
        std::optional<CRelaySim::CFault> m_fault;
    } lines[] = {
        {"silent", std::nullopt},
        {"trickling", CRelaySim::CFault{Fault::Trickle, 0, 1, 300}},
        {"slow", CRelaySim::CFault{Fault::SlowBytes, 0, std::numeric_limits<int>::max(), 600}},
    };
    for (const auto& [baud, bound] : {std::pair{9600u, std::chrono::seconds(20)}, {1200u, std::chrono::seconds(48)}})
    {
        UseBaud(baud);
        for (const Read& read : reads)
            for (const Line& line : lines)
            {
                SCOPED_TRACE(std::string(read.m_pszName) + " on a " + line.m_pszName + " line at " +
                             std::to_string(baud) + " baud");
                m_sim->ClearFaults();
                m_sim->SetSilent(!line.m_fault);
                if (line.m_fault)
                    m_sim->AddFault(*line.m_fault);
                ForgetLine();
                m_time.Skip(std::chrono::seconds(10)); // each read a new operation
                std::vector<uint8_t> reply(read.m_relayHolds.size());
                const auto start = m_time.Monotonic();
                const int code = read.m_read(m_link, reply);
                EXPECT_LE(Since(start), bound);
                if (code == 0)
                {
                    EXPECT_EQ(reply, read.m_relayHolds) << "other data reported as read";
                }
                std::printf("[ bound    ] %-28s %-9s %5u baud: code %d after %5.1f s\n", read.m_pszName, line.m_pszName,
                            baud, code, double(Since(start).count()) / 1000);
            }
    }
    m_sim->SetSilent(false);
    m_sim->ClearFaults();
}

// Fault mended: one byte lost on the line made the retry wait the whole owed wait (7.5 s instead of about 2.5 s at
// 9600 baud, 18 s at 1200), as every byte of the cut frame was counted as owed. Frames are counted by their start
// byte: the retry costs at most the cut frame's read time-out (here the next frame's bytes end the read at once),
// the pause after it, the proof read and the pauses after each success.
TEST_F(LinkTimingTest, AByteLostOnTheLineCostsOneFramesTimeOut)
{
    m_time.SetLineWatch(60); // the simulated relay's answers come within it
    const auto reply = CRelaySim::BuildReply({4, 8}, std::vector<uint8_t>(200, 0x22), true);
    m_sim->SetReply({4, 8}, reply);
    for (unsigned baud : {9600u, 1200u})
    {
        SCOPED_TRACE(baud);
        UseBaud(baud);
        ForgetLine();
        m_sim->ClearLog();
        m_sim->AddFault({Fault::ShortFrame, 3, 1}); // the fourth unit of the answer loses its last three bytes
        std::vector<uint8_t> buffer(reply.size());
        const auto start = m_time.Monotonic();
        ASSERT_EQ(m_link.ReadTransaction({4, 8}, buffer, true, true), 0);
        EXPECT_EQ(buffer, reply);
        const auto pauses = std::chrono::milliseconds(CMessObj::kPauseAfterFailureMs + 2 * CMessObj::kPauseSettleMs);
        EXPECT_GE(Since(start), pauses);
        EXPECT_LE(Since(start), FrameReadTimeOut() + pauses);
        EXPECT_EQ(CommandFramesSent(*m_sim, {4, 8}), 2u);
        EXPECT_EQ(ProofReadsSent(*m_sim), 1u);
    }
}

// Fault mended: the answers a line owed were kept by the device's number and outlived the port, so a new
// pseudo-terminal or a re-plugged adapter of the same number inherited them and its first read waited 5.1 s for
// another device's answers. What an earlier opening (of this program or another) was owed is never waited for: the
// line is proved in step at once instead.
TEST_F(LinkTimingTest, WhatAnEarlierOpeningWasOwedIsNeverWaitedFor)
{
    UseBaud(9600);
    m_time.SetLineWatch(60);
    m_sim->SetReply({6, 5}, CRelaySim::BuildReply({6, 5}, {1, 2, 3}, false));
    // As another opening of the port left the line: out of step, 200 frames and a proof read owed.
    {
        std::FILE* file = std::fopen(LineStatePath(m_hPort).c_str(), "w");
        ASSERT_NE(file, nullptr);
        std::fprintf(
            file, "quorel-line 1\n0 1.999.7 200 1 %lld\n",
            (long long)std::chrono::duration_cast<std::chrono::milliseconds>(m_time.Monotonic().time_since_epoch())
                .count());
        std::fclose(file);
    }
    EXPECT_FALSE(m_link.LineInStep());
    EXPECT_EQ(m_link.OwedFrames(), 0) << "another opening's answers are not this one's";
    std::vector<uint8_t> reply(6);
    const auto start = m_time.Monotonic();
    ASSERT_EQ(m_link.ReadTransaction({6, 5}, reply, false, false), 0);
    EXPECT_EQ(reply, CRelaySim::BuildReply({6, 5}, {1, 2, 3}, false));
    EXPECT_EQ(Since(start), std::chrono::milliseconds(2 * CMessObj::kPauseSettleMs)) << "the proof, then the read";
    EXPECT_EQ(ProofReadsSent(*m_sim), 1u);
    EXPECT_TRUE(m_link.LineInStep());
}

TEST_F(LinkTimingTest, ARequestTheRelayServesOnceIsNeverSentAgain)
{
    m_sim->SetSilent(true);
    struct Row
    {
        const char* m_pszName;
        CRelayCommand m_command;
        std::vector<uint8_t> m_units;
        int m_nAttempts;
    } rows[] = {
        {"next unreported operation record", {6, 9}, {0, 0, 0}, 1}, {"operation record 5", {6, 9}, {5, 5, 5}, 4},
        {"next unreported fault record", {6, 8}, {0, 0, 0}, 1},     {"fault record 1", {6, 8}, {1, 1, 1}, 4},
        {"next power-quality record", {1, 2}, {0x0A, 0x01, 20}, 1}, {"global registers", {1, 2}, {0x0A, 0x05, 34}, 4},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.m_pszName);
        ForgetLine(); // each row on a relay's line in step
        const int framesBefore = m_link.FramesSent();
        std::vector<uint8_t> reply(3 * 5);
        EXPECT_EQ(m_link.ReadAtAddress(row.m_command, row.m_units, reply, false, true), CMessObj::kAddressNoReply);
        EXPECT_EQ(m_link.FramesSent() - framesBefore, row.m_nAttempts) << "command frames";
    }
}

TEST(LinkNeverRetried, VyrsNextDifferentialRecordIsSentOnceInBothParts)
{
    const uint8_t part1[] = {0, 0, 0}, part2[] = {0, 1, 1}, byNumber[] = {4, 0, 4};
    EXPECT_TRUE(IsNeverRetried({5, 9}, part1, ELinkFamily::Vyr));
    EXPECT_TRUE(IsNeverRetried({5, 9}, part2, ELinkFamily::Vyr));
    EXPECT_FALSE(IsNeverRetried({5, 8}, part1, ELinkFamily::Vyr));     // the first record: asked again, the same
    EXPECT_FALSE(IsNeverRetried({6, 12}, byNumber, ELinkFamily::Vyr)); // by number
}

TEST(LinkDrainLimit, IsTheTimeOneFrameMayTakeUnderThePortsTimeOuts)
{
    constexpr uint32_t kMax = CPortTimeouts::kMaxTimeout;
    struct Row
    {
        CPortTimeouts m_timeouts;
        std::optional<std::chrono::milliseconds> m_limit;
    } rows[] = {
        {{0, 100, 625, 100, 625}, std::chrono::milliseconds(1625)}, // the relay link at 9600 baud
        {{kMax, kMax, 300, 0, 0}, std::chrono::milliseconds(300)},  // wait up to 300 ms for a first byte
        {{kMax, 0, 0, 0, 0}, std::chrono::milliseconds(0)},         // reads return at once: one byte, then purge
        {{50, 0, 0, 0, 0}, std::nullopt},                           // no total limit
    };
    for (const Row& row : rows)
        EXPECT_EQ(CMessObj::DrainLimit(row.m_timeouts), row.m_limit);
}

TEST_F(LinkTest, StrayAckWithoutAFrameAfterItFailsToDecode)
{
    // 0x06 followed by no STX anywhere in the ten bytes.
    m_sim->SetReply({0, 0}, CRelaySim::BuildReply({0, 0}, {}, false));
    m_sim->AddFault({Fault::StrayAck, 0, 1});
    m_sim->AddFault({Fault::Garbage, 0, 1});
    ASSERT_EQ(m_link.SendCommandFrame({0, 0}), 0);
    uint8_t unit[3];
    EXPECT_EQ(m_link.ReceiveFrame(unit), CMessObj::kFrameUndecodable);
}

TEST(LinkWithoutPort, EveryFrameOperationSaysNoHandle)
{
    CFakeTimeService time;
    UsePrivateLockFolder();
    CMessObj link(ELinkFamily::Kzr);
    uint8_t unit[3] = {};
    EXPECT_EQ(link.SendCommandFrame({0, 0}), CMessObj::kFrameNoHandle);
    EXPECT_EQ(link.SendDataFrame(unit), CMessObj::kFrameNoHandle);
    EXPECT_EQ(link.ReceiveFrame(unit), CMessObj::kFrameNoHandle);
    EXPECT_EQ(link.WriteTransaction({0, 5}, {}, false, true), CMessObj::kWriteCommandFailed);
    EXPECT_EQ(link.SendErrors(), 2 + CMessObj::kRetryAttempts);
}

TEST_F(LinkTest, LockHeldElsewhereGivesNineWithoutTouchingThePort)
{
    CNamedLock other(CMessObj::kLockName);
    ASSERT_TRUE(other.Lock(0));
    std::vector<uint8_t> buffer(6);
    auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(m_link.ReadTransaction({6, 5}, buffer, false, false), CMessObj::kLockTimeout);
    EXPECT_EQ(m_link.WriteTransaction({0, 5}, {}, false, true), CMessObj::kLockTimeout);
    EXPECT_EQ(m_link.ReadAtAddress({1, 2}, buffer, buffer, false, false), CMessObj::kLockTimeout);
    EXPECT_EQ(m_link.WriteUnitsAndRead({1, 6}, buffer, buffer), CMessObj::kLockTimeout);
    auto elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_GE(elapsed, std::chrono::milliseconds(4 * 20));
    EXPECT_LT(elapsed, std::chrono::milliseconds(1000));
    EXPECT_EQ(m_link.FramesSent(), 0);
    EXPECT_THAT(m_sim->Log(), IsEmpty());
}

TEST_F(LinkTest, LockHeldByAnotherProcessGivesNine)
{
    int toChild[2], toParent[2];
    ASSERT_EQ(::pipe(toChild), 0);
    ASSERT_EQ(::pipe(toParent), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0)
    {
        CNamedLock lock(CMessObj::kLockName);
        char c = lock.Lock(0) ? 'L' : 'F';
        (void)!::write(toParent[1], &c, 1);
        (void)!::read(toChild[0], &c, 1); // hold until told
        ::_exit(0);
    }
    char c = 0;
    ASSERT_EQ(::read(toParent[0], &c, 1), 1);
    ASSERT_EQ(c, 'L');
    std::vector<uint8_t> buffer(6);
    EXPECT_EQ(m_link.ReadTransaction({6, 5}, buffer, false, false), CMessObj::kLockTimeout);
    (void)!::write(toChild[1], &c, 1);
    ::waitpid(child, nullptr, 0);
    m_sim->SetReply({6, 5}, CRelaySim::BuildReply({6, 5}, {1, 2, 3}, false));
    EXPECT_EQ(m_link.ReadTransaction({6, 5}, buffer, false, false), 0); // free again
}

TEST_F(LinkTest, FrameTraceSeesBothDirections)
{
    struct Trace : IFrameTrace
    {
        std::vector<std::pair<EFrameDirection, std::string>> m_frames;
        void OnFrame(EFrameDirection d, const uint8_t* b, size_t n) override
        {
            m_frames.emplace_back(d, std::string(b, b + n));
        }
    } trace;
    m_link.SetFrameTrace(&trace);
    m_sim->SetDataSet({0, 6}, {});
    ASSERT_EQ(m_link.WriteTransaction({0, 6}, {}, false, true), 0);
    ASSERT_EQ(trace.m_frames.size(), 2u);
    EXPECT_EQ(trace.m_frames[0].first, EFrameDirection::Sent);
    EXPECT_EQ(trace.m_frames[0].second.substr(1), CommandFrame({0, 6}));
    EXPECT_EQ(trace.m_frames[1].first, EFrameDirection::Received);
    EXPECT_EQ(trace.m_frames[1].second.substr(1), kAckFrame.substr(1));
}

TEST_F(LinkTest, RelayAtAnotherAddressDoesNotAnswer)
{
    m_sim->SetDataSet({0, 5}, {});
    m_link.SetUnitAddress(2);
    EXPECT_EQ(m_link.WriteTransaction({0, 5}, {}, false, false), CMessObj::kWriteNoCommandReply);
}

// Real time: the pauses a transaction asks for are really waited for when no test service is installed.
class LinkRealTimeTest : public CPtyFixture
{
};

TEST_F(LinkRealTimeTest, SuccessfulReadWaitsTwoHundredMilliseconds)
{
    CMessObj link(ELinkFamily::Kzr);
    link.SetCommPortHandle(m_hPort);
    link.SetUnitAddress(1);
    m_sim->SetReply({6, 5}, CRelaySim::BuildReply({6, 5}, {1, 2, 3}, false));
    std::vector<uint8_t> buffer(6);
    auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(link.ReadTransaction({6, 5}, buffer, false, false), 0);
    auto elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_GE(elapsed, std::chrono::milliseconds(200));
    EXPECT_LT(elapsed, std::chrono::milliseconds(1500));
}

// A relay that stalls at any frame of an exchange and then answers everything that came meanwhile (as a relay
// stopped and resumed does) must never make the link take a late answer for a later frame's: each transaction
// returns its own request's data or fails, and the next one after it works. The stall outlasts the host's read
// time-out, so the host retries while the relay is stopped; the protocol's pauses are not waited for, but the
// line is watched during them for as long as the simulated relay's answers take to come.
class LinkStallTest : public CPtyFixture
{
protected:
    static constexpr unsigned kStallMs = 400;

    enum class EForm
    {
        WordRead,      // 3-1-2 at an address
        FaultRecorder, // 3-16-3 with six address units
        ChangingRead,  // a plain read whose answer changes with every request
        UnitWrite,     // a write of units, each acknowledged
    };

    void SetUp() override
    {
        CPtyFixture::SetUp();
        m_time.SetLineWatch(60);
        m_link.SetCommPortHandle(m_hPort);
        m_link.SetUnitAddress(1);
        for (uint16_t a = 0x100; a < 0x400; ++a)
            m_sim->SetWord(a, uint16_t(a * 7 + 1));
        // The fault recorder's answer names the request it answers.
        m_sim->SetDataSet({16, 3}, {6,
                                    [](CRelaySim&, const CRelaySim::CExchange& x)
                                    { return CRelaySim::BuildReply(x.m_command, x.m_unitsIn, true); },
                                    {}});
        m_sim->SetDataSet({5, 1}, {0,
                                   [n = std::make_shared<uint8_t>(0)](CRelaySim&, const CRelaySim::CExchange& x)
                                   {
                                       ++*n;
                                       return CRelaySim::BuildReply(x.m_command, CRelaySim::Bytes(10, *n), false);
                                   },
                                   {}});
        m_sim->AcceptWrite({9, 2}, 3);
    }

    // Runs one transaction of a form for request number i (0, 1, 2: other addresses, other data) and checks
    // what it returned. Returns the transaction's code.
    int Run(EForm form, int i)
    {
        const uint16_t address = uint16_t(0x100 + 0x100 * i);
        switch (form)
        {
        case EForm::WordRead:
        {
            const uint8_t unit[3] = {uint8_t(address >> 8), uint8_t(address), 4};
            std::vector<uint8_t> reply(3 * UnitsForWords(4));
            const int code = m_link.ReadAtAddress({1, 2}, unit, reply, false, false);
            for (int w = 0; code == 0 && w < 4; ++w)
                EXPECT_EQ(GetBE16(&reply[3 + 2 * w]), uint16_t((address + w) * 7 + 1)) << "word " << w;
            return code;
        }
        case EForm::FaultRecorder:
        {
            std::vector<uint8_t> units(18);
            for (size_t b = 0; b < units.size(); ++b)
                units[b] = uint8_t(16 * i + b);
            std::vector<uint8_t> reply(3 * 8);
            const int code = m_link.ReadAtAddress({16, 3}, units, reply, false, false);
            if (code == 0)
            {
                EXPECT_EQ(reply, CRelaySim::BuildReply({16, 3}, units, true));
            }
            return code;
        }
        case EForm::ChangingRead:
        {
            std::vector<uint8_t> reply(3 * 5);
            const int code = m_link.ReadTransaction({5, 1}, reply, false, false);
            if (code == 0)
            {
                EXPECT_EQ(reply[1], 0x51);
                EXPECT_EQ(std::count(reply.begin() + 3, reply.begin() + 13, reply[3]), 10) << "one answer only";
            }
            return code;
        }
        case EForm::UnitWrite:
        {
            std::vector<uint8_t> units = {'A', 'B', 'C', 'D', 0x00, 0x92, uint8_t(i), uint8_t(i), uint8_t(i)};
            const int code = m_link.WriteTransaction({9, 2}, units, false, true);
            if (code == 0)
            {
                EXPECT_EQ(m_sim->LastWrite({9, 2}), units);
            }
            return code;
        }
        }
        return -1;
    }

    CFakeTimeService m_time;
    CMessObj m_link{ELinkFamily::Kzr};
};

TEST_F(LinkStallTest, AStallAtAnyFrameGivesTheRightAnswerOrAFailureAndTheNextTransactionWorks)
{
    struct Row
    {
        const char* m_pszName;
        EForm m_eForm;
        int m_nFrames; // frames of the exchange both ways, command frame first
    } rows[] = {
        {"word read", EForm::WordRead, 3 + 5},
        {"fault recorder read", EForm::FaultRecorder, 1 + 12 + 8},
        {"changing read", EForm::ChangingRead, 1 + 5},
        {"unit write", EForm::UnitWrite, 2 + 6},
    };
    for (const Row& row : rows)
        for (int at = 0; at < row.m_nFrames; ++at)
        {
            SCOPED_TRACE(std::string(row.m_pszName) + ", stall at frame " + std::to_string(at));
            m_sim->ClearFaults();
            ASSERT_EQ(Run(row.m_eForm, 0), 0);
            CRelaySim::CFault stall{Fault::Stall, at, 1, kStallMs};
            stall.m_bEachExchange = true;
            const int stallsBefore = m_sim->Stalls();
            m_sim->AddFault(stall);
            Run(row.m_eForm, 1); // its own answer, or a failure
            EXPECT_EQ(m_sim->Stalls(), stallsBefore + 1) << "the relay did not stall";
            EXPECT_EQ(Run(row.m_eForm, 2), 0) << "the transaction after the stall";
            if (HasFailure())
                return;
        }
}
} // namespace
