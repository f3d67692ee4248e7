// The simulated relay's own behaviour on the line, read frame by frame at the host's end: the reads it answers of
// its own, the replies it counts as sent, a line that sends every frame twice, waiting until the relay has served
// what it was sent, a relay that answers everything but its clock, and one that refuses chosen reads.

#include "protocol/link/DataUnits.h"
#include "protocol/link/FrameCodec.h"
#include "tests/support/ArrivedFrames.h"
#include "tests/support/PtyFixture.h"
#include "tools/relaysim/LogicBlockDataSets.h"
#include "tools/relaysim/PortDataSets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <limits>
#include <thread>

namespace
{
using Clock = std::chrono::steady_clock;
using Fault = CRelaySim::EFault;
using Bytes = CRelaySim::Bytes;

constexpr CRelayCommand kSimTestClock{4, 14};
constexpr CRelayCommand kSimTestMasterTrip{3, 3};
constexpr CRelayCommand kSimTestPort{3, 1};
constexpr CRelayCommand kSimTestResetTargets{0, 5};
constexpr int kSimTestClockUnits = 4;
constexpr int kSimTestMasterTripUnits = 5;
constexpr int kSimTestPortUnits = 9;
constexpr int kSimTestEveryEvent = std::numeric_limits<int>::max(); // as relaysim gives a fault without --count

// How late a copy may come after its distance: the scheduling of a loaded machine. It may also seem a few
// milliseconds early, by as much as the host was late to read the frame it copies.
constexpr long long kSimTestCopySlackMs = 150;
constexpr long long kSimTestEarlyReadMs = 5;

Bytes AckFrame()
{
    uint8_t frame[kFrameSize];
    EncodeDataFrame(kAckUnit, frame);
    return Bytes(frame, frame + kFrameSize);
}

Bytes RefusalFrame()
{
    const uint8_t refusal[kUnitSize] = {0x15, 0x00, 0x00};
    uint8_t frame[kFrameSize];
    EncodeDataFrame(refusal, frame);
    return Bytes(frame, frame + kFrameSize);
}

class RelaySimLineTest : public CPtyFixture
{
protected:
    RelaySimLineTest(ELinkFamily family = ELinkFamily::Kzr, int unitAddress = 1) : CPtyFixture(family, unitAddress) {}

    // Sends a read and takes its reply of units frames, each whole and with its checksum right; nothing more may
    // follow within a frame's time.
    Bytes ReadReply(const CRelayCommand& command, int units)
    {
        EXPECT_TRUE(SendCommandFrames(m_hPort, {command}, m_sim->UnitAddress(), m_sim->Family()));
        const std::vector<CArrivedFrame> frames = ReadArrivedFrames(m_hPort, size_t(units) + 1, 200);
        EXPECT_EQ(frames.size(), size_t(units)) << ArrivedText(frames);
        return ArrivedUnits(frames, 0, size_t(units)).value_or(Bytes{});
    }
};

// Fails when a reply is not a whole reply to command: its echo and its block sum.
void ExpectReplyTo(const CRelayCommand& command, const Bytes& reply)
{
    ASSERT_GE(reply.size(), 6u);
    EXPECT_EQ(reply[1], command.CodeByte());
    EXPECT_TRUE(CheckBlockSum(reply));
}

// ---------------------------------------------------------------------------------------------------------
// The reads every relay answers of its own

class RelaySimDefaultsTest : public RelaySimLineTest
{
protected:
    // A VYR relay at another address than 1, so that the port settings show the address it answers at.
    RelaySimDefaultsTest() : RelaySimLineTest(ELinkFamily::Vyr, 0x2A) {}
};

TEST_F(RelaySimDefaultsTest, ClockMasterTripAndPortReadsAreAnsweredWithEchoAndBlockSum)
{
    const struct
    {
        CRelayCommand m_command;
        int m_nUnits;
    } rows[] = {
        {kSimTestClock, kSimTestClockUnits},
        {kSimTestMasterTrip, kSimTestMasterTripUnits},
        {kSimTestPort, kSimTestPortUnits},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(int(row.m_command.CodeByte()));
        ExpectReplyTo(row.m_command, ReadReply(row.m_command, row.m_nUnits));
    }
    const Bytes port = ReadReply(kSimTestPort, kSimTestPortUnits);
    ASSERT_EQ(port.size(), size_t(kSimTestPortUnits * kUnitSize));
    EXPECT_EQ(GetBE16(&port[3]), 0x2Au) << "the unit address the relay answers at";

    // A unit's data sets answer in their place.
    std::shared_ptr<CLogicBlockDataSets> blocks = CLogicBlockDataSets::Install(*m_sim);
    blocks->SetBlock(kSimTestMasterTrip, {0x12, 0x34, 0x56, 0x78});
    std::shared_ptr<CPortDataSets> ports = CPortDataSets::Install(*m_sim);
    CPortDataSets::CPortBlock block = ports->PortBlock();
    block[2] = 0x33;
    ports->SetPortBlock(block);
    const Bytes masterTrip = ReadReply(kSimTestMasterTrip, kSimTestMasterTripUnits);
    ExpectReplyTo(kSimTestMasterTrip, masterTrip);
    EXPECT_EQ(Bytes(masterTrip.begin() + 3, masterTrip.begin() + 7), (Bytes{0x12, 0x34, 0x56, 0x78}));
    const Bytes portAgain = ReadReply(kSimTestPort, kSimTestPortUnits);
    ExpectReplyTo(kSimTestPort, portAgain);
    EXPECT_EQ(portAgain.at(5), 0x33);
}

// A reply is counted as sent once its last frame has gone, however late its frames come.
using RelaySimRepliesTest = RelaySimLineTest;

TEST_F(RelaySimRepliesTest, AReplyIsCountedSentOnceItsLastFrameHasGone)
{
    m_sim->AddFault({Fault::LateAnswer, 0, kSimTestEveryEvent, 150});
    const long long before = m_sim->RepliesSent();
    ASSERT_TRUE(SendCommandFrames(m_hPort, {kSimTestClock}, m_sim->UnitAddress(), m_sim->Family()));
    const std::vector<CArrivedFrame> first = ReadArrivedFrames(m_hPort, kSimTestClockUnits - 1, 2000);
    ASSERT_EQ(first.size(), size_t(kSimTestClockUnits - 1)) << ArrivedText(first);
    EXPECT_EQ(m_sim->RepliesSent(), before) << "counted before its last frame went";
    const std::vector<CArrivedFrame> last = ReadArrivedFrames(m_hPort, 1, 2000);
    ASSERT_EQ(last.size(), 1u);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(m_sim->RepliesSent(), before + 1);
    m_sim->ClearFaults();
}

// ---------------------------------------------------------------------------------------------------------
// A line that sends every frame twice

using RelaySimTwiceTest = RelaySimLineTest;

TEST_F(RelaySimTwiceTest, EveryFrameFromTheFirstSpoiledOnComesAgainWholeInOrderAfterTheDelay)
{
    m_sim->AcceptWrite(kSimTestResetTargets, 0);
    const struct
    {
        unsigned m_nDelayMs;
        int m_nSkip;
    } rows[] = {{300, 0}, {1500, 0}, {300, 2}};
    for (const auto& row : rows)
    {
        SCOPED_TRACE(std::to_string(row.m_nDelayMs) + " ms, skip " + std::to_string(row.m_nSkip));
        m_sim->ClearFaults();
        m_sim->AddFault({Fault::Twice, row.m_nSkip, 1, row.m_nDelayMs});
        // A read of four units and a command answered with an ACK: five frames of the relay's own.
        const auto sent = Clock::now();
        ASSERT_TRUE(SendCommandFrames(m_hPort, {kSimTestClock, kSimTestResetTargets}));
        constexpr size_t kOwn = kSimTestClockUnits + 1;
        const size_t copies = kOwn - size_t(row.m_nSkip);
        const std::vector<CArrivedFrame> frames =
            ReadArrivedFrames(m_hPort, kOwn + copies + 1, row.m_nDelayMs + 2 * kSimTestCopySlackMs + 300);
        ASSERT_EQ(frames.size(), kOwn + copies) << ArrivedText(frames);
        ASSERT_TRUE(ArrivedUnits(frames, 0, frames.size())) << "a frame broken by another's bytes\n"
                                                            << ArrivedText(frames);
        ExpectReplyTo(kSimTestClock, *ArrivedUnits(frames, 0, kSimTestClockUnits));
        EXPECT_EQ(frames[kOwn - 1].m_bytes, AckFrame());
        // The relay's own frames go at once, whatever copies are owed.
        EXPECT_LT(MsBetween(sent, frames[kOwn - 1].m_at), kSimTestCopySlackMs);
        for (size_t i = 0; i < copies; ++i)
        {
            const CArrivedFrame& own = frames[size_t(row.m_nSkip) + i];
            const CArrivedFrame& copy = frames[kOwn + i];
            EXPECT_EQ(copy.m_bytes, own.m_bytes) << "copy " << i;
            EXPECT_GE(MsBetween(own.m_at, copy.m_at), row.m_nDelayMs - kSimTestEarlyReadMs) << "copy " << i;
            EXPECT_LE(MsBetween(own.m_at, copy.m_at), row.m_nDelayMs + kSimTestCopySlackMs) << "copy " << i;
        }
    }
}

// Fault it guards against: copies sent by the relay's answering thread, or by its reading loop, hold up the relay's
// own frames or are held up by its waits. A frame made late by the relay (a late answer, a stall) keeps its
// lateness, and every copy keeps its distance from its frame, also while the relay waits.
TEST_F(RelaySimTwiceTest, TheRelaysOwnLatenessStaysAndCopiesKeepTheirDistance)
{
    constexpr unsigned kTwiceMs = 300;
    constexpr unsigned kLateMs = 600;
    const struct
    {
        Fault m_eKind;
        int m_nSkip; // the third unit of the reply made late
    } rows[] = {{Fault::LateAnswer, 2}, {Fault::Stall, 3} /* counted from the command frame */};
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.m_eKind == Fault::Stall ? "Stall" : "LateAnswer");
        m_sim->ClearFaults();
        m_sim->AddFault({Fault::Twice, 0, 1, kTwiceMs});
        m_sim->AddFault({row.m_eKind, row.m_nSkip, 1, kLateMs});
        const auto sent = Clock::now();
        ASSERT_TRUE(SendCommandFrames(m_hPort, {kSimTestClock}));
        const std::vector<CArrivedFrame> frames = ReadArrivedFrames(m_hPort, 9, kLateMs + kTwiceMs + 600);
        // Units 1 and 2, their copies during the wait, units 3 and 4, their copies.
        ASSERT_EQ(frames.size(), 8u) << ArrivedText(frames);
        const size_t own[] = {0, 1, 4, 5};
        const size_t copyOf[] = {2, 3, 6, 7};
        Bytes reply;
        for (size_t i = 0; i < 4; ++i)
        {
            const std::optional<Bytes> unit = ArrivedUnits(frames, own[i], 1);
            ASSERT_TRUE(unit) << ArrivedText(frames);
            reply.insert(reply.end(), unit->begin(), unit->end());
            EXPECT_EQ(frames[copyOf[i]].m_bytes, frames[own[i]].m_bytes) << "unit " << i;
            const long long distance = MsBetween(frames[own[i]].m_at, frames[copyOf[i]].m_at);
            EXPECT_GE(distance, kTwiceMs - kSimTestEarlyReadMs) << "unit " << i;
            EXPECT_LE(distance, kTwiceMs + kSimTestCopySlackMs) << "unit " << i;
        }
        ExpectReplyTo(kSimTestClock, reply);
        EXPECT_LT(MsBetween(sent, frames[1].m_at), kSimTestCopySlackMs);
        EXPECT_GE(MsBetween(sent, frames[4].m_at), kLateMs);
        EXPECT_LT(MsBetween(sent, frames[5].m_at), kLateMs + kSimTestCopySlackMs);
    }
}

// A copy that comes due while a frame goes out byte by byte waits for its last byte.
TEST_F(RelaySimTwiceTest, ACopyNeverLandsInsideASlowFrame)
{
    m_sim->AddFault({Fault::Twice, 0, 1, 50});
    m_sim->AddFault({Fault::SlowBytes, 0, kSimTestEveryEvent, 20}); // 200 ms a frame
    ASSERT_TRUE(SendCommandFrames(m_hPort, {kSimTestClock}));
    const std::vector<CArrivedFrame> frames = ReadArrivedFrames(m_hPort, 2 * kSimTestClockUnits, 3000);
    ASSERT_EQ(frames.size(), 2u * kSimTestClockUnits) << ArrivedText(frames);
    ASSERT_TRUE(ArrivedUnits(frames, 0, frames.size())) << "a frame broken by another's bytes\n" << ArrivedText(frames);
    // The relay's own frames, each the first of its two, make the whole reply.
    std::vector<CArrivedFrame> own;
    for (const CArrivedFrame& frame : frames)
    {
        const auto same = [&](const CArrivedFrame& other) { return other.m_bytes == frame.m_bytes; };
        EXPECT_EQ(std::count_if(frames.begin(), frames.end(), same), 2) << ArrivedText({frame});
        if (std::none_of(own.begin(), own.end(), same))
            own.push_back(frame);
    }
    ASSERT_EQ(own.size(), size_t(kSimTestClockUnits)) << ArrivedText(frames);
    ExpectReplyTo(kSimTestClock, *ArrivedUnits(own, 0, own.size()));
}

TEST_F(RelaySimTwiceTest, ClearFaultsAndStopDropTheCopiesStillOwed)
{
    m_sim->AddFault({Fault::Twice, 0, 1, 400});
    ASSERT_TRUE(SendCommandFrames(m_hPort, {kSimTestClock}));
    ASSERT_EQ(ReadArrivedFrames(m_hPort, kSimTestClockUnits, 1000).size(), size_t(kSimTestClockUnits));
    m_sim->ClearFaults();
    EXPECT_TRUE(ReadArrivedFrames(m_hPort, 1, 700).empty()) << "a copy after ClearFaults";
    // The line sends once again.
    ExpectReplyTo(kSimTestClock, ReadReply(kSimTestClock, kSimTestClockUnits));
    EXPECT_TRUE(ReadArrivedFrames(m_hPort, 1, 600).empty());

    m_sim->AddFault({Fault::Twice, 0, 1, 1000});
    m_sim->ClearLog();
    ASSERT_TRUE(SendCommandFrames(m_hPort, {kSimTestClock}));
    ASSERT_EQ(ReadArrivedFrames(m_hPort, kSimTestClockUnits, 1000).size(), size_t(kSimTestClockUnits));
    const auto stopping = Clock::now();
    m_sim->Stop();
    EXPECT_LT(MsBetween(stopping, Clock::now()), 500) << "Stop waited for the copies";
    size_t sentByRelay = 0;
    for (const CRelaySim::CLoggedFrame& frame : m_sim->Log())
        sentByRelay += !frame.m_bFromHost;
    EXPECT_EQ(sentByRelay, size_t(kSimTestClockUnits)) << m_sim->LogText();
}

// ---------------------------------------------------------------------------------------------------------
// Waiting until the relay has served what it was sent

using RelaySimServedTest = RelaySimLineTest;

// Fault mended: a sweep waited only until the relay's stall had ended, then reset the relay while it still served
// what came during the stall. The relay is served once it has answered every request sent before the wait, after a
// stall and a late answer, and once the copies of a line that sends twice have gone; a wait that runs out says so.
TEST_F(RelaySimServedTest, ServedOnceEveryRequestSentBeforeIsAnsweredAndEveryCopyGone)
{
    const auto sentByRelay = [this]
    {
        size_t n = 0;
        for (const CRelaySim::CLoggedFrame& frame : m_sim->Log())
            n += !frame.m_bFromHost;
        return n;
    };
    // Two clock reads at once: the relay stalls at the first for 300 ms, then sends its first answer 300 ms late.
    m_sim->AddFault({Fault::Stall, 0, 1, 300});
    m_sim->AddFault({Fault::LateAnswer, 0, 1, 300});
    ASSERT_TRUE(SendCommandFrames(m_hPort, {kSimTestClock, kSimTestClock}));
    for (int waited = 0; !m_sim->Stalling() && waited < 1000; waited += 5)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_TRUE(m_sim->Stalling());
    EXPECT_FALSE(m_sim->WaitUntilServed(100)) << "served while stalled";
    EXPECT_TRUE(m_sim->WaitUntilServed(5000));
    EXPECT_FALSE(m_sim->Stalling());
    EXPECT_EQ(sentByRelay(), size_t(2 * kSimTestClockUnits)) << "served before all was answered\n" << m_sim->LogText();
    EXPECT_EQ(ReadArrivedFrames(m_hPort, 2 * kSimTestClockUnits, 1000).size(), size_t(2 * kSimTestClockUnits));

    // Each frame comes again 400 ms after it.
    m_sim->AddFault({Fault::Twice, 0, 1, 400});
    ASSERT_TRUE(SendCommandFrames(m_hPort, {kSimTestClock}));
    const auto sent = Clock::now();
    EXPECT_TRUE(m_sim->WaitUntilServed(5000));
    EXPECT_GE(MsBetween(sent, Clock::now()), 400 - kSimTestEarlyReadMs) << "served before the copies went";
    EXPECT_EQ(ReadArrivedFrames(m_hPort, 2 * kSimTestClockUnits, 1000).size(), size_t(2 * kSimTestClockUnits));
}

// ---------------------------------------------------------------------------------------------------------
// A relay that answers everything but its clock

enum class EClockAnswer
{
    Answered,
    Refused, // one refusal frame
    Nothing,
    Spoiled, // the reply, its block sum wrong
};

using RelaySimClockRefusalTest = RelaySimLineTest;

TEST_F(RelaySimClockRefusalTest, AClockReadIsRefusedAsAskedWhileOtherReadsAreAnswered)
{
    using A = EClockAnswer;
    // The requests of each row: a clock read, a master trip read, two clock reads.
    const struct
    {
        const char* m_pszName;
        CRelaySim::CFault m_fault;
        EClockAnswer m_eAnswers[3];
    } rows[] = {
        {"nak", {Fault::RefuseClockNak, 0, kSimTestEveryEvent}, {A::Refused, A::Refused, A::Refused}},
        {"drop", {Fault::RefuseClockDrop, 0, kSimTestEveryEvent}, {A::Nothing, A::Nothing, A::Nothing}},
        {"spoil", {Fault::RefuseClockSpoil, 0, kSimTestEveryEvent}, {A::Spoiled, A::Spoiled, A::Spoiled}},
        // The events are the clock reads alone: the master trip read lets none pass.
        {"nak, skip 1, count 1", {Fault::RefuseClockNak, 1, 1}, {A::Answered, A::Refused, A::Answered}},
        {"drop in two exchanges", {Fault::RefuseClockDrop, 0, 2, 0, true}, {A::Nothing, A::Nothing, A::Answered}},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.m_pszName);
        m_sim->ClearFaults();
        m_sim->AddFault(row.m_fault);
        for (int request = 0; request < 4; ++request)
        {
            SCOPED_TRACE("request " + std::to_string(request));
            if (request == 1)
            {
                ExpectReplyTo(kSimTestMasterTrip, ReadReply(kSimTestMasterTrip, kSimTestMasterTripUnits));
                continue;
            }
            const EClockAnswer answer = row.m_eAnswers[request == 0 ? 0 : request - 1];
            ASSERT_TRUE(SendCommandFrames(m_hPort, {kSimTestClock}));
            const size_t expected = answer == A::Nothing ? 0 : answer == A::Refused ? 1 : size_t(kSimTestClockUnits);
            const std::vector<CArrivedFrame> frames = ReadArrivedFrames(m_hPort, expected + 1, 200);
            ASSERT_EQ(frames.size(), expected) << ArrivedText(frames);
            if (answer == A::Refused)
            {
                EXPECT_EQ(frames[0].m_bytes, RefusalFrame());
            }
            else if (answer != A::Nothing)
            {
                const std::optional<Bytes> reply = ArrivedUnits(frames, 0, expected);
                ASSERT_TRUE(reply) << ArrivedText(frames);
                EXPECT_EQ(reply->at(1), kSimTestClock.CodeByte());
                EXPECT_EQ(CheckBlockSum(*reply), answer == A::Answered);
            }
        }
    }
}
// Chosen reads are refused every time, whatever they are, until another choice or ClearFaults; every other read is
// answered.
TEST_F(RelaySimClockRefusalTest, ChosenReadsAreRefusedEveryTimeUntilFaultsAreCleared)
{
    m_sim->RefuseReads({kSimTestMasterTrip, kSimTestPort}, CRelaySim::ERefusal::Nak);
    for (int round = 0; round < 2; ++round)
        for (const CRelayCommand& command : {kSimTestMasterTrip, kSimTestPort})
        {
            ASSERT_TRUE(SendCommandFrames(m_hPort, {command}));
            const std::vector<CArrivedFrame> frames = ReadArrivedFrames(m_hPort, 2, 200);
            ASSERT_EQ(frames.size(), 1u) << ArrivedText(frames);
            EXPECT_EQ(frames[0].m_bytes, RefusalFrame());
        }
    ExpectReplyTo(kSimTestClock, ReadReply(kSimTestClock, kSimTestClockUnits));

    m_sim->RefuseReads({kSimTestClock}, CRelaySim::ERefusal::Drop);
    ASSERT_TRUE(SendCommandFrames(m_hPort, {kSimTestClock}));
    EXPECT_TRUE(ReadArrivedFrames(m_hPort, 1, 300).empty());
    ExpectReplyTo(kSimTestMasterTrip, ReadReply(kSimTestMasterTrip, kSimTestMasterTripUnits));

    m_sim->ClearFaults();
    ExpectReplyTo(kSimTestClock, ReadReply(kSimTestClock, kSimTestClockUnits));
}
} // namespace
