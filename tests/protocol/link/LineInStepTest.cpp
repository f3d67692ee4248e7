#include "protocol/link/LineState.h"
#include "protocol/link/LinkSettings.h"
#include "protocol/link/MessObj.h"
#include "protocol/link/ProofKinds.h"
#include "tests/support/FakeTimeService.h"
#include "tests/support/FrameText.h"
#include "tests/support/PtyFixture.h"
#include <algorithm>
#include <atomic>
#include <bit>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
using Fault = CRelaySim::EFault;
using Bytes = CRelaySim::Bytes;

// A read whose answer carries no check of its own and is as long as the clock read's: a late clock answer would
// fill it exactly.
const CRelayCommand kPlainRead{6, 5};
const Bytes kPlainReply = CRelaySim::BuildReply(kPlainRead, {1, 2, 3, 4, 5, 6, 7}, false);
const CRelayCommand kClock{4, 14};

class LineInStepTest : public CPtyFixture
{
protected:
    void SetUp() override
    {
        CPtyFixture::SetUp();
        ASSERT_EQ(kPlainReply.size(), 12u);
        m_sim->SetReply(kPlainRead, kPlainReply);
        Attach();
    }
    void Attach()
    {
        m_link.SetCommPortHandle(m_hPort);
        m_link.SetUnitAddress(1);
    }
    // Closes the port and opens it again, as the program does for every operation.
    void Reopen(unsigned readConstantMs)
    {
        PortClose(m_hPort);
        m_hPort = OpenTestPort(m_sim->SlavePath(), readConstantMs);
        ASSERT_NE(m_hPort, kInvalidPortHandle);
        Attach();
    }
    // A serial line at 9600 baud, with its time-outs.
    void UseLineAt9600()
    {
        ASSERT_EQ(PortSetLine(m_hPort, CLineSettings{}), 0);
        ASSERT_EQ(PortSetTimeouts(m_hPort, LinkTimeouts(LinkTimeoutConstantMs(9600))), 0);
    }
    // The time service's monotonic clock, in milliseconds, as the line's account keeps its times.
    static long long NowMs()
    {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   CTimeService::Instance().Monotonic().time_since_epoch())
            .count();
    }
    // The line's file says that the line is out of step, with nothing owed.
    void StoreOutOfStep()
    {
        CLineState outOfStep;
        outOfStep.m_bInStep = false;
        ASSERT_TRUE(StoreLineState(m_hPort, outOfStep));
    }
    // Reads the plain read once: its own answer, or a failure; never anything else.
    int ReadPlain()
    {
        Bytes reply(kPlainReply.size());
        const int code = m_link.ReadTransaction(kPlainRead, reply, false, false);
        if (code == 0)
        {
            EXPECT_EQ(reply, kPlainReply) << "another answer was taken for the read's own\n" << m_sim->LogText();
        }
        return code;
    }
    CFakeTimeService m_time;
    CMessObj m_link{ELinkFamily::Kzr};
};

// A relay that stopped while the clock read was tried four times owes the four answers; it then answers them in
// order, 800 ms apart. None of them may pass for a proof's answer, nor for the next read of the same length, whose
// answer carries no check: on the same opening of the port and on a new one, each read gives its own answer or
// fails, and the line comes back in step once the owed answers have come.
TEST_F(LineInStepTest, AStoppedRelaysQueuedClockAnswersNeverPassForALaterRead)
{
    for (const bool reopen : {false, true})
    {
        SCOPED_TRACE(reopen ? "the port opened again" : "the same opening");
        SetReadTimeout(1000);
        ForgetLine();
        m_sim->ClearFaults();
        m_sim->ClearLog();
        m_sim->AddFault({Fault::Stall, 0, 1, 8000});
        CRelaySim::CFault late{Fault::LateAnswer, 0, 1000, 800};
        late.m_bEachExchange = true;
        m_sim->AddFault(late);
        Bytes clock(12);
        EXPECT_NE(m_link.ReadTransaction(kClock, clock, true, true), 0);
        EXPECT_EQ(m_link.OwedFrames(), 16) << "four clock reads went unanswered";
        EXPECT_FALSE(m_link.LineInStep());
        if (reopen)
        {
            Reopen(1000);
            EXPECT_EQ(m_link.OwedFrames(), 16) << "what the relay owes is kept with the line";
        }
        int code = -1;
        for (int call = 0; call < 10 && code != 0; ++call)
            code = ReadPlain();
        EXPECT_EQ(code, 0) << "back in step once the owed answers came\n" << m_sim->LogText();
        // Let the relay answer the rest at once, and wait until it has, before the next row.
        m_sim->ClearFaults();
        EXPECT_TRUE(m_sim->WaitUntilServed(20000)) << "the relay still answers the stalled reads";
        std::this_thread::sleep_for(std::chrono::milliseconds(1200));
    }
}

// A relay that answers every read but the clock read (it refuses it, drops it or spoils its sum) is proved by
// another read: after a garbled answer has put the line out of step, the next reads give their own answers, at
// the latest on the second call.
TEST_F(LineInStepTest, ARelayThatRefusesOnlyTheClockReadIsProvedByAnotherRead)
{
    struct Row
    {
        const char* m_pszWhat;
        std::function<Bytes(CRelaySim&, const CRelaySim::CExchange&)> m_clock;
    } rows[] = {
        {"a refusal",
         [](CRelaySim&, const CRelaySim::CExchange&) {
             return Bytes{0x15, 0x00, 0x00};
         }},
        {"no answer", [](CRelaySim&, const CRelaySim::CExchange&) { return Bytes{}; }},
        {"a spoiled sum",
         [](CRelaySim&, const CRelaySim::CExchange&)
         {
             Bytes b = CRelaySim::BuildReply({4, 14}, {12, 30, 45, 1, 6, 24, 0}, true);
             b.back() ^= 0x5A;
             return b;
         }},
    };
    SetReadTimeout(300);
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.m_pszWhat);
        ForgetLine();
        m_sim->ClearFaults();
        m_sim->SetDataSet(kClock, {0, row.m_clock, {}});
        for (int lastKind = 0; lastKind < int(CProofKinds::Kinds().size()); ++lastKind)
        {
            // Whichever kind was answered last on a line that brings copies, a garbled answer puts the line out of
            // step.
            CLineState state;
            state.m_bInStep = false;
            state.m_nUnaskedAtMs = NowMs();
            state.m_anCopyUntilMs[lastKind] = state.m_nUnaskedAtMs + 1000;
            StoreLineState(m_hPort, state);
            m_sim->AddFault({Fault::Garbage, 0, 1});
            int code = ReadPlain();
            if (code != 0)
                code = ReadPlain();
            EXPECT_EQ(code, 0) << "kind " << lastKind << "\n" << m_sim->LogText();
            EXPECT_TRUE(m_link.LineInStep());
        }
    }
}

// Fault mended: a relay that refused two of the four proof reads was shut out after one garbled answer: a refusal in
// place of a proof's answer was counted as the start of an answer whose rest was still owed, so every later proof's
// place was wrong, and the refused kinds were sent again and again. Any two or three kinds refused, by a refusal
// frame or by silence, after a garbled answer or a stall: the read gives its own answer by the second call at the
// latest, the call after it too, and the refused kinds are set aside in the line's state. (The plain read has the
// clock read's length, which rules the clock out as its proof: a relay that answers the clock read alone is left out.)
TEST_F(LineInStepTest, ARelayThatRefusesTwoOrThreeProofKindsIsProvedByTheSecondCallAtTheLatest)
{
    const auto kinds = CProofKinds::Kinds();
    std::vector<CRelaySim::CDataSet> defaults;
    for (const CProofKind& kind : kinds)
        defaults.push_back(m_sim->DataSet(kind.m_command));
    const auto refusal = [](CRelaySim&, const CRelaySim::CExchange&) { return Bytes{0x15, 0x00, 0x00}; };
    const auto silence = [](CRelaySim&, const CRelaySim::CExchange&) { return Bytes{}; };
    SetReadTimeout(300);
    for (unsigned refused = 0; refused < 16; ++refused)
    {
        const int count = std::popcount(refused);
        if (count < 2 || count > 3 || (refused | (1u << CProofKinds::KindOf(kClock))) == 15u)
            continue;
        for (const bool nak : {true, false})
            for (const bool stall : {false, true})
            {
                SCOPED_TRACE("refused kinds " + std::to_string(refused) + (nak ? " by a refusal" : " by silence") +
                             (stall ? ", after a stall" : ", after a garbled answer"));
                ForgetLine();
                m_sim->ClearFaults();
                for (size_t k = 0; k < kinds.size(); ++k)
                {
                    CRelaySim::CDataSet set = defaults[k];
                    if (refused & (1u << k))
                    {
                        if (nak)
                            set.m_reply = refusal;
                        else
                            set.m_reply = silence;
                    }
                    m_sim->SetDataSet(kinds[k].m_command, set);
                }
                // The line is in step; then one answer comes garbled, or the relay stops for longer than the read
                // waits and answers everything afterwards.
                EXPECT_EQ(ReadPlain(), 0) << m_sim->LogText();
                m_sim->ClearLog();
                if (stall)
                    m_sim->AddFault({Fault::Stall, 0, 1, 1500});
                else
                    m_sim->AddFault({Fault::Garbage, 0, 1});
                int code = ReadPlain();
                if (stall)
                {
                    for (int waited = 0; m_sim->Stalling() && waited < 3000; waited += 20)
                        std::this_thread::sleep_for(std::chrono::milliseconds(20));
                    std::this_thread::sleep_for(std::chrono::milliseconds(300));
                    code = ReadPlain();
                }
                if (code != 0)
                    code = ReadPlain();
                EXPECT_EQ(code, 0) << m_sim->LogText();
                EXPECT_EQ(ReadPlain(), 0) << "the call after it\n" << m_sim->LogText();
                const CLineState state = LoadLineState(m_hPort);
                EXPECT_EQ(state.SetAsideKinds(NowMs()) & ~refused, 0u) << "only refused kinds are set aside";
            }
    }
    for (size_t k = 0; k < kinds.size(); ++k)
        m_sim->SetDataSet(kinds[k].m_command, defaults[k]);
}

// Fault mended: on a line that brings copies, the one kind a relay answers was tried last, after every kind it had
// refused lately, as long as a copy of its last answer could still come; a call whose two proofs both went to
// refused kinds failed, and so did the calls after it within the copy time. The kind answered goes first now, once
// its copy time is over, and the proof's own time starts after that wait.
TEST_F(LineInStepTest, OnALineThatBringsCopiesTheOneKindAnsweredGoesBeforeKindsRefusedLately)
{
    const auto kinds = CProofKinds::Kinds();
    const int breaker = CProofKinds::KindOf({3, 4});
    std::vector<CRelaySim::CDataSet> defaults;
    for (const CProofKind& kind : kinds)
        defaults.push_back(m_sim->DataSet(kind.m_command));
    SetReadTimeout(300);
    for (size_t k = 0; k < kinds.size(); ++k)
        if (int(k) != breaker)
            m_sim->SetDataSet(kinds[k].m_command, {0,
                                                   [](CRelaySim&, const CRelaySim::CExchange&) {
                                                       return Bytes{0x15, 0x00, 0x00};
                                                   },
                                                   {}});
    // Out of step; breaker failure answered just now on a line that brought a copy, every other kind refused lately.
    CLineState state;
    state.m_bInStep = false;
    const long long now = NowMs();
    state.m_nUnaskedAtMs = now;
    state.m_anCopyUntilMs[breaker] = now + 1500;
    state.m_anAnsweredAtMs[breaker] = now;
    for (int k = 0; k < CLineState::kProofKinds; ++k)
        if (k != breaker)
            state.m_anSetAsideUntilMs[k] = now + CLineState::kMinuteMs;
    StoreLineState(m_hPort, state);
    EXPECT_EQ(ReadPlain(), 0) << m_sim->LogText();
    EXPECT_TRUE(m_link.LineInStep());
    for (size_t k = 0; k < kinds.size(); ++k)
        m_sim->SetDataSet(kinds[k].m_command, defaults[k]);
}

// Fault mended: a process that died in the middle of an exchange left the line's state as the last operation had
// left it, "in step, nothing owed", so the next process took the relay's late answer for its own. Before a frame
// goes, the file already says that the line is not in step and what the frame leaves owed: at any point the
// exchange may stop, another link (another process) reading the file proves the line first and reads its own answer.
TEST_F(LineInStepTest, WhatAFrameLeavesOwedIsOnFileBeforeItGoes)
{
    struct Row
    {
        const char* m_pszWhat;
        int m_nFrame; // the frame of the exchange after which it stops: frames counted both ways, 0 the command
    } rows[] = {{"after the command frame", 0}};
    SetReadTimeout(300);
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.m_pszWhat);
        ForgetLine();
        m_sim->ClearFaults();
        // What the file says while the relay is stalled at that frame, as another process would read it.
        CRelaySim::CFault stall{Fault::Stall, row.m_nFrame, 1, 2500};
        stall.m_bEachExchange = true;
        m_sim->AddFault(stall);
        std::thread reader(
            [&]
            {
                Bytes clock(12);
                m_link.ReadTransaction(kClock, clock, true, true);
            });
        for (int waited = 0; !m_sim->Stalling() && waited < 2000; waited += 5)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        const CLineState seen = LoadLineState(m_hPort);
        reader.join();
        EXPECT_FALSE(seen.m_bInStep) << "a line under way is never on file as in step";
        EXPECT_GE(seen.OwedFrames(), 4) << "the clock read's answer is on file as owed before the read goes";
        EXPECT_NE(seen.BusyKinds(0) & CProofKinds::KindBits(kClock), 0u) << "and its kind";
        for (int waited = 0; m_sim->Stalling() && waited < 4000; waited += 20)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        m_sim->ClearFaults();
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
    }
}

// Units that go on after an ACK went missing (an address of six units, a header) are each on file as owed before
// they go, however many: a process that dies while the relay is stopped leaves the next one every answer still to
// come, not only what the first frame's write said ahead.
TEST_F(LineInStepTest, UnitsSentAfterAMissingAckAreOnFileBeforeTheyGo)
{
    constexpr int kUnits = 12;
    constexpr int kReplyUnits = 4;
    SetReadTimeout(1000);
    const CRelayCommand header{9, 7};
    m_sim->SetDataSet(
        header, {kUnits, [](CRelaySim&, const CRelaySim::CExchange&) { return Bytes(kReplyUnits * 3, 'r'); }, {}});
    CRelaySim::CFault stall{Fault::Stall, 2, 1, 4000};
    stall.m_bEachExchange = true;
    m_sim->AddFault(stall);
    std::thread writer(
        [&]
        {
            Bytes units(kUnits * kUnitSize, 0x41);
            Bytes reply(kReplyUnits * kUnitSize);
            m_link.WriteUnitsAndRead(header, units, reply);
        });
    for (int waited = 0; !m_sim->Stalling() && waited < 2000; waited += 5)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // Every unit has gone by now (a frame's read time-out, 1.1 s, for the first ACK, then the rest at once), and the
    // answer is still awaited.
    std::this_thread::sleep_for(std::chrono::milliseconds(1600));
    const CLineState seen = LoadLineState(m_hPort);
    writer.join();
    EXPECT_FALSE(seen.m_bInStep);
    EXPECT_GE(seen.OwedFrames(), (kUnits - 1) + kReplyUnits) << "an ACK for each unit but the last, then the answer";
    m_sim->ClearFaults();
    EXPECT_TRUE(m_sim->WaitUntilServed(20000));
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
}

// Every member of the line's state comes back as it was kept: a member left out of the file would make every state
// read as damaged, and every exchange prove the line.
TEST_F(LineInStepTest, TheLinesStateComesBackAsItWasKept)
{
    CLineState kept;
    kept.m_bInStep = false;
    kept.Sent(0b1001, 13, true, 123456);
    for (int frame = 0; frame < 8; ++frame)
        kept.CountFrame(123457, nullptr);
    kept.Sent(0, 17, false, 123457);
    kept.Sent(0b0001, 4, true, 123458);
    kept.SentAhead(16, 123459);
    kept.m_nDoubtUntilMs = 234567;
    kept.m_anSetAsideUntilMs[1] = 11;
    kept.m_anSetAsideUntilMs[3] = 33;
    kept.m_anCopyUntilMs[0] = 44;
    kept.m_anCopyUntilMs[2] = 55;
    kept.m_nUnaskedAtMs = 66;
    kept.m_nHeardAtMs = 345678;
    kept.m_bHeardUnproved = true;
    kept.TriedProof(2, 77);
    kept.m_anTriedAtMs[0] = 88;
    kept.m_anAnsweredAtMs[3] = 99;
    kept.m_recent.m_nUnits = 2;
    for (int i = 0; i < 2 * kUnitSize; ++i)
        kept.m_recent.m_abUnits[i] = uint8_t(0xF0 + i);
    ASSERT_TRUE(StoreLineState(m_hPort, kept));
    ELineStateRead found = ELineStateRead::kNone;
    EXPECT_EQ(LoadLineState(m_hPort, &found), kept);
    EXPECT_EQ(found, ELineStateRead::kRead);
}

// Something else than a file of the user's under the line state's name is never waited on: each read ends at once,
// with its own answer after the line was proved (what the state was is unknown).
TEST_F(LineInStepTest, SomethingElseInPlaceOfTheLineStateIsNeverWaitedOn)
{
    const std::string path = LineStatePath(m_hPort);
    ASSERT_FALSE(path.empty());
    struct Row
    {
        const char* m_pszWhat;
        std::function<void()> m_make;
    } rows[] = {
        {"a named pipe", [&] { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }},
        {"a folder", [&] { ASSERT_EQ(::mkdir(path.c_str(), 0700), 0); }},
        {"a socket",
         [&]
         {
             const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
             sockaddr_un address{};
             address.sun_family = AF_UNIX;
             ASSERT_LT(path.size(), sizeof address.sun_path);
             std::strcpy(address.sun_path, path.c_str());
             ASSERT_EQ(::bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
             ::close(s);
         }},
        {"a link to a file", [&] { ASSERT_EQ(::symlink("/dev/null", path.c_str()), 0); }},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.m_pszWhat);
        std::filesystem::remove_all(path);
        row.m_make();
        m_sim->ClearLog();
        // In a child process: a read that blocks in the file's open must fail the test, not hang it.
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0)
        {
            ::alarm(5);
            Bytes reply(kPlainReply.size());
            const int code = m_link.ReadTransaction(kPlainRead, reply, false, false);
            ::_exit(code == 0 && reply == kPlainReply ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status)) << "the read never ended";
        EXPECT_EQ(WEXITSTATUS(status), 0) << m_sim->LogText();
        EXPECT_EQ(ProofReadsSent(*m_sim), 1u) << "what the line's state was is unknown: it is proved";
        std::filesystem::remove_all(path);
    }
}

// A line that brings every frame again a while later, behind a relay whose every frame comes 250 ms late: copies of
// an answer's frames land among the frames of the next read's answer, as when the identity and then the versions are
// read. A read whose answer carries no check of its own never takes such a mixture: the frame of its answer still to
// come arrives within the pause after it, and the read fails.
TEST_F(LineInStepTest, AnAnswerMixedWithCopiesIsNeverTaken)
{
    // The identity (one unit) and the versions (eight), whose answers carry no check of their own.
    const std::pair<CRelayCommand, size_t> reads[] = {{{0, 0}, 3}, {{0, 2}, 24}};
    std::vector<Bytes> answers;
    for (const auto& [command, bytes] : reads)
    {
        Bytes answer(bytes);
        for (size_t i = 0; i < bytes; ++i)
            answer[i] = uint8_t('A' + i + bytes);
        m_sim->SetReply(command, answer);
        answers.push_back(answer);
    }
    // A serial line at 9600 baud, with its time-outs, and the pauses as it takes them, in real time.
    ASSERT_NO_FATAL_FAILURE(UseLineAt9600());
    CTimeService::Install(nullptr);
    for (const unsigned copyMs : {705u, 1300u})
    {
        SCOPED_TRACE("copies " + std::to_string(copyMs) + " ms later");
        ForgetLine();
        m_sim->ClearLog();
        m_sim->AddFault({Fault::LateAnswer, 0, 100000, 250});
        m_sim->AddFault({Fault::Twice, 0, 1, copyMs});
        for (size_t i = 0; i < std::size(reads); ++i)
        {
            Bytes reply(reads[i].second);
            if (m_link.ReadTransaction(reads[i].first, reply, false, false) == 0)
            {
                EXPECT_EQ(reply, answers[i]) << "a mixture of answers and copies was taken\n" << m_sim->LogText();
            }
        }
        m_sim->ClearFaults();
        EXPECT_TRUE(m_sim->WaitUntilServed(20000));
        std::this_thread::sleep_for(std::chrono::milliseconds(1600));
    }
    CTimeService::Install(&m_time);
}

// A relay that sends each byte just slower than the line's time-outs allow (a frame a whole frame's read time-out
// long): its reads fail, within the bound a failing read has, the proofs' searches not lengthened by frames that
// trickle in at that pace. At 1200 baud that is 600 ms a byte against 6 s a frame, and at most 48 s a read; here the
// same proportions at a quarter of the time.
TEST_F(LineInStepTest, ARelayThatSendsEachByteSlowerThanItsTimeOutFailsWithinItsBound)
{
    ASSERT_EQ(PortSetTimeouts(m_hPort, LinkTimeouts(500)), 0);
    ASSERT_EQ(CMessObj::FrameTimeout(m_hPort).count(), 1500);
    CTimeService::Install(nullptr);
    m_sim->AddFault({Fault::SlowBytes, 0, 100000, 150});
    // Eight frames' read time-outs, as 48 s are at 1200 baud, and the pauses after the failed attempts.
    const auto bound = 8 * CMessObj::FrameTimeout(m_hPort) +
                       std::chrono::milliseconds(CMessObj::kRetryAttempts * CMessObj::kPauseAfterFailureMs);
    for (int call = 0; call < 2; ++call)
    {
        Bytes reply(kPlainReply.size());
        const auto begin = std::chrono::steady_clock::now();
        const int code = m_link.ReadTransaction(kPlainRead, reply, false, false);
        const auto took = std::chrono::steady_clock::now() - begin;
        if (code == 0)
        {
            EXPECT_EQ(reply, kPlainReply);
        }
        EXPECT_LE(took, bound) << "call " << call + 1;
    }
    m_sim->ClearFaults();
    CTimeService::Install(&m_time);
}

// A proof of a line out of step has its place taken by frames that do not check (an answer nobody awaited any more),
// so a second proof, of another kind, goes; the first one's own answer then comes, while the second is still
// awaited. That does not prove the line: were it proved, the read would go, and the second proof's answer, coming
// after the pause, and then a relay stopped for a while, would have the read take that answer (of the read's length,
// with no check of its own) for its own.
TEST_F(LineInStepTest, AProofAnsweredWhileAnotherIsAwaitedProvesNothing)
{
    const CProofKind clock = CProofKinds::Kinds()[size_t(CProofKinds::KindOf(kClock))];
    const CProofKind trip = CProofKinds::Kinds()[size_t(CProofKinds::KindOf({3, 3}))];
    const CRelayCommand nextRead{6, 3};
    const Bytes nextReply = CRelaySim::BuildReply(nextRead, {9, 8, 7, 6, 5, 4, 3, 2, 1, 0}, false);
    ASSERT_EQ(nextReply.size(), size_t(trip.m_nUnits * kUnitSize));
    m_sim->SetReply(nextRead, nextReply);
    ASSERT_NO_FATAL_FAILURE(UseLineAt9600());
    ASSERT_GT(CMessObj::FrameTimeout(m_hPort).count(), 1000);
    CTimeService::Install(nullptr);
    // Once each: the clock read is answered 900 ms late, behind four frames of an old answer sent at once; the
    // master trip outputs 700 ms late; the read 2.5 s late.
    std::string oldAnswer;
    for (size_t at = 0; at < kPlainReply.size(); at += kUnitSize)
    {
        uint8_t frame[kFrameSize];
        EncodeDataFrame(&kPlainReply[at], frame);
        oldAnswer.append(reinterpret_cast<const char*>(frame), kFrameSize);
    }
    std::atomic<bool> armed{true};
    const auto delayed = [&](const CRelayCommand& command, unsigned ms, bool before)
    {
        CRelaySim::CDataSet set = m_sim->DataSet(command);
        auto reply = set.m_reply;
        auto once = std::make_shared<std::atomic<bool>>(true);
        set.m_reply = [=, &armed, &oldAnswer](CRelaySim& sim, const CRelaySim::CExchange& exchange)
        {
            if (armed && once->exchange(false))
            {
                if (before)
                    sim.SendText(oldAnswer);
                std::this_thread::sleep_for(std::chrono::milliseconds(ms));
            }
            return reply(sim, exchange);
        };
        m_sim->SetDataSet(command, set);
    };
    delayed(clock.m_command, 900, true);
    delayed(trip.m_command, 700, false);
    delayed(nextRead, 2500, false);
    ASSERT_NO_FATAL_FAILURE(StoreOutOfStep());
    m_sim->ClearLog();
    int code = -1;
    for (int call = 0; call < 3 && code != 0; ++call)
    {
        Bytes reply(nextReply.size());
        code = m_link.ReadTransaction(nextRead, reply, false, false);
        if (code == 0)
        {
            EXPECT_EQ(reply, nextReply) << "another answer was taken\n" << m_sim->LogText();
        }
    }
    EXPECT_EQ(code, 0) << m_sim->LogText();
    armed = false;
    EXPECT_TRUE(m_sim->WaitUntilServed(8000));
    CTimeService::Install(&m_time);
}

// A line proved after it was out of step starts to bring copies with the answer of the read that follows the proof,
// later than the pause after it. The next read, asked at once, has the same length as that answer and as the proof's
// (the clock read's) and no check: it must take no copy for its own answer. The line is watched before it goes, the
// copies put it out of step, and it is proved again: answered late, the read gives its own; never answered (a read
// the relay does not know), it fails, a copy of the proof's answer waited out.
TEST_F(LineInStepTest, CopiesOfTheAnswersJustTakenAreNeverTakenForTheNextRead)
{
    const unsigned copyMs = 500;
    ASSERT_NO_FATAL_FAILURE(UseLineAt9600());
    ASSERT_GT(CMessObj::FrameTimeout(m_hPort).count(), copyMs + 200);
    CTimeService::Install(nullptr);
    std::atomic<bool> first{true};
    // The plain read's answer is the first the line copies; the relay's next frame after it goes 900 ms late.
    m_sim->SetDataSet(kPlainRead, {0,
                                   [&first](CRelaySim& sim, const CRelaySim::CExchange&)
                                   {
                                       if (first.exchange(false))
                                       {
                                           sim.AddFault({Fault::Twice, 0, 1, copyMs});
                                           sim.AddFault({Fault::LateAnswer, 4, 1, 900});
                                       }
                                       return kPlainReply;
                                   },
                                   {}});
    for (const bool answered : {true, false})
    {
        SCOPED_TRACE(answered ? "the next read answered late" : "the next read never answered");
        const CRelayCommand nextRead = answered ? CRelayCommand{6, 3} : CRelayCommand{6, 7};
        const Bytes nextReply = CRelaySim::BuildReply(nextRead, {7, 6, 5, 4, 3, 2, 1}, false);
        ASSERT_EQ(nextReply.size(), kPlainReply.size());
        m_sim->SetReply(nextRead, nextReply);
        ASSERT_NO_FATAL_FAILURE(StoreOutOfStep());
        first = true;
        m_sim->ClearLog();
        EXPECT_EQ(ReadPlain(), 0) << m_sim->LogText();
        Bytes reply(nextReply.size());
        const int code = m_link.ReadTransaction(nextRead, reply, false, false);
        if (code == 0)
        {
            EXPECT_EQ(reply, nextReply) << "a copy of an answer was taken\n" << m_sim->LogText();
        }
        EXPECT_EQ(code == 0, answered) << m_sim->LogText();
        m_sim->ClearFaults();
        EXPECT_TRUE(m_sim->WaitUntilServed(5000));
    }
    m_sim->SetReply(kPlainRead, kPlainReply);
    CTimeService::Install(&m_time);
}

// A line found out of step that starts to bring copies with the answer of the proof itself: nothing tells the link
// yet that it copies, so the read that follows goes after the short pause, and the copy of the clock answer comes in
// the place of its answer. A clock answer that no read of the clock awaits is nobody's: the read fails, or gives its
// own answer once the line is proved again; never the copy.
TEST_F(LineInStepTest, ACopyOfTheProofsAnswerIsNeverTakenForTheNextRead)
{
    const unsigned copyMs = 550;
    ASSERT_NO_FATAL_FAILURE(UseLineAt9600());
    CTimeService::Install(nullptr);
    const CRelaySim::CDataSet clock = m_sim->DataSet(kClock);
    ASSERT_TRUE(clock.m_reply);
    std::atomic<bool> first{true};
    m_sim->SetDataSet(kClock, {clock.m_nUnitsIn,
                               [&](CRelaySim& sim, const CRelaySim::CExchange& exchange)
                               {
                                   if (first.exchange(false))
                                   {
                                       sim.AddFault({Fault::Twice, 0, 1, copyMs});
                                       sim.AddFault({Fault::LateAnswer, 4, 1, 900});
                                   }
                                   return clock.m_reply(sim, exchange);
                               },
                               clock.m_write});
    for (const bool answered : {true, false})
    {
        SCOPED_TRACE(answered ? "the next read answered late" : "the next read never answered");
        const CRelayCommand nextRead = answered ? CRelayCommand{6, 3} : CRelayCommand{6, 7};
        const Bytes nextReply = CRelaySim::BuildReply(nextRead, {7, 6, 5, 4, 3, 2, 1}, false);
        ASSERT_EQ(nextReply.size(), 12u);
        m_sim->SetReply(nextRead, nextReply);
        ASSERT_NO_FATAL_FAILURE(StoreOutOfStep());
        first = true;
        m_sim->ClearLog();
        Bytes reply(nextReply.size());
        const int code = m_link.ReadTransaction(nextRead, reply, false, false);
        if (code == 0)
        {
            EXPECT_EQ(reply, nextReply) << "a copy of the proof's answer was taken\n" << m_sim->LogText();
        }
        if (!answered)
        {
            EXPECT_NE(code, 0) << "a read the relay never answers succeeded\n" << m_sim->LogText();
        }
        EXPECT_FALSE(first) << "the clock proof went";
        m_sim->ClearFaults();
        EXPECT_TRUE(m_sim->WaitUntilServed(5000));
    }
    m_sim->SetDataSet(kClock, clock);
    CTimeService::Install(&m_time);
}

// The line's file holds a proof read of every kind that the relay never answered, asked longer ago than the give-up
// time, and a frame of an old answer waits on the line when the next read begins: the relay may still be sending, so
// nothing is given up yet. Once that frame is read and the line has kept quiet for a frame's read time-out, the reads
// are given up before a proof goes: the first proof's answer is its own, and the read goes after one proof.
TEST_F(LineInStepTest, ReadsLongGivenUpAreGivenUpBeforeTheProofOnceTheLineIsQuiet)
{
    SetReadTimeout(300);
    CTimeService::Install(nullptr);
    CLineState::SetMinuteMs(3000);
    CLineState ghosts;
    ghosts.m_bInStep = false;
    const long long askedMs = NowMs() - 10000;
    for (int kind = 0; kind < CProofKinds::kCount; ++kind)
        ghosts.Sent(1u << kind, CProofKinds::Kinds()[size_t(kind)].m_nUnits, true, askedMs);
    ASSERT_TRUE(StoreLineState(m_hPort, ghosts));
    const uint8_t oldUnit[kUnitSize] = {0x7E, 0x00, 0x5A};
    uint8_t oldFrame[kFrameSize];
    EncodeDataFrame(oldUnit, oldFrame);
    m_sim->ClearLog();
    m_sim->SendText(std::string(reinterpret_cast<const char*>(oldFrame), kFrameSize));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(ReadPlain(), 0) << m_sim->LogText();
    for (const CProofKind& kind : CProofKinds::Kinds())
        EXPECT_EQ(m_sim->CommandsTaken(kind.m_command), kind.m_command == kClock ? 1 : 0)
            << "one proof, of the first kind\n"
            << m_sim->LogText();
    CLineState::SetMinuteMs(CLineState::kMinuteMs);
    CTimeService::Install(&m_time);
}

// A relay stopped for longer than the give-up time answers its queue frame by frame, 250 ms apart; a caller read the
// first frame and was killed before it kept what it read, so the line's file says nothing of it. The next call finds
// the line quiet for a moment only: what the relay was asked long ago is not given up while it still sends, so the
// clock answer it owes is not taken for a clock proof's, and the next frame never passes for the answer of a read of
// one unit.
TEST_F(LineInStepTest, ReadsTheRelayStillAnswersAreNotGivenUpThoughTheFramesReadBeforeWereNeverKept)
{
    const CRelayCommand shortRead{6, 6};
    const Bytes shortReply = {0x00, 0x66, 0x01};
    m_sim->SetReply(shortRead, shortReply);
    ASSERT_NO_FATAL_FAILURE(UseLineAt9600());
    CTimeService::Install(nullptr);
    CLineState::SetMinuteMs(3000);
    CLineState queued;
    queued.m_bInStep = false;
    const long long askedMs = NowMs() - 5000;
    queued.Sent(0, 1, false, askedMs);
    queued.Sent(1u << 0, 4, true, askedMs);
    queued.Sent(0, 4, false, askedMs);
    // Every other kind was tried in this round of proofs: the clock goes next once it is free.
    queued.m_nTriedKinds = 0b1110;
    ASSERT_TRUE(StoreLineState(m_hPort, queued));
    std::vector<std::string> frames;
    const auto add = [&](const Bytes& answer)
    {
        for (size_t at = 0; at + kUnitSize <= answer.size(); at += kUnitSize)
        {
            uint8_t frame[kFrameSize];
            EncodeDataFrame(answer.data() + at, frame);
            frames.emplace_back(reinterpret_cast<const char*>(frame), kFrameSize);
        }
    };
    add({0x7E, 0x00, 0x5A});
    add(CRelaySim::BuildReply(kClock, {12, 30, 45, 1, 6, 24, 1}, true));
    add(CRelaySim::BuildReply(kClock, {12, 30, 45, 1, 6, 24, 2}, true));
    m_sim->ClearLog();
    // The relay takes the next request only after the queue has been sent.
    m_sim->AddFault({Fault::Stall, 0, 1, 3000});
    std::thread relay(
        [&]
        {
            for (size_t i = 0; i < frames.size(); ++i)
            {
                if (i > 0)
                    std::this_thread::sleep_for(std::chrono::milliseconds(250));
                m_sim->SendText(frames[i]);
            }
        });
    uint8_t first[kFrameSize];
    size_t got = 0;
    PortRead(m_hPort, first, kFrameSize, got);
    EXPECT_EQ(got, size_t(kFrameSize)) << "the killed caller read the first frame";
    Bytes reply(shortReply.size());
    if (m_link.ReadTransaction(shortRead, reply, false, false) == 0)
    {
        EXPECT_EQ(reply, shortReply) << "another answer was taken for the read's own\n" << m_sim->LogText();
    }
    relay.join();
    m_sim->ClearFaults();
    EXPECT_TRUE(m_sim->WaitUntilServed(5000));
    CLineState::SetMinuteMs(CLineState::kMinuteMs);
    CTimeService::Install(&m_time);
}

// A line that brings every frame again 500 ms later: the copies of a read's answer come after its call, and wait on
// the line when the next call begins. They are read as they came before its proof goes, so the link learns that the
// line brings copies: after the clock proof, whose answer is as long as the read's, nothing goes until a copy of that
// answer can no longer come.
TEST_F(LineInStepTest, CopiesWaitingWhenAProofGoesTellThatTheLineBringsCopies)
{
    const auto copy = std::chrono::milliseconds(500);
    ASSERT_NO_FATAL_FAILURE(UseLineAt9600());
    CTimeService::Install(nullptr);
    m_sim->AddFault({Fault::Twice, 0, 1, unsigned(copy.count())});
    EXPECT_EQ(ReadPlain(), 0) << m_sim->LogText();
    std::this_thread::sleep_for(copy + std::chrono::milliseconds(300));
    ReadPlain();
    ASSERT_EQ(m_sim->CommandsTaken(kClock), 1) << m_sim->LogText();
    const auto proof = m_sim->CommandArrived(kClock, 1);
    auto next = std::chrono::steady_clock::time_point::max();
    for (const CRelayCommand& command : {CRelayCommand{3, 3}, CRelayCommand{3, 4}, CRelayCommand{3, 1}, kPlainRead})
        for (long long n = 1; n <= m_sim->CommandsTaken(command); ++n)
            if (const auto at = m_sim->CommandArrived(command, n); at > proof)
                next = std::min(next, at);
    EXPECT_GE(next - proof, copy) << "a frame went while a copy of the proof's answer could still come\n"
                                  << m_sim->LogText();
    m_sim->ClearFaults();
    EXPECT_TRUE(m_sim->WaitUntilServed(5000));
    CTimeService::Install(&m_time);
}

// A write goes only on a line in step. On a line that brings every frame again within the pause after a proof, no
// proof holds: the write command never reaches the relay, and the write fails.
TEST_F(LineInStepTest, NoWriteGoesWhileEveryProofIsFollowedByACopy)
{
    const CRelayCommand write{9, 0};
    m_sim->AcceptWrite(write, 2);
    SetReadTimeout(300);
    CTimeService::Install(nullptr);
    ASSERT_NO_FATAL_FAILURE(StoreOutOfStep());
    m_sim->AddFault({Fault::Twice, 0, 1, 80});
    uint8_t units[6] = {1, 2, 3, 4, 5, 6};
    EXPECT_NE(m_link.WriteTransaction(write, units, false, true), 0);
    EXPECT_EQ(m_sim->CommandsTaken(write), 0) << m_sim->LogText();
    m_sim->ClearFaults();
    EXPECT_TRUE(m_sim->WaitUntilServed(5000));
    CTimeService::Install(&m_time);
}
} // namespace
