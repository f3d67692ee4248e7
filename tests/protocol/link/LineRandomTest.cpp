// Randomized, seeded runs of the link against a model relay whose every answer names the request it answers.
//
// Each sequence draws, from its seed, a relay (either family; the test's short read time-outs, or the real ones of a
// slow line, up to 1.6 s a frame; proof kinds it refuses for good, never all four) and a run of upsets: late answers;
// stops that resume at once or frame by frame; a stop through a whole round of retries, every exchange after it late;
// a line that answers twice, also while every frame comes slowly; dropped and garbled frames; proof kinds refused now
// and then; callers killed between any two frames, many of them while the relay is stopped (the line's account at and
// past its size), and one whose clock is another's (another boot or time namespace), whose file the next caller reads;
// and, once the relay has sent all it owed and the line's file is found damaged or lost: a line that begins to answer
// twice with the answer of the read after a proof, the next read asked at once (answered late, or a read the relay
// does not know), or with the proof's answer itself, the read after it one the relay does not know; a proof whose place
// is taken by frames of an old answer, its answer and the next proof's late; copies among frames that all come late;
// a line that begins to answer twice as the relay stops at a clock read, a copy of the answer before it coming in that
// read's place, and the answer after the clock's late; a line that begins to answer twice with the answer of a proof
// kind's read, the next read of that kind going once the copy waits on the line, answered late; a caller killed as
// soon as its read of the versions went, the relay then stopping at the next read of the clock through a round of
// proofs, answering after it late or losing the frames; on a line in step, a stop through a read's round of retries
// that keeps the first of them and answers it only after the link gave it up, just after the next read went.
// Besides: a stop through a whole round of a proof kind's read, its answers then an exchange apart, and reads as long
// as its answer after; a caller killed as soon as its read went, the relay stopped a moment at it and the next read's
// answer held back, also with the line's file then found damaged, or the relay still stopped when the identity is read
// at once (also after a caller whose clock is an hour behind) or nearly the give-up time after; a stop of nearly the
// give-up time while callers poll, then every frame late for longer than the give-up time; a stop while many callers
// are killed one after another, then the queue frame by frame, every frame late for longer than the give-up time, while
// callers of the identity come and are killed having read some of it, and the test's own calls come once every read on
// file is older than the give-up time, or while the relay still holds its queue and before any read on file is that
// old, or (more callers) one after another from the moment it goes on, reading all of the queue, each frame of which is
// later than the pause after a read's answer, within the give-up time; the clock read once, then a stop through a whole
// round of its read, the first of them refused by a refusal frame and the others, and the proofs behind them, answered
// an exchange apart, each late, reads of the clock following; and the relay's status at the head of its clock answer
// reading as the NAK character, then, once the line's file is found damaged, the clock refused by a refusal frame on a
// line that begins to answer twice later than the pause after a proof, the read after the proof answered later still.
// The first sequences (seeds up to kLineRandomTurnSeeds) begin with the upsets after a damaged or lost file and the
// later ones above, in turn (kLineRandomTurns). The line's give-up time (CLineState::MinuteMs) is set for the sequence,
// for the link and the oracle alike: as short as the upsets drawn allow, so that a relay never holds a request longer
// but while it sends what it holds frame by frame, or in the stop made to outlast it, and every wait for it fits.
//
// The oracle:
// - a transaction that succeeds got the answer to that very request: a read at an address that address's, a proof
//   kind's read the answer to the last read of its kind the relay took during the call (an earlier one's only when the
//   relay sent nothing between the two: the request sent again after attempts that got nothing), a write went whole;
// - every call ends within a bound made of the line's own time-outs (CLineRandomTiming), failed or not;
// - a call that fails while no upset is in force, and nothing was lost, refused, stopped or killed within the give-up
//   time, is a fault: by then the link has given up all that it awaited;
// - once the upsets are over (and, where an answer of every kind the relay answers was lost lately or many callers
//   were killed, the give-up time has passed; where the line brought copies lately, their copy time), every call from
//   the second on succeeds.
// The one answer taken that is not the request's own and is not counted as a fault is what the protocol cannot tell
// apart (see README): a copy of an earlier answer, brought by a line that answers twice later than a frame's read
// time-out, taken by a request that waited for an answer coming later still. Those are counted apart.
//
// QUOREL_LINE_SEED=<n> runs one sequence and prints it; QUOREL_LINE_SECONDS (default 40) and QUOREL_LINE_SEQUENCES
// bound a run, QUOREL_LINE_FIRST_SEED (default 1) is where it starts, QUOREL_LINE_PROCESSES (default: one for each
// upset in turn, below) how many processes run sequences side by side. scripts/line-soak.sh runs it for hours.
#include "platform/StateFile.h"
#include "platform/TimeService.h"
#include "protocol/link/DataUnits.h"
#include "protocol/link/FrameCodec.h"
#include "protocol/link/LineState.h"
#include "protocol/link/LinkSettings.h"
#include "protocol/link/MessObj.h"
#include "tests/support/ArrivedFrames.h"
#include "tests/support/OwnTempFolder.h"
#include "tests/support/PtyFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <iostream>
#include <memory>
#include <mutex>
#include <new>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <sched.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#ifndef CLONE_NEWTIME
#define CLONE_NEWTIME 0x00000080
#endif

namespace
{
using Bytes = CRelaySim::Bytes;
using Fault = CRelaySim::EFault;
using LineClock = std::chrono::steady_clock;
using Ms = std::chrono::milliseconds;

// A read the test knows by name: its command and the units of its answer.
struct CLineRandomRead
{
    CRelayCommand m_command;
    int m_nUnits;
    const char* m_pszName;
};
// The reads the link may prove the line with, each answered with its echo and a block sum; their lengths differ.
constexpr CLineRandomRead kLineRandomKinds[] = {
    {{4, 14}, 4, "clock 4-14"},
    {{3, 3}, 5, "master trip outputs 3-3"},
    {{3, 4}, 7, "breaker failure 3-4"},
    {{3, 1}, 9, "port settings 3-1"},
};
constexpr int kLineRandomKindCount = int(std::size(kLineRandomKinds));
constexpr unsigned kAllLineRandomKinds = (1u << kLineRandomKindCount) - 1;

// A read at an address whose answer carries no check the caller makes (no echo, no block sum) and is as long as
// the clock's: the hardest case for a late answer to pass for it. Each one reads an address never read before.
constexpr CRelayCommand kLineRandomAddressRead = kCmdReadBytes;
constexpr size_t kLineRandomAddressReplyBytes = 12;
// A write of three units, each write's units never sent before.
constexpr CRelayCommand kLineRandomWrite{9, 7};
constexpr int kLineRandomWriteUnits = 3;

// Reads whose answers carry no check of their own either (no echo, no block sum): as long as the identity (one unit),
// the versions (eight), the clock's and the master trip outputs' answers, so that an answer of a proof kind, or a
// copy of an earlier answer, fills the place of theirs. Each unit of an answer names the read and how many reads of
// it the relay had taken with this one (its serial).
constexpr CLineRandomRead kLineRandomPlainReads[] = {
    {{0, 0}, 1, "identity 0-0"},
    {{0, 2}, 8, "versions 0-2"},
    {{6, 3}, 4, "load-profile header 6-3"},
    {{6, 4}, 5, "load-profile block 6-4"},
};
constexpr int kLineRandomIdentity = 0;
constexpr int kLineRandomVersions = 1;
constexpr int kLineRandomPlainOfClock = 2; // as long as the clock's answer
constexpr int kLineRandomPlainOfTrip = 3;  // as long as the master trip outputs' answer
// The character a refusal frame's unit is led by.
constexpr uint8_t kLineRandomRefusalLead = 0x15;
// A read the relay does not know, and never answers; as long as the clock's answer.
constexpr CRelayCommand kLineRandomUnknownRead{6, 7};
constexpr int kLineRandomUnknownUnits = 4;

// How long a copy of an answer may follow it on a line that answers twice, as the link reckons it: a frame's read
// time-out, never less than this.
constexpr long long kLineRandomCopyFloorMs = 2000;
// A call this much beyond its bound is taken as hung: the run is stopped with what it knows.
constexpr long long kLineRandomHangExtraMs = 60000;
// A sequence's upsets, and the calls under them, begin within this of its start; the later ones are left out (a
// sequence on a slow line takes its time).
constexpr auto kLineRandomUpsetsWithin = std::chrono::seconds(20);
// Many callers killed while the relay stops are started within this.
constexpr auto kLineRandomCallersWithin = std::chrono::seconds(2);
// The relay takes a frame off the line a moment after the link wrote it (longer on a busy machine): what the relay
// sent within this before it took a frame may have gone after the link wrote it. Shorter than the pause after a
// proof, so that a proof's answer is never within it.
constexpr auto kLineRandomArrivalSlack = Ms(150);

// The line's give-up time for every line of the process, where the link lets a test set it (else its minute stays).
template <typename TState> auto LineRandomSetGiveUp(long long ms, int) -> decltype(TState::SetMinuteMs(ms), void())
{
    TState::SetMinuteMs(ms);
}
template <typename TState> void LineRandomSetGiveUp(long long, long) {}
template <typename TState> auto LineRandomGiveUp(int) -> decltype(TState::MinuteMs())
{
    return TState::MinuteMs();
}
template <typename TState> long long LineRandomGiveUp(long)
{
    return TState::kMinuteMs;
}

long long LineRandomMs(LineClock::duration d)
{
    return std::chrono::duration_cast<Ms>(d).count();
}

Bytes LineRandomAddressUnit(uint32_t address)
{
    return {uint8_t(address >> 16), uint8_t(address >> 8), uint8_t(address)};
}

// The model relay's answer to a read at an address: the address in every unit.
Bytes LineRandomAddressReply(const Bytes& unit)
{
    return {'a',
            unit[0],
            unit[1],
            'b',
            unit[1],
            unit[2],
            'c',
            unit[2],
            unit[0],
            'd',
            uint8_t(unit[0] ^ 0x5A),
            uint8_t(unit[2] ^ 0xA5)};
}

// The model relay's answer to a proof kind's read: the kind and how many reads of it the relay had taken with this
// one (its serial), with the echo and the block sum.
Bytes LineRandomProofReply(int kind, long long serial)
{
    const CLineRandomRead& k = kLineRandomKinds[kind];
    return CRelaySim::BuildReply(
        k.m_command,
        {uint8_t(0xC0 | kind), uint8_t(serial >> 24), uint8_t(serial >> 16), uint8_t(serial >> 8), uint8_t(serial)},
        true, k.m_nUnits);
}

long long LineRandomSerial(const Bytes& reply)
{
    return (long long)reply[4] << 24 | reply[5] << 16 | reply[6] << 8 | reply[7];
}

// The model relay's answer to a plain read: every unit names the read and its serial (its low twelve bits).
Bytes LineRandomPlainReply(int plain, long long serial)
{
    Bytes reply;
    for (int unit = 0; unit < kLineRandomPlainReads[plain].m_nUnits; ++unit)
        reply.insert(reply.end(), {uint8_t(0x70 + plain), uint8_t(unit << 4 | (serial >> 8 & 0x0F)), uint8_t(serial)});
    return reply;
}

// The serial a plain read's answer names; -1 when it is no whole answer of the relay to that read.
long long LineRandomPlainSerial(int plain, const Bytes& reply)
{
    if (reply.size() < kUnitSize)
        return -1;
    const long long serial = (reply[1] & 0x0F) << 8 | reply[2];
    return reply == LineRandomPlainReply(plain, serial) ? serial : -1;
}

Bytes LineRandomWriteUnits(uint32_t tag)
{
    return {'W', uint8_t(tag >> 16), uint8_t(tag >> 8), uint8_t(tag), 'w', uint8_t(~tag), 'x', uint8_t(tag >> 8), 'y'};
}

// The proof kinds of a set, by name.
std::string LineRandomKindNames(unsigned kinds)
{
    std::string text;
    for (int kind = 0; kind < kLineRandomKindCount; ++kind)
        if (kinds & (1u << kind))
            text += (text.empty() ? "" : ", ") + std::string(kLineRandomKinds[kind].m_pszName);
    return text.empty() ? "none" : text;
}

std::string LineRandomHex(const Bytes& bytes)
{
    std::string text;
    char buf[4];
    for (uint8_t b : bytes)
    {
        std::snprintf(buf, sizeof buf, "%02X", b);
        text += buf;
    }
    return text;
}

// What a reply that was taken is the answer to, as far as the model relay can tell.
std::string LineRandomWhatReplyIs(const Bytes& reply)
{
    if (reply.size() == kLineRandomAddressReplyBytes && reply[0] == 'a' && reply[3] == 'b')
    {
        const Bytes unit{reply[1], reply[2], reply[5]};
        if (LineRandomAddressReply(unit) == reply)
            return "the answer to the address read of " + LineRandomHex(unit);
    }
    for (int kind = 0; kind < kLineRandomKindCount; ++kind)
        if (reply.size() >= 8 && reply[1] == kLineRandomKinds[kind].m_command.CodeByte() && reply[3] == (0xC0 | kind))
            return std::string("the ") + kLineRandomKinds[kind].m_pszName + " read's answer #" +
                   std::to_string(LineRandomSerial(reply));
    for (int plain = 0; plain < int(std::size(kLineRandomPlainReads)); ++plain)
        if (const long long serial = LineRandomPlainSerial(plain, reply); serial >= 0)
            return std::string("the ") + kLineRandomPlainReads[plain].m_pszName + " read's answer #" +
                   std::to_string(serial);
    return "bytes the relay never sent as one answer";
}

enum class ELineRandomCall
{
    AddressRead,
    ProofRead,
    Write,
    PlainRead,
    UnknownRead, // a read the relay never answers
};

struct CLineRandomCall
{
    ELineRandomCall m_eKind = ELineRandomCall::AddressRead;
    int m_nProofKind = -1; // ProofRead: the kind; PlainRead: which of kLineRandomPlainReads
    uint32_t m_nTag = 0;   // the address read or the write's units
};

// A read of kLineRandomPlainReads[which].
CLineRandomCall LineRandomPlainRead(int which)
{
    CLineRandomCall call;
    call.m_eKind = ELineRandomCall::PlainRead;
    call.m_nProofKind = which;
    return call;
}

std::string LineRandomDescribe(const CLineRandomCall& call)
{
    char buf[96];
    switch (call.m_eKind)
    {
    case ELineRandomCall::AddressRead:
        std::snprintf(buf, sizeof buf, "read at address %06X", call.m_nTag);
        break;
    case ELineRandomCall::ProofRead:
        std::snprintf(buf, sizeof buf, "read of the %s", kLineRandomKinds[call.m_nProofKind].m_pszName);
        break;
    case ELineRandomCall::Write:
        std::snprintf(buf, sizeof buf, "write %06X", call.m_nTag);
        break;
    case ELineRandomCall::PlainRead:
        std::snprintf(buf, sizeof buf, "read of the %s", kLineRandomPlainReads[call.m_nProofKind].m_pszName);
        break;
    case ELineRandomCall::UnknownRead:
        std::snprintf(buf, sizeof buf, "read the relay does not know");
        break;
    }
    return buf;
}

// What the link's waits are made of on a line, and so how long a call may take. Every wait of a transaction is one of
// these: a frame's read time-out F for each frame awaited, the pause after a failure, the pause after an answer (as
// long as the longest silence waited for in the exchange and a frame's time) with a drain of F when bytes come in it,
// and the line's proof: a wait until a copy can no longer come (a copy's time), the search for its answer (2 F), then
// the pause after a failure, or the pause after the proof (up to a copy's time) and a drain of F.
struct CLineRandomTiming
{
    long long m_nFrameMs = 0; // CMessObj::FrameTimeout
    long long m_nQuietMs = 0; // CMessObj::QuietTime

    long long CopyMs() const { return std::max(kLineRandomCopyFloorMs, m_nFrameMs); }
    long long EndMs() const
    {
        return std::max<long long>(CMessObj::kPauseAfterFailureMs,
                                   std::max<long long>(CMessObj::kPauseSettleMs, m_nFrameMs + m_nQuietMs) + m_nFrameMs);
    }
    long long ProveMs() const
    {
        const long long pause = std::max({(long long)CMessObj::kPauseSettleMs, CopyMs(), m_nFrameMs + m_nQuietMs});
        return CopyMs() + 2 * m_nFrameMs + std::max<long long>(CMessObj::kPauseAfterFailureMs, pause + m_nFrameMs);
    }
    // Every attempt proved first and went through the whole exchange: the frames it awaits (an ACK and the units of
    // a read at an address, a proof kind's units, the ACKs of a write's command and units) and its end. Besides, each
    // attempt may take a little time of its own (the line's file, the lock, a busy machine).
    long long CallMs(const CLineRandomCall& call) const
    {
        long long exchange = EndMs();
        switch (call.m_eKind)
        {
        case ELineRandomCall::AddressRead:
            exchange += (1 + (long long)(kLineRandomAddressReplyBytes / kUnitSize)) * m_nFrameMs;
            break;
        case ELineRandomCall::ProofRead:
            exchange += kLineRandomKinds[call.m_nProofKind].m_nUnits * m_nFrameMs;
            break;
        case ELineRandomCall::Write:
            exchange += (1 + kLineRandomWriteUnits) * m_nFrameMs + CMessObj::kPauseSettleMs;
            break;
        case ELineRandomCall::PlainRead:
            exchange += kLineRandomPlainReads[call.m_nProofKind].m_nUnits * m_nFrameMs;
            break;
        case ELineRandomCall::UnknownRead:
            exchange += kLineRandomUnknownUnits * m_nFrameMs;
            break;
        }
        return CMessObj::kRetryAttempts * (ProveMs() + exchange + 250) + 500;
    }
    // A whole round of retries on a relay that answers nothing: each attempt ends after a frame's read time-out and
    // the pause after a failure, at the most.
    long long SilentRoundMs() const { return CMessObj::kRetryAttempts * (m_nFrameMs + CMessObj::kPauseAfterFailureMs); }
    // How much longer than a relay holds a request the give-up time is, and how long after the last upset a call is
    // owed beyond the give-up time: the link gives up at the start of an operation, a frame or two later.
    long long MarginMs() const { return 2 * m_nFrameMs + 1500; }
};

// What a caller in a process of its own leaves for the test to check after it ended or died. Its times are the
// test's clock, whatever its own.
struct CLineRandomShared
{
    std::atomic<int> m_nCallerPid; // the process that runs the call (in a time namespace: the child's child)
    std::atomic<int> m_nClockHow;  // 0: its own clock, 1: a time namespace of its own, 2: another time service
    std::atomic<bool> m_bEnded;    // the call returned (whatever became of the process after)
    int m_nCode;
    uint8_t m_abTaken[64];
    size_t m_nTakenBytes;
    char m_szWrong[2048];
    std::atomic<bool> m_bWrong;
    std::atomic<bool> m_bProofTaken; // a proof kind's read succeeded with the answer #m_nProofSerial
    int m_nProofKind;
    long long m_nProofSerial;
    LineClock::time_point m_callBegin;
    LineClock::time_point m_callEnd;
    std::atomic<int> m_nFramesTaken; // frames, or parts of one, the caller took off the line
};

CLineRandomShared& LineRandomShared()
{
    static CLineRandomShared* shared = []
    {
        void* memory =
            ::mmap(nullptr, sizeof(CLineRandomShared), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        if (memory == MAP_FAILED)
            std::abort();
        return new (memory) CLineRandomShared;
    }();
    return *shared;
}

// Sees every frame a link sends and reads: keeps them as text for the report, and kills its process after a given
// number of frames.
class CLineRandomTrace : public IFrameTrace
{
public:
    CLineRandomTrace(LineClock::time_point start, std::deque<std::string>* text, int killAfter,
                     std::atomic<int>* taken = nullptr)
        : m_start(start), m_pText(text), m_nKillAfter(killAfter), m_pTaken(taken)
    {
    }
    void OnFrame(EFrameDirection direction, const uint8_t* bytes, size_t count) override
    {
        if (m_pTaken && direction == EFrameDirection::Received && count > 0)
            ++*m_pTaken;
        if (m_pText)
        {
            char head[32];
            std::snprintf(head, sizeof head, "%7.3f %s ", double(LineRandomMs(LineClock::now() - m_start)) / 1000,
                          direction == EFrameDirection::Sent ? ">" : "<");
            std::string line = head;
            for (size_t i = 0; i < count; ++i)
            {
                char buf[8];
                std::snprintf(buf, sizeof buf, bytes[i] >= 0x20 && bytes[i] < 0x7F ? "%c" : "<%02X>", bytes[i]);
                line += buf;
            }
            m_pText->push_back(std::move(line));
            if (m_pText->size() > 600)
                m_pText->pop_front();
        }
        if (m_nKillAfter > 0 && ++m_nFrames >= m_nKillAfter)
            ::raise(SIGKILL);
    }

private:
    LineClock::time_point m_start;
    std::deque<std::string>* m_pText;
    int m_nKillAfter;
    std::atomic<int>* m_pTaken;
    int m_nFrames = 0;
};

// The model relay: a simulated relay whose answers carry what they answer, and the writes it took.
class CLineRandomRelay
{
public:
    explicit CLineRandomRelay(ELinkFamily family) : m_sim(family)
    {
        m_sim.SetReceiveWhileStopped(true);
        m_sim.SetDataSet(kLineRandomAddressRead,
                         {1,
                          [](CRelaySim&, const CRelaySim::CExchange& x)
                          { return x.m_unitsIn.size() >= 3 ? LineRandomAddressReply(x.m_unitsIn) : Bytes{}; },
                          {}});
        for (int kind = 0; kind < kLineRandomKindCount; ++kind)
            m_sim.SetDataSet(kLineRandomKinds[kind].m_command,
                             {0,
                              [this, kind](CRelaySim& sim, const CRelaySim::CExchange& x)
                              {
                                  Bytes reply = LineRandomProofReply(kind, sim.CommandsTaken(x.m_command));
                                  // The clock's answer begins with the relay's status.
                                  if (kind == 0 && m_nClockStatus != 0)
                                  {
                                      reply[0] = m_nClockStatus;
                                      StoreBlockSum(reply);
                                  }
                                  TookProofRead(kind);
                                  return reply;
                              },
                              {}});
        for (int plain = 0; plain < int(std::size(kLineRandomPlainReads)); ++plain)
            m_sim.SetDataSet(kLineRandomPlainReads[plain].m_command,
                             {0,
                              [this, plain](CRelaySim& sim, const CRelaySim::CExchange& x)
                              {
                                  const Bytes reply = LineRandomPlainReply(plain, sim.CommandsTaken(x.m_command));
                                  TookPlainRead(plain);
                                  return reply;
                              },
                              {}});
        m_sim.SetDataSet(kLineRandomWrite, {kLineRandomWriteUnits,
                                            {},
                                            [this](CRelaySim&, const CRelaySim::CExchange& x)
                                            {
                                                std::lock_guard lock(m_mutex);
                                                m_writesTaken.push_back(x.m_unitsIn);
                                                return true;
                                            }});
    }
    bool Took(const Bytes& units) const
    {
        std::lock_guard lock(m_mutex);
        return std::find(m_writesTaken.begin(), m_writesTaken.end(), units) != m_writesTaken.end();
    }
    std::vector<Bytes> WritesTaken() const
    {
        std::lock_guard lock(m_mutex);
        return m_writesTaken;
    }
    // The status the relay's clock answer begins with (0 unless set): its alarm bits may make it the NAK character.
    void SetClockStatus(uint8_t status) { m_nClockStatus = status; }
    // The refusals in force: ClearFaults ends them, so they are set again after it.
    void Refuse(unsigned kinds, CRelaySim::ERefusal how)
    {
        std::vector<CRelayCommand> commands;
        for (int kind = 0; kind < kLineRandomKindCount; ++kind)
            if (kinds & (1u << kind))
                commands.push_back(kLineRandomKinds[kind].m_command);
        m_sim.RefuseReads(std::move(commands), how);
    }

    // Upsets that begin at a request the relay takes rather than at a frame it sends (ClearFaults ends neither; Disarm
    // does):
    // - the line starts answering twice, copyMs after each frame, with the answer to the first plain read the relay
    //   takes after a proof kind's read, and the relay's next frame after that answer goes lateMs late (0: on time);
    void TwiceAfterProof(unsigned copyMs, unsigned lateMs)
    {
        std::lock_guard lock(m_mutex);
        m_nTwiceCopyMs = copyMs;
        m_nTwiceLateMs = lateMs;
        m_bProofTaken = false;
        m_bTwiceFromProof = false;
    }
    // - the line answers twice, copyMs apart, from the answer of the next proof kind's read on.
    void TwiceFromProof(unsigned copyMs)
    {
        std::lock_guard lock(m_mutex);
        m_nTwiceCopyMs = copyMs;
        m_nTwiceLateMs = 0;
        m_bTwiceFromProof = true;
    }
    // - the next proof kind's read has the place of its answer taken at once by as many frames of an old answer, which
    //   do not check, and its answer goes firstMs late; the proof kind's read after it is answered secondMs late, and
    //   the plain read after that readMs late.
    void StaleAtProof(unsigned firstMs, unsigned secondMs, unsigned readMs)
    {
        std::lock_guard lock(m_mutex);
        m_anStaleMs[0] = firstMs;
        m_anStaleMs[1] = secondMs;
        m_anStaleMs[2] = readMs;
        m_nStaleStep = 1;
    }
    // - the relay's read of a proof kind, the nth it takes from now on, is answered ms late (and what it takes after
    //   it waits as long); each call holds back one more read.
    void HoldRead(int kind, int nth, unsigned ms)
    {
        std::lock_guard lock(m_mutex);
        m_holds.push_back({kind, nth, ms});
    }
    void Disarm()
    {
        std::lock_guard lock(m_mutex);
        m_nTwiceCopyMs = 0;
        m_bTwiceFromProof = false;
        m_nStaleStep = 0;
        m_holds.clear();
    }
    // One of them is still to come or under way (the relay may be holding an answer back).
    bool ArmedInForce() const
    {
        std::lock_guard lock(m_mutex);
        return m_nTwiceCopyMs != 0 || m_nStaleStep != 0 || !m_holds.empty() || m_bHolding;
    }
    // When one of them last did something on the line; the clock's epoch when none did.
    LineClock::time_point LastArmed() const
    {
        std::lock_guard lock(m_mutex);
        return m_lastArmedAt;
    }

    CRelaySim m_sim;

private:
    void TookProofRead(int kind)
    {
        unsigned holdMs = 0;
        size_t staleFrames = 0;
        {
            std::lock_guard lock(m_mutex);
            m_bProofTaken = m_nTwiceCopyMs != 0;
            if (m_nTwiceCopyMs != 0 && m_bTwiceFromProof)
                StartTwice();
            if (m_nStaleStep == 1 || m_nStaleStep == 2)
            {
                staleFrames = m_nStaleStep == 1 ? size_t(kLineRandomKinds[kind].m_nUnits) : 0;
                holdMs = m_anStaleMs[m_nStaleStep - 1];
                ++m_nStaleStep;
                m_bHolding = true;
            }
            for (auto hold = m_holds.begin(); hold != m_holds.end();)
                if (hold->m_nKind == kind && --hold->m_nReadsLeft == 0)
                {
                    holdMs = std::max(holdMs, hold->m_nMs);
                    m_bHolding = true;
                    hold = m_holds.erase(hold);
                }
                else
                    ++hold;
        }
        if (staleFrames > 0)
        {
            // Units of an answer nobody awaits any more: no proof kind's head, no block sum.
            std::string stale;
            for (size_t unit = 0; unit < staleFrames; ++unit)
            {
                const uint8_t units[kUnitSize] = {0x7E, uint8_t(unit), 0x5A};
                uint8_t frame[kFrameSize];
                EncodeDataFrame(units, frame);
                stale.append(reinterpret_cast<const char*>(frame), kFrameSize);
            }
            m_sim.SendText(stale);
        }
        Hold(holdMs);
    }
    void TookPlainRead(int plain)
    {
        unsigned holdMs = 0;
        {
            std::lock_guard lock(m_mutex);
            if (m_nTwiceCopyMs != 0 && m_bProofTaken)
            {
                StartTwice();
                if (m_nTwiceLateMs != 0)
                    m_sim.AddFault({Fault::LateAnswer, kLineRandomPlainReads[plain].m_nUnits, 1, m_nTwiceLateMs});
            }
            if (m_nStaleStep == 3)
            {
                holdMs = m_anStaleMs[2];
                m_nStaleStep = 0;
                m_bHolding = true;
            }
        }
        Hold(holdMs);
    }
    // The line answers twice from the answer being made on, as armed (with m_mutex held).
    void StartTwice()
    {
        m_sim.AddFault({Fault::Twice, 0, 1, m_nTwiceCopyMs});
        m_nTwiceCopyMs = 0;
        m_bTwiceFromProof = false;
        m_lastArmedAt = LineClock::now();
    }
    // The relay's thread holds the answer being made back (a relay stopped for a while).
    void Hold(unsigned ms)
    {
        if (ms > 0)
            std::this_thread::sleep_for(Ms(ms));
        std::lock_guard lock(m_mutex);
        if (m_bHolding)
            m_lastArmedAt = LineClock::now();
        m_bHolding = false;
    }

    mutable std::mutex m_mutex;
    std::atomic<uint8_t> m_nClockStatus{0};
    std::vector<Bytes> m_writesTaken;
    unsigned m_nTwiceCopyMs = 0;
    unsigned m_nTwiceLateMs = 0;
    bool m_bProofTaken = false;
    bool m_bTwiceFromProof = false;
    int m_nStaleStep = 0; // 1: at the next proof kind's read, 2: at the one after it, 3: at the next plain read
    unsigned m_anStaleMs[3] = {};
    // HoldRead: the kind, the reads of it still to take and how late the last is answered.
    struct CHeldRead
    {
        int m_nKind;
        int m_nReadsLeft;
        unsigned m_nMs;
    };
    std::vector<CHeldRead> m_holds;
    bool m_bHolding = false;
    LineClock::time_point m_lastArmedAt;
};

// What a call did: its result and what it took; a proof kind's read that succeeded is checked against the relay
// (LineRandomCheckProof) by the test.
struct CLineRandomOutcome
{
    int m_nCode = -1;
    Bytes m_taken;
    std::string m_strWrong; // what it took was not its request's answer
    bool m_bProofTaken = false;
    bool m_bPlainTaken = false; // a plain read took its answer #m_nProofSerial
    long long m_nProofSerial = 0;
    LineClock::time_point m_begin;
    LineClock::time_point m_end;
};

CLineRandomOutcome LineRandomRun(CMessObj& link, const CLineRandomCall& call)
{
    CLineRandomOutcome outcome;
    outcome.m_begin = LineClock::now();
    switch (call.m_eKind)
    {
    case ELineRandomCall::AddressRead:
    {
        const Bytes unit = LineRandomAddressUnit(call.m_nTag);
        Bytes reply(kLineRandomAddressReplyBytes);
        outcome.m_nCode = link.ReadAtAddress(kLineRandomAddressRead, unit, reply, false, false);
        outcome.m_taken = reply;
        if (outcome.m_nCode == 0 && reply != LineRandomAddressReply(unit))
            outcome.m_strWrong = LineRandomDescribe(call) + " succeeded with " + LineRandomHex(reply) + ": " +
                                 LineRandomWhatReplyIs(reply);
        break;
    }
    case ELineRandomCall::ProofRead:
    {
        const int kind = call.m_nProofKind;
        Bytes reply(size_t(kLineRandomKinds[kind].m_nUnits * kUnitSize));
        outcome.m_nCode = link.ReadTransaction(kLineRandomKinds[kind].m_command, reply, true, true);
        outcome.m_taken = reply;
        if (outcome.m_nCode != 0)
            break;
        if (reply[3] != (0xC0 | kind))
            outcome.m_strWrong = LineRandomDescribe(call) + " succeeded with " + LineRandomHex(reply) + ": " +
                                 LineRandomWhatReplyIs(reply);
        else
        {
            outcome.m_bProofTaken = true;
            outcome.m_nProofSerial = LineRandomSerial(reply);
        }
        break;
    }
    case ELineRandomCall::Write:
    {
        Bytes units = LineRandomWriteUnits(call.m_nTag);
        outcome.m_nCode = link.WriteTransaction(kLineRandomWrite, units, false, true);
        break;
    }
    case ELineRandomCall::PlainRead:
    {
        const CLineRandomRead& plain = kLineRandomPlainReads[call.m_nProofKind];
        Bytes reply(size_t(plain.m_nUnits * kUnitSize));
        outcome.m_nCode = link.ReadTransaction(plain.m_command, reply, false, false);
        outcome.m_taken = reply;
        if (outcome.m_nCode != 0)
            break;
        outcome.m_nProofSerial = LineRandomPlainSerial(call.m_nProofKind, reply);
        if (outcome.m_nProofSerial < 0)
            outcome.m_strWrong = LineRandomDescribe(call) + " succeeded with " + LineRandomHex(reply) + ": " +
                                 LineRandomWhatReplyIs(reply);
        else
            outcome.m_bPlainTaken = true;
        break;
    }
    case ELineRandomCall::UnknownRead:
    {
        Bytes reply(size_t(kLineRandomUnknownUnits * kUnitSize));
        outcome.m_nCode = link.ReadTransaction(kLineRandomUnknownRead, reply, false, false);
        outcome.m_taken = reply;
        if (outcome.m_nCode == 0)
            outcome.m_strWrong = LineRandomDescribe(call) + " succeeded with " + LineRandomHex(reply) + ": " +
                                 LineRandomWhatReplyIs(reply) + ", though the relay never answers it";
        break;
    }
    }
    outcome.m_end = LineClock::now();
    return outcome;
}

// A proof kind's read (or a plain read) took the relay's answer to its read #serial of that command, in a call from
// begin to end: right
// when that read came on the line during the call and is the call's own request: the last read of the kind the relay
// took by the end of the call, or an earlier one after which the relay sent nothing until the last came (a request
// sent again after attempts that got nothing, which one answer answers; a proof's read was answered before the
// request went); else what was wrong. since: from when copies of an earlier answer may have been taken in its place
// (the last read's coming).
std::string LineRandomCheckSerial(const CRelaySim& sim, const CRelayCommand& command, const char* name,
                                  long long serial, LineClock::time_point begin, LineClock::time_point end,
                                  LineClock::time_point& since)
{
    since = begin;
    const std::string taken = std::string("a read of the ") + name +
                              " succeeded with the answer to the relay's read #" + std::to_string(serial) + " of it";
    const auto arrived = sim.CommandArrived(command, serial);
    if (arrived == LineClock::time_point{})
        return taken + ", which the relay never got";
    if (arrived < begin)
        return taken + ", which came on the line " + std::to_string(LineRandomMs(begin - arrived)) +
               " ms before the call began";
    if (arrived > end)
        return taken + ", which came on the line " + std::to_string(LineRandomMs(arrived - end)) +
               " ms after the call ended";
    long long last = serial;
    for (long long n = serial + 1;; ++n)
    {
        const auto at = sim.CommandArrived(command, n);
        if (at == LineClock::time_point{} || at > end)
            break;
        last = n;
    }
    if (last == serial)
        return {};
    since = sim.CommandArrived(command, last);
    if (const size_t frames = sim.FramesSentBetween(arrived, since - kLineRandomArrivalSlack); frames > 0)
        return taken + ", though the relay sent " + std::to_string(frames) +
               " frames after that read came and before the call's last read of it (#" + std::to_string(last) +
               ") came: it was not a request sent again after attempts that got nothing";
    return {};
}

std::string LineRandomCheckProof(const CRelaySim& sim, int kind, long long serial, LineClock::time_point begin,
                                 LineClock::time_point end, LineClock::time_point& since)
{
    return LineRandomCheckSerial(sim, kLineRandomKinds[kind].m_command, kLineRandomKinds[kind].m_pszName, serial, begin,
                                 end, since);
}

// A reply taken is, unit by unit, a run of the frames the relay sent since a time: its own, or copies.
bool LineRandomRunOfFrames(const CRelaySim& sim, const Bytes& reply, LineClock::time_point since, bool copies)
{
    Bytes units;
    for (const Bytes& frame : sim.FramesSentSince(since, copies))
    {
        uint8_t unit[kUnitSize];
        const auto start = std::find(frame.begin(), frame.end(), kStx);
        if (frame.end() - start >= kFrameSize && DecodeDataFrame(&*start, unit) == kDecodeOk)
            units.insert(units.end(), unit, unit + kUnitSize);
    }
    for (size_t at = 0; !reply.empty() && at + reply.size() <= units.size(); at += kUnitSize)
        if (std::equal(reply.begin(), reply.end(), units.begin() + std::ptrdiff_t(at)))
            return true;
    return false;
}

// A reply taken came only as copies since a time: the relay sent it before. Or its first unit was the relay's own
// and the rest came only as copies, of an earlier answer that began as this one does: the whole reply is that answer.
bool LineRandomTookCopies(const CRelaySim& sim, const Bytes& reply, LineClock::time_point since)
{
    if (LineRandomRunOfFrames(sim, reply, since, true) && !LineRandomRunOfFrames(sim, reply, since, false))
        return true;
    if (reply.size() <= size_t(kUnitSize))
        return false;
    const Bytes rest(reply.begin() + kUnitSize, reply.end());
    return LineRandomRunOfFrames(sim, rest, since, true) && !LineRandomRunOfFrames(sim, rest, since, false) &&
           LineRandomRunOfFrames(sim, reply, LineClock::time_point{}, false);
}

// A caller's clock: another boot's, or another time namespace's (its origin named otherwise), offset from the test's;
// or the test's own clock ahead of itself, under its own origin (a file written "in the future").
class CLineRandomOtherClock : public CTimeService
{
public:
    explicit CLineRandomOtherClock(long long offsetMs) : m_offset(offsetMs) {}
    // Without override, so that it stands for another boot also where the time service names no origin.
    std::chrono::steady_clock::time_point Monotonic() { return CTimeService::Monotonic() + m_offset; }
    std::string MonotonicOrigin() { return "another boot"; }

private:
    Ms m_offset;
};

class CLineRandomAheadClock : public CTimeService
{
public:
    explicit CLineRandomAheadClock(long long offsetMs) : m_offset(offsetMs) {}
    std::chrono::steady_clock::time_point Monotonic() { return CTimeService::Monotonic() + m_offset; }

private:
    Ms m_offset;
};

// Gives the children this process starts from now on a time namespace whose monotonic clock is offset: false when the
// system does not let it (not privileged, no time namespaces, or the clock would go below its start).
bool LineRandomTimeNamespaceForChildren(long long offsetMs)
{
    if (::unshare(CLONE_NEWTIME) != 0)
        return false;
    std::FILE* offsets = std::fopen("/proc/self/timens_offsets", "w");
    if (!offsets)
        return false;
    std::fprintf(offsets, "monotonic %lld %lld\n", offsetMs / 1000, (offsetMs % 1000) * 1000000);
    return std::fclose(offsets) == 0;
}

enum class ELineRandomClock
{
    Own,
    Namespace,   // a time namespace of its own, offset (another time service where the system does not let it)
    OtherOrigin, // a time service of another origin, offset
    Ahead,       // the test's clock under its own origin, ahead
};

// A caller in a process of its own on the same line, killed after a number of frames or a while.
struct CLineRandomCaller
{
    CLineRandomCall m_call;
    int m_nKillAfterFrames = 0; // 0: not by frames
    int m_nKillAfterMs = -1;    // -1: not by time
    ELineRandomClock m_eClock = ELineRandomClock::Own;
    long long m_nOffsetMs = 0;
};

std::string LineRandomDescribe(const CLineRandomCaller& caller)
{
    std::string text = "a caller's " + LineRandomDescribe(caller.m_call);
    if (caller.m_eClock != ELineRandomClock::Own)
    {
        const long long s = caller.m_nOffsetMs / 1000;
        text += std::string(caller.m_eClock == ELineRandomClock::Namespace     ? " in a time namespace"
                            : caller.m_eClock == ELineRandomClock::OtherOrigin ? " under another boot's clock"
                                                                               : " under its clock run ahead") +
                " " + (s < 0 ? "-" : "+") + std::to_string(std::abs(s) / 3600) + " h " +
                std::to_string(std::abs(s) % 3600 / 60) + " min";
    }
    return text + " killed " +
           (caller.m_nKillAfterFrames > 0 ? "after " + std::to_string(caller.m_nKillAfterFrames) + " frames"
                                          : "after " + std::to_string(caller.m_nKillAfterMs) + " ms");
}

// The watch over every call: a call that runs far beyond its bound stops the run with the sequence it belongs to.
struct CLineRandomWatch
{
    std::atomic<long long> m_nCallStartMs{-1};
    std::atomic<long long> m_nCallLimitMs{0};
    std::atomic<uint64_t> m_nSeed{0};
    std::atomic<bool> m_bDone{false};
    std::mutex m_mutex;
    std::string m_strSoFar;
};

long long LineRandomNowMs()
{
    return LineRandomMs(LineClock::now().time_since_epoch());
}

enum class ELineRandomUpset
{
    LateAnswers,
    Stop,
    StopThroughRound,
    Twice,
    TwiceSlow,
    Dropped,
    Garbled,
    Refusals,
    KilledCaller,
    KilledInStop,
    OtherClock,
    // Once the relay has sent all it owed, the line's file is found damaged (what follows begins with a proof), or lost
    // (the line is taken as in step):
    CopiesAfterProof,           // damaged; copies begin with the answer of the read after the proof; the next read
                                // goes at once, its answer late
    CopiesAfterProofUnanswered, // the same, and the next read is one the relay does not know
    StaleAtProof,               // damaged; the proof's place is taken by frames of an old answer (see StaleAtProof)
    CopiesAmongLate,            // lost; every frame late, copies among them; the identity read, then the versions
    // The relay stops at the next call for nearly the give-up time while reads go on, then sends all it holds frame
    // by frame, each late, for longer than the give-up time: reads asked before it are still being answered.
    LongStopThenSlow,
    // The relay stops through a whole round of a proof kind's read, then answers them one exchange after another,
    // each late; reads as long as its answer, with no check of their own, follow.
    ProofRoundQueued,
    // A caller killed once its read of a proof kind went, on a line in step, the relay stopped a moment at that read;
    // the same read follows at once (also once the line's file is found damaged); or the relay stays stopped until
    // the identity is read at once (also after a caller whose clock is an hour behind) or long after.
    KilledBeforeAnswer,
    // The line's file is found damaged; copies begin with the answer of the proof, which is answered at once; the read
    // after it, one the relay does not know and as long as the proof's answer, goes after the pause that follows.
    CopiesFromProof,
    // The relay stops while many callers are killed one after another as their first frame went (the line's account
    // at and past its size), then sends its queue frame by frame, each late, for longer than the give-up time, while
    // callers of the identity come and are killed at any moment: none keeps on file what it read of the queue. The
    // test's own calls come between, once every read on file is older than the give-up time, or (a turn of its own)
    // while the relay still holds its queue, and then each before a read on file is that old. In another turn, more
    // callers, and the queue, each frame of it later than the pause after a read's answer, comes within the give-up
    // time: the test's own calls read all of it, one after another, from the moment the relay goes on.
    SlowQueueKilledCallers,
    // The line's file is found damaged, and the line is proved with the clock; in step, the identity is read as the
    // line starts to answer twice, and the clock read asked next has the copy of the identity's answer come in its
    // answer's place while the relay stops at it. The proof after its failed attempt goes while its answer is still
    // to come, and the relay sends the answer after that one late.
    CopyBeforeHeldAnswer,
    // The line's file is lost; the relay stops through a whole round of a read's retries and keeps the first of them
    // (the others lost); the link gives that read up on a quiet line after the give-up time, and the relay answers it
    // just after the next read went, one the relay does not know and as long.
    StopPastGiveUp,
    // The line's file is lost; the line answers twice from the answer of a read of a proof kind on, its copy coming
    // later than the pause after it; the next read of that kind goes once the copy waits on the line, and the relay
    // answers it late, after the copy of the answer of the proof before it and the pause that follows that copy.
    CopiesWaitAtProof,
    // The line's file is lost; a caller is killed as soon as its read of the versions went on the line in step (its
    // eight frames of answer on file only as frames written ahead), answered a moment late; the relay then stops at the
    // next read of the clock until the next read's proofs could have gone through a round of every kind and come to
    // the clock again; after the stop it answers its first read of the master trip outputs late, the frames of the
    // three reads after it are lost, and its next read of the master trip outputs, which the next read is, is answered
    // late again.
    KilledAheadOfProofs,
    // The clock is read once; then the relay stops through a whole round of its read, refuses the first of them with
    // a refusal frame and answers the others one exchange after another, each late, as it does every proof that went
    // meanwhile; reads of the clock follow.
    ProofRoundFirstRefused,
    // The relay's status, which its clock answer begins with, reads as the NAK character while the clock is read. Then,
    // once the relay has sent all it owed, the line's file is found damaged, the relay refuses the clock with a refusal
    // frame and the line begins to answer twice, later than the pause after a proof: a read of the master trip outputs
    // goes, and the relay's answer to the read after the proof is late, after the copy of the proof's answer.
    ClockStatusThenCopiedRefusal,
};

// The upsets that need a slow line (a frame's read time-out of a real line): their copies and late answers come
// later than the pause after an exchange, and within a frame's read time-out.
constexpr long long kLineRandomSlowLineMs = 1300;
// The first upset of the sequences of the first seeds, in turn (DrawUpset's numbers): a short run from seed 1 in one
// process for each of these side by side (each every that many seeds, as CI runs it) begins each process with its
// own, and a process whose turn is short meets it again. The upsets after it, and every upset of a later seed, are
// drawn at random.
// A turn has the line it needs: 9600 baud's (0), or the test's time-outs at a read's constant that keeps its sequence
// short. The last turn comes four times, each with draws of its own: whether a wrong account shows in it depends on the
// proof kinds the callers and the link come to choose, which its draws and timing decide.
struct CLineRandomTurn
{
    int m_nUpset;
    unsigned m_nReadMs;
};
constexpr CLineRandomTurn kLineRandomTurns[] = {{14, 0},   {15, 0},   {16, 0},   {17, 0},   {19, 300}, {20, 600},
                                                {21, 0},   {22, 0},   {23, 600}, {24, 0},   {25, 0},   {26, 0},
                                                {27, 0},   {28, 600}, {29, 600}, {30, 600}, {31, 300}, {32, 300},
                                                {33, 600}, {34, 0},   {34, 0},   {34, 0},   {34, 0}};
constexpr uint64_t kLineRandomTurnSeeds = 2 * std::size(kLineRandomTurns);
// How long the relay takes to send a frame at the most, at 9600 baud.
constexpr long long kLineRandomFrameSendMs = 20;
// The frames a relay stopped while callers were killed holds at the most: an answer of nine to each caller's frame,
// and to a round of the test's own proofs.
constexpr long long LineRandomHeldFrames(int callers)
{
    return 9LL * (callers + kLineRandomKindCount);
}
// The late frames of LongStopThenSlow, which a frame's read time-out must exceed well.
constexpr long long kLineRandomSlowFramesMs = 250;
// StopPastGiveUp's relay resumes half a frame's read time-out after the link's watch of the line: this leaves the link
// time to send the next read before, and the relay time to answer within its read.
constexpr long long kLineRandomPastGiveUpFrameMs = 500;

// One upset of the relay or its line as drawn, before it is made: its faults, and the calls made under it.
struct CLineRandomUpset
{
    ELineRandomUpset m_eKind = ELineRandomUpset::Dropped;
    bool m_bClearFirst = false;
    int m_nCalls = 0;
    std::vector<CRelaySim::CFault> m_faults;
    std::string m_strText;
    CLineRandomCaller m_caller;   // KilledCaller, OtherClock (the call itself is drawn when it is made)
    int m_nCallers = 0;           // KilledInStop
    unsigned m_nHoldMs = 0;       // KilledInStop, KilledAheadOfProofs: how long the relay stops
    unsigned m_nCopyMs = 0;       // CopiesAfterProof, CopiesWaitAtProof: how long after each frame its copy comes
    unsigned m_nLateMs = 0;       // CopiesAfterProof, CopiesWaitAtProof: how late the next read's answer is
    unsigned m_anStaleMs[3] = {}; // StaleAtProof: how late the two proofs and the read after them are answered
    unsigned m_anHeldMs[2] = {};  // KilledAheadOfProofs: how late the relay's first two reads of a kind are answered
    int m_nKind = -1;             // ProofRoundQueued, KilledBeforeAnswer, CopiesWaitAtProof: the proof kind read
    // SlowQueueKilledCallers: the test's own calls come while the relay still holds its queue, and then each once
    // every read on file is nearly, not quite, as old as the give-up time.
    bool m_bShortOfGiveUp = false;
    // SlowQueueKilledCallers: the test's own calls read the whole queue, one after another from the moment the relay
    // goes on, within the give-up time.
    bool m_bReadThrough = false;
    // KilledBeforeAnswer: the line's file is found damaged after the caller was killed.
    bool m_bFileDamaged = false;
    // KilledBeforeAnswer: the next read is the identity's, on a line whose file was lost first, and how long after
    // the caller was killed it goes (else at once).
    bool m_bIdentityNext = false;
    long long m_nNextAfterMs = 0;
    // The longest the relay may hold a request under it before its answer comes: the give-up time is longer.
    long long m_nHoldsMs = 0;
    // The shortest give-up time it needs: a caller killed under it leaves the line's file with reads dated ahead
    // (CMessObj::kWriteAheadMs), which the next caller reads as kept only within the give-up time of its writing.
    long long m_nGiveUpFloorMs = 0;
};

// One sequence of relay behaviour, drawn from its seed.
class CLineRandomSequence
{
public:
    CLineRandomSequence(uint64_t seed, CLineRandomWatch& watch) : m_nSeed(seed), m_rng(seed), m_watch(watch) {}

    // Runs the sequence; false with the report when the oracle found a fault.
    bool Run();
    const std::string& Report() const { return m_strReport; }
    const std::string& FirstFault() const { return m_strFirstFault; }
    int Calls() const { return m_nCalls; }
    int CopiesTaken() const { return m_nCopiesTaken; }
    int FailedCalls() const { return m_nFailedCalls; }
    int OwedCalls() const { return m_nOwedCalls; }
    long long GiveUpMs() const { return m_nGiveUpMs; }
    std::string Steps() const { return m_steps.str(); }

private:
    int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_rng); }
    long long PickMs(long long low, long long high)
    {
        return std::uniform_int_distribution<long long>(low, std::max(low, high))(m_rng);
    }
    bool Chance(double p) { return std::bernoulli_distribution(p)(m_rng); }
    void Note(const std::string& text);
    void Fail(const std::string& text);
    CLineRandomCall DrawCall(bool answeredOnly);
    // An upset of DrawUpset's number `what` (-1: drawn).
    CLineRandomUpset DrawUpset(int what);
    // Once the relay has sent all it owed, the line's file is found damaged (distrusted) or lost.
    void LineFileAnew(bool distrusted);
    void DamageLineFile();
    // Runs a call on the test's link and judges it; returns its result.
    int Call(const CLineRandomCall& call);
    // Runs a caller in a process of its own and judges what it did; true when it was killed.
    bool RunCaller(const CLineRandomCaller& caller, bool noteSteps);
    void KilledInStop(const CLineRandomUpset& upset);
    void LongStopThenSlow(const CLineRandomUpset& upset);
    void SlowQueueKilledCallers(const CLineRandomUpset& upset);
    void StopPastGiveUp();
    int TakeFramesUntil(LineClock::time_point until);
    // A read of a proof kind; a read the relay answers with no check of its own, or of a proof kind it answers.
    CLineRandomCall ProofReadCall(int kind);
    CLineRandomCall AnsweredReadCall();
    void Upset(const CLineRandomUpset& upset);
    void SetRefusals(unsigned kinds, CRelaySim::ERefusal how);
    void NewLink();
    // A wrong answer taken: a fault, unless it is what the protocol cannot tell apart (counted apart then).
    void Wrong(const std::string& text, const Bytes& taken, LineClock::time_point since);
    // Judges a call's end: its time against its bound, and a failure against what the relay did (Owed).
    void Judge(const std::string& what, int code, long long tookMs, long long boundMs, const std::string& owed);
    // Empty when a call that begins now may fail: a read the relay refuses, an upset in force, or something within
    // the give-up time that may leave the link awaiting an answer, avoiding a kind or with its account full; else why
    // it must succeed.
    std::string Owed(const CLineRandomCall& call);
    // The link reads the line's file now: a file a caller under another clock left is taken as written now, and
    // what it awaits is given up from now on.
    void ReadingTheFile();
    // A read whose answer was lost (dropped or spoiled by the relay, or taken off the line by a caller that was
    // killed) cannot be told from one a stopped relay still holds: the link awaits it for the give-up time after it
    // was asked for, and an answer of its kind is taken for that read's, not a later one's. A kind the relay refused
    // is used after the others for as long. And after many callers killed at once the line's account may be full
    // until the oldest of what they asked is given up. When an answer of every kind the relay answers was lost or
    // refused within the give-up time, or many callers were killed, the calls are owed once it has passed: this waits
    // until then.
    void WaitForTheGiveUp();

    uint64_t m_nSeed;
    std::mt19937_64 m_rng;
    CLineRandomWatch& m_watch;
    LineClock::time_point m_start = LineClock::now();
    CLineRandomTiming m_timing;
    long long m_nGiveUpMs = CLineState::kMinuteMs;
    // When an answer of each proof kind may have been lost with a killed caller, which read it and died.
    LineClock::time_point m_akilledLoss[kLineRandomKindCount] = {};
    // When the last killed caller died, or a file kept under another clock was read (what the file said ahead of the
    // frames is awaited for a while after), and when many were killed at once (the line's account may be full until
    // the give-up time after).
    LineClock::time_point m_lastKilled;
    LineClock::time_point m_manyKilled;
    // When a read the relay does not know last went unanswered: the link awaits its answer as any other's.
    LineClock::time_point m_lastUnanswered;
    // A caller under another clock was killed: its file is taken as written when the link next reads it.
    bool m_bOtherClockFile = false;
    unsigned m_nOtherClockKinds = 0;
    std::unique_ptr<CLineRandomRelay> m_relay;
    int m_hPort = kInvalidPortHandle;
    ELinkFamily m_eFamily = ELinkFamily::Kzr;
    std::deque<std::string> m_frames;
    std::unique_ptr<CLineRandomTrace> m_trace;
    std::unique_ptr<CMessObj> m_link;
    unsigned m_nStayRefused = 0;
    CRelaySim::ERefusal m_eStayHow = CRelaySim::ERefusal::Nak;
    unsigned m_nRefused = 0;
    CRelaySim::ERefusal m_eHow = CRelaySim::ERefusal::Nak;
    uint32_t m_nNextTag = 1;
    std::vector<Bytes> m_writesSent;
    std::ostringstream m_steps;
    std::string m_strReport;
    std::string m_strFirstFault;
    int m_nCalls = 0;
    int m_nFailedCalls = 0;
    int m_nOwedCalls = 0;
    int m_nCopiesTaken = 0;
    // The line answers twice, this long after each frame (0: it does not).
    unsigned m_nTwiceMs = 0;
    bool m_bFaulty = false;
};

void CLineRandomSequence::Note(const std::string& text)
{
    char head[24];
    std::snprintf(head, sizeof head, "%7.3f ", double(LineRandomMs(LineClock::now() - m_start)) / 1000);
    m_steps << head << text << '\n';
    std::lock_guard lock(m_watch.m_mutex);
    m_watch.m_strSoFar = m_steps.str();
}

void CLineRandomSequence::Fail(const std::string& text)
{
    Note("FAULT: " + text);
    if (!m_bFaulty)
        m_strFirstFault = text;
    m_bFaulty = true;
}

void CLineRandomSequence::Wrong(const std::string& text, const Bytes& taken, LineClock::time_point since)
{
    if (m_nTwiceMs > m_timing.m_nFrameMs && LineRandomTookCopies(m_relay->m_sim, taken, since))
    {
        Note("  " + text + ", a copy brought later than a frame's read time-out (beyond what the link can tell)");
        ++m_nCopiesTaken;
    }
    else
        Fail(text);
}

void CLineRandomSequence::SetRefusals(unsigned kinds, CRelaySim::ERefusal how)
{
    m_nRefused = kinds;
    m_eHow = how;
    m_relay->Refuse(kinds, how);
}

void CLineRandomSequence::NewLink()
{
    m_link = std::make_unique<CMessObj>(m_eFamily);
    m_link->SetCommPortHandle(m_hPort);
    m_link->SetUnitAddress(1);
    m_link->SetFrameTrace(m_trace.get());
}

CLineRandomCall CLineRandomSequence::DrawCall(bool answeredOnly)
{
    CLineRandomCall call;
    call.m_nTag = m_nNextTag++;
    const int what = Pick(0, 9);
    if (what < 5)
        return call;
    if (what < 7)
    {
        call.m_eKind = ELineRandomCall::Write;
        return call;
    }
    unsigned candidates = kAllLineRandomKinds & ~(answeredOnly ? m_nStayRefused : 0u);
    call.m_eKind = ELineRandomCall::ProofRead;
    do
        call.m_nProofKind = Pick(0, kLineRandomKindCount - 1);
    while (!(candidates & (1u << call.m_nProofKind)));
    return call;
}

void CLineRandomSequence::ReadingTheFile()
{
    if (!m_bOtherClockFile)
        return;
    m_bOtherClockFile = false;
    m_lastKilled = LineClock::now();
    for (int kind = 0; kind < kLineRandomKindCount; ++kind)
        if (m_nOtherClockKinds & (1u << kind))
            m_akilledLoss[kind] = LineClock::now();
}

std::string CLineRandomSequence::Owed(const CLineRandomCall& call)
{
    CRelaySim& sim = m_relay->m_sim;
    if ((call.m_eKind == ELineRandomCall::ProofRead && (m_nRefused & (1u << call.m_nProofKind))) ||
        call.m_eKind == ELineRandomCall::UnknownRead || sim.FaultsInForce() || m_relay->ArmedInForce() ||
        m_nRefused != m_nStayRefused || (m_nRefused != 0 && m_eHow != m_eStayHow))
        return {};
    LineClock::time_point last = sim.LastFault();
    std::string what = "a fault of the relay";
    const auto later = [&](LineClock::time_point at, const std::string& name)
    {
        if (at > last)
        {
            last = at;
            what = name;
        }
    };
    for (int kind = 0; kind < kLineRandomKindCount; ++kind)
        if (!(m_nStayRefused & (1u << kind)))
        {
            const CRelayCommand& command = kLineRandomKinds[kind].m_command;
            later(sim.LastLoss(command), std::string("a loss of the ") + kLineRandomKinds[kind].m_pszName);
            later(sim.LastRefusal(command), std::string("a refusal of the ") + kLineRandomKinds[kind].m_pszName);
        }
    if (m_lastKilled != LineClock::time_point{})
        later(m_lastKilled + Ms(CMessObj::kWriteAheadMs), "a killed caller (with what its file said ahead)");
    later(m_relay->LastArmed(), "an answer the relay held back");
    later(m_lastUnanswered, "a read the relay does not know");
    const long long agoMs = LineRandomMs(LineClock::now() - last);
    if (last != LineClock::time_point{} && agoMs <= m_nGiveUpMs + m_timing.MarginMs())
        return {};
    return last == LineClock::time_point{} ? "nothing upset the relay or its line so far"
                                           : "no upset in force, the last (" + what + ") " + std::to_string(agoMs) +
                                                 " ms before, beyond the give-up time";
}

void CLineRandomSequence::Judge(const std::string& what, int code, long long tookMs, long long boundMs,
                                const std::string& owed)
{
    if (tookMs > boundMs)
        Fail(what + " took " + std::to_string(tookMs) + " ms, beyond its bound of " + std::to_string(boundMs) +
             " ms at a frame's read time-out of " + std::to_string(m_timing.m_nFrameMs) + " ms");
    if (code != 0 && !owed.empty())
        Fail(what + " failed (" + std::to_string(code) + ") with " + owed);
}

void CLineRandomSequence::WaitForTheGiveUp()
{
    CRelaySim& sim = m_relay->m_sim;
    LineClock::time_point lostAt = LineClock::time_point::max();
    for (int kind = 0; kind < kLineRandomKindCount; ++kind)
        if (!(m_nStayRefused & (1u << kind)))
        {
            const CRelayCommand& command = kLineRandomKinds[kind].m_command;
            lostAt = std::min(lostAt, std::max({sim.LastLoss(command), sim.LastRefusal(command), m_akilledLoss[kind]}));
        }
    if (m_manyKilled != LineClock::time_point{})
        lostAt = std::max(lostAt, m_manyKilled + Ms(CMessObj::kWriteAheadMs));
    // A copy of an answer may still come for the copy time after the line last brought one: the link proves with
    // its kind only after the kinds free of it, of which a relay that refuses one for good by silence costs a call.
    const Ms copyMs(m_timing.CopyMs() + m_timing.MarginMs());
    if (!sim.FramesSentSince(LineClock::now() - copyMs, true).empty() && LineClock::now() < sim.LastFault() + copyMs)
    {
        Note("the line brought copies lately: their time passes");
        std::this_thread::sleep_until(sim.LastFault() + copyMs);
    }
    const LineClock::time_point quiet = lostAt + Ms(m_nGiveUpMs + m_timing.MarginMs());
    if (LineClock::now() < quiet)
    {
        Note("an answer of every kind the relay answers was lost or refused lately, or many callers were killed: "
             "the give-up time passes");
        std::this_thread::sleep_until(quiet);
    }
}

int CLineRandomSequence::Call(const CLineRandomCall& call)
{
    ReadingTheFile();
    if (call.m_eKind == ELineRandomCall::Write)
        m_writesSent.push_back(LineRandomWriteUnits(call.m_nTag));
    const std::string owed = Owed(call);
    const long long boundMs = m_timing.CallMs(call);
    m_watch.m_nCallLimitMs = boundMs + kLineRandomHangExtraMs;
    m_watch.m_nCallStartMs = LineRandomNowMs();
    const CLineRandomOutcome outcome = LineRandomRun(*m_link, call);
    m_watch.m_nCallStartMs = -1;
    if (call.m_eKind == ELineRandomCall::UnknownRead)
        m_lastUnanswered = LineClock::now();
    const long long tookMs = LineRandomMs(outcome.m_end - outcome.m_begin);
    ++m_nCalls;
    m_nFailedCalls += outcome.m_nCode != 0;
    m_nOwedCalls += !owed.empty();
    Note(LineRandomDescribe(call) + ": " + (outcome.m_nCode == 0 ? "ok" : "failed " + std::to_string(outcome.m_nCode)) +
         " in " + std::to_string(tookMs) + " ms" + (owed.empty() ? "" : " (owed)"));
    if (!outcome.m_strWrong.empty())
        Wrong(outcome.m_strWrong, outcome.m_taken, outcome.m_begin);
    if (outcome.m_bProofTaken)
    {
        LineClock::time_point since;
        if (const std::string wrong = LineRandomCheckProof(m_relay->m_sim, call.m_nProofKind, outcome.m_nProofSerial,
                                                           outcome.m_begin, outcome.m_end, since);
            !wrong.empty())
            Wrong(wrong, outcome.m_taken, since);
    }
    if (outcome.m_bPlainTaken)
    {
        const CLineRandomRead& plain = kLineRandomPlainReads[call.m_nProofKind];
        LineClock::time_point since;
        if (const std::string wrong =
                LineRandomCheckSerial(m_relay->m_sim, plain.m_command, plain.m_pszName, outcome.m_nProofSerial,
                                      outcome.m_begin, outcome.m_end, since);
            !wrong.empty())
            Wrong(wrong, outcome.m_taken, since);
    }
    if (outcome.m_nCode == 0 && call.m_eKind == ELineRandomCall::Write &&
        !m_relay->Took(LineRandomWriteUnits(call.m_nTag)))
        Fail(LineRandomDescribe(call) + " succeeded, but the relay never took its units");
    Judge(LineRandomDescribe(call), outcome.m_nCode, tookMs, boundMs, owed);
    return outcome.m_nCode;
}

// The caller's own link over the line the test opened, with nothing of the test's state but the line's file; under
// another clock when drawn. The next call of the test starts from the line's file.
bool CLineRandomSequence::RunCaller(const CLineRandomCaller& caller, bool noteSteps)
{
    ReadingTheFile();
    if (noteSteps)
        Note(LineRandomDescribe(caller));
    if (caller.m_call.m_eKind == ELineRandomCall::Write)
        m_writesSent.push_back(LineRandomWriteUnits(caller.m_call.m_nTag));
    const std::string owed = Owed(caller.m_call);
    const long long boundMs = m_timing.CallMs(caller.m_call);
    CLineRandomShared& shared = LineRandomShared();
    shared.m_nCallerPid = 0;
    shared.m_nClockHow = 0;
    shared.m_bEnded = false;
    shared.m_nCode = -1;
    shared.m_bWrong = false;
    shared.m_nTakenBytes = 0;
    shared.m_bProofTaken = false;
    shared.m_nFramesTaken = 0;
    m_link.reset();
    std::fflush(nullptr);
    const LineClock::time_point began = LineClock::now();
    const pid_t child = ::fork();
    if (child < 0)
    {
        Fail("fork failed");
        NewLink();
        return false;
    }
    if (child == 0)
    {
        // In a time namespace of its own the caller is this process's child (this one ends at once, and the test,
        // which takes in the orphans of its callers, waits for it); its clock runs the offset ahead of the test's.
        long long shiftMs = 0;
        std::unique_ptr<CTimeService> clock;
        if (caller.m_eClock == ELineRandomClock::Namespace && LineRandomTimeNamespaceForChildren(caller.m_nOffsetMs))
        {
            const pid_t inner = ::fork();
            if (inner < 0)
                ::_exit(4);
            if (inner > 0)
            {
                shared.m_nCallerPid = inner;
                ::_exit(0);
            }
            shiftMs = caller.m_nOffsetMs;
            shared.m_nClockHow = 1;
        }
        else if (caller.m_eClock == ELineRandomClock::Ahead)
            clock = std::make_unique<CLineRandomAheadClock>(caller.m_nOffsetMs);
        else if (caller.m_eClock != ELineRandomClock::Own)
            clock = std::make_unique<CLineRandomOtherClock>(caller.m_nOffsetMs);
        if (clock)
        {
            CTimeService::Install(clock.get());
            shared.m_nClockHow = 2;
        }
        ::alarm(unsigned(boundMs / 1000 + 30));
        shared.m_nCallerPid = ::getpid();
        CLineRandomTrace trace(m_start, nullptr, caller.m_nKillAfterFrames, &shared.m_nFramesTaken);
        CMessObj link(m_eFamily);
        link.SetCommPortHandle(m_hPort);
        link.SetUnitAddress(1);
        link.SetFrameTrace(&trace);
        CLineRandomOutcome outcome = LineRandomRun(link, caller.m_call);
        outcome.m_begin -= Ms(shiftMs);
        outcome.m_end -= Ms(shiftMs);
        shared.m_nCode = outcome.m_nCode;
        shared.m_nTakenBytes = std::min(outcome.m_taken.size(), sizeof shared.m_abTaken);
        std::copy_n(outcome.m_taken.begin(), shared.m_nTakenBytes, shared.m_abTaken);
        if (!outcome.m_strWrong.empty())
        {
            std::snprintf(shared.m_szWrong, sizeof shared.m_szWrong, "%s", outcome.m_strWrong.c_str());
            shared.m_bWrong = true;
        }
        shared.m_nProofKind = caller.m_call.m_nProofKind;
        shared.m_nProofSerial = outcome.m_nProofSerial;
        shared.m_callBegin = outcome.m_begin;
        shared.m_callEnd = outcome.m_end;
        shared.m_bProofTaken = outcome.m_bProofTaken;
        shared.m_bEnded = true;
        ::_exit(outcome.m_nCode == 0 ? 0 : 1);
    }
    m_watch.m_nCallLimitMs = boundMs + kLineRandomHangExtraMs;
    m_watch.m_nCallStartMs = LineRandomNowMs();
    // The process that runs the call: the child, or the child's child in a time namespace of its own.
    pid_t callerPid = child;
    int status = 0;
    for (int waited = 0; shared.m_nCallerPid == 0 && waited < 5000; ++waited)
        std::this_thread::sleep_for(Ms(1));
    if (shared.m_nCallerPid != 0 && shared.m_nCallerPid != child)
    {
        ::waitpid(child, &status, 0);
        callerPid = shared.m_nCallerPid;
    }
    if (caller.m_nKillAfterMs >= 0)
    {
        std::this_thread::sleep_for(Ms(caller.m_nKillAfterMs));
        ::kill(callerPid, SIGKILL);
    }
    if (::waitpid(callerPid, &status, 0) != callerPid)
        Fail("the caller's process could not be waited for");
    m_watch.m_nCallStartMs = -1;
    long long tookMs = LineRandomMs(LineClock::now() - began);
    ++m_nCalls;
    const char* clockHow[] = {"", " (in a time namespace)", " (under another time service)"};
    bool killed = false;
    if (!shared.m_bEnded && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
    {
        killed = true;
        if (noteSteps)
            Note(std::string("  the caller was killed") + clockHow[shared.m_nClockHow] + ", after it took " +
                 std::to_string(shared.m_nFramesTaken) + " frames off the line");
        // What it took off the line and had not kept on file yet is lost to the next caller: its own answers, and
        // any answer the relay had sent before it began that it read, of a kind answered within the give-up time.
        const LineClock::time_point since = shared.m_nFramesTaken > 0 ? LineClock::now() - Ms(m_nGiveUpMs) : began;
        unsigned kinds = 0;
        for (int kind = 0; kind < kLineRandomKindCount; ++kind)
            if (m_relay->m_sim.LastAnswered(kLineRandomKinds[kind].m_command) >= since)
                kinds |= 1u << kind;
        if (caller.m_eClock == ELineRandomClock::Own)
        {
            m_lastKilled = LineClock::now();
            for (int kind = 0; kind < kLineRandomKindCount; ++kind)
                if (kinds & (1u << kind))
                    m_akilledLoss[kind] = LineClock::now();
        }
        else
            m_nOtherClockKinds = kinds;
    }
    else if (!shared.m_bEnded)
        Fail("the caller never ended (status " + std::to_string(status) + ")");
    else
    {
        // Its call returned (it may have been killed on its way out).
        m_nOwedCalls += !owed.empty();
        m_nFailedCalls += shared.m_nCode != 0;
        tookMs = LineRandomMs(shared.m_callEnd - shared.m_callBegin);
        if (noteSteps)
            Note(std::string("  the caller ended first") + clockHow[shared.m_nClockHow] + ": " +
                 (shared.m_nCode == 0 ? "ok" : "failed " + std::to_string(shared.m_nCode)) + " in " +
                 std::to_string(tookMs) + " ms");
        Judge("a caller's " + LineRandomDescribe(caller.m_call), shared.m_nCode, tookMs, boundMs + 500, owed);
    }
    // Its file, kept under another clock, is taken as written when the next caller reads it: all it awaits is awaited
    // from then on.
    if (caller.m_eClock != ELineRandomClock::Own)
    {
        m_bOtherClockFile = true;
        if (!killed)
            m_nOtherClockKinds = 0;
    }
    const Bytes taken(shared.m_abTaken, shared.m_abTaken + shared.m_nTakenBytes);
    if (shared.m_bWrong)
        Wrong(std::string("a caller's ") + shared.m_szWrong, taken, shared.m_callBegin);
    if (shared.m_bEnded && shared.m_nCode == 0 && caller.m_call.m_eKind == ELineRandomCall::Write &&
        !m_relay->Took(LineRandomWriteUnits(caller.m_call.m_nTag)))
        Fail("a caller's " + LineRandomDescribe(caller.m_call) + " succeeded, but the relay never took its units");
    if (shared.m_bProofTaken)
    {
        LineClock::time_point since;
        if (const std::string wrong = LineRandomCheckProof(m_relay->m_sim, shared.m_nProofKind, shared.m_nProofSerial,
                                                           shared.m_callBegin, shared.m_callEnd, since);
            !wrong.empty())
            Wrong("a caller's " + wrong, taken, since);
    }
    NewLink();
    return killed;
}

// Many callers killed while the relay is stopped: each sends a frame (or nothing, once the line's account is full)
// and dies, leaving on file what may still come. The relay answers them all once its stop is over, which may be while
// the calls after go on.
void CLineRandomSequence::KilledInStop(const CLineRandomUpset& upset)
{
    m_relay->m_sim.Hold(upset.m_nHoldMs);
    const LineClock::time_point held = LineClock::now();
    int killed = 0;
    int ended = 0;
    int callers = 0;
    for (; callers < upset.m_nCallers && LineClock::now() - held < kLineRandomCallersWithin; ++callers)
    {
        CLineRandomCaller caller;
        caller.m_call = DrawCall(false);
        if (Chance(0.9))
            caller.m_nKillAfterFrames = 1;
        else
            caller.m_nKillAfterMs = Pick(0, 30);
        if (RunCaller(caller, false))
            ++killed;
        else
            ++ended;
    }
    m_manyKilled = LineClock::now();
    Note("  " + std::to_string(callers) + " callers in " + std::to_string(LineRandomMs(LineClock::now() - held)) +
         " ms: " + std::to_string(killed) + " killed, " + std::to_string(ended) + " ended first");
}

CLineRandomCall CLineRandomSequence::ProofReadCall(int kind)
{
    CLineRandomCall call;
    call.m_nTag = m_nNextTag++;
    call.m_eKind = ELineRandomCall::ProofRead;
    call.m_nProofKind = kind;
    return call;
}

CLineRandomCall CLineRandomSequence::AnsweredReadCall()
{
    CLineRandomCall call = DrawCall(true);
    if (call.m_eKind != ELineRandomCall::ProofRead)
    {
        call.m_eKind = ELineRandomCall::PlainRead;
        call.m_nProofKind = Chance(0.5) ? kLineRandomIdentity : kLineRandomVersions;
    }
    return call;
}

// The relay stops for nearly the give-up time, so that the first frame of what it then sends comes before the first
// read it holds is that old, and it sends frame by frame, each within a frame's read time-out of the one before, for
// longer than the give-up time: the link gives up nothing while the relay still sends, though what it awaits was
// asked for longer ago. Reads of every length go meanwhile, and pile up behind the stop.
void CLineRandomSequence::LongStopThenSlow(const CLineRandomUpset& upset)
{
    CRelaySim& sim = m_relay->m_sim;
    const long long stopMs = m_nGiveUpMs - PickMs(600, 900);
    const int frames = int((m_nGiveUpMs + 3000) / upset.m_nLateMs);
    sim.AddFault({Fault::Stall, 0, 1, unsigned(stopMs)});
    sim.AddFault({Fault::LateAnswer, 0, frames, upset.m_nLateMs});
    Note("a stop at the next frame for " + std::to_string(stopMs) + " ms, then " + std::to_string(frames) + " frames " +
         std::to_string(upset.m_nLateMs) + " ms late");
    // Callers that poll and die as soon as their read went: reads of many kinds pile up at once.
    const int callers = Pick(3, 6);
    for (int i = 0; i < callers; ++i)
    {
        CLineRandomCaller caller;
        caller.m_call = AnsweredReadCall();
        caller.m_nKillAfterFrames = 1;
        RunCaller(caller, false);
    }
    Note("  " + std::to_string(callers) + " callers killed as their read went");
    const LineClock::time_point until = LineClock::now() + Ms(stopMs + frames * (long long)upset.m_nLateMs);
    // The caller that goes on polling reads the identity: an answer of one frame, with no check of its own, that
    // any frame of what the relay still sends would fill.
    const CLineRandomCall identity = LineRandomPlainRead(kLineRandomIdentity);
    while (LineClock::now() < until && LineClock::now() - m_start < kLineRandomUpsetsWithin)
        Call(identity);
}

// On a line in step, a read's round of retries all through a stop; the relay keeps the first of them only (the others
// lost, as from a full receive buffer), and holds it until the link has given it up: once the give-up time has passed,
// the next call watches the line quiet for a frame's read time-out and gives it up. The relay resumes half a frame's
// read time-out after that, as the next read, one it does not know and as long, waits for its own answer: the link
// must take the old answer for nobody's.
void CLineRandomSequence::StopPastGiveUp()
{
    CRelaySim& sim = m_relay->m_sim;
    sim.Hold();
    const int plain = kLineRandomPlainOfClock;
    Call(LineRandomPlainRead(plain));
    const int units = kLineRandomPlainReads[plain].m_nUnits;
    sim.AddFault({Fault::Silence, units, (CMessObj::kRetryAttempts - 1) * units});
    std::this_thread::sleep_for(Ms(m_nGiveUpMs + 300));
    Note("the give-up time has passed; the relay resumes half a frame's read time-out after the next call's watch");
    sim.Hold(unsigned(3 * m_timing.m_nFrameMs / 2));
    CLineRandomCall next = LineRandomPlainRead(plain);
    next.m_eKind = ELineRandomCall::UnknownRead;
    Call(next);
}

// Frames the relay sends until a time, taken off the line whole as by callers killed while they read them, before
// they kept a word of them: the relay may have answered any read. Past the time, frames are taken until one that ends
// a reply, so that a caller that comes next begins between two replies. How many were taken.
int CLineRandomSequence::TakeFramesUntil(LineClock::time_point until)
{
    const CRelaySim& sim = m_relay->m_sim;
    int frames = 0;
    long long replies = sim.RepliesSent();
    // The relay sends a frame at least every frame's read time-out, and no reply has more than nine.
    const LineClock::time_point bound = until + Ms(10 * m_timing.m_nFrameMs);
    for (long long leftMs; (leftMs = LineRandomMs(bound - LineClock::now())) > 0;)
    {
        const std::vector<CArrivedFrame> taken = ReadArrivedFrames(m_hPort, 1, unsigned(leftMs));
        if (taken.empty() || taken.back().m_bytes.size() != size_t(kFrameSize))
            break;
        ++frames;
        // The relay counts a reply as soon as its last frame has gone.
        std::this_thread::sleep_for(Ms(10));
        const long long sent = sim.RepliesSent();
        if (LineClock::now() >= until && sent != replies)
            break;
        replies = sent;
    }
    m_lastKilled = LineClock::now();
    for (int kind = 0; kind < kLineRandomKindCount; ++kind)
        m_akilledLoss[kind] = m_lastKilled;
    return frames;
}

// The relay stops; callers are killed one after another as their first frame went, a proof each once the line is out
// of step, until the account is at and past its size. The relay then sends what it holds frame by frame, each late,
// for six give-up times. Over and over while it lasts: callers killed as they read it, before they kept a word of it
// and before they sent anything, read its frames until every read on file is older than the give-up time (or, short
// of it, nearly that old) and a reply has just ended; then the test's own call reads the identity (short of it, a
// first one while the relay still holds the queue). At its end, callers of the identity are killed at any moment,
// each after reading some more of the queue.
void CLineRandomSequence::SlowQueueKilledCallers(const CLineRandomUpset& upset)
{
    CRelaySim& sim = m_relay->m_sim;
    const LineClock::time_point held = LineClock::now();
    sim.Hold(upset.m_nHoldMs);
    int callers = 0;
    for (; callers < upset.m_nCallers && LineClock::now() - held < Ms(upset.m_nHoldMs); ++callers)
    {
        CLineRandomCaller caller;
        caller.m_call = DrawCall(false);
        caller.m_nKillAfterFrames = 1;
        RunCaller(caller, false);
        std::this_thread::sleep_for(Ms(Pick(50, 150)));
    }
    const long long lateMs = upset.m_nLateMs;
    if (upset.m_bReadThrough)
    {
        // Every frame of the queue late, by more than the pause after a read's answer; the test's reads of the
        // identity, each a frame long, follow one another until one is answered, or until the queue could have gone.
        const int queued = int(LineRandomHeldFrames(callers));
        sim.AddFault({Fault::LateAnswer, 0, queued, unsigned(lateMs)});
        m_manyKilled = LineClock::now();
        Note("  " + std::to_string(callers) + " callers killed in " +
             std::to_string(LineRandomMs(m_manyKilled - held)) + " ms; then every frame late");
        const CLineRandomCall identity = LineRandomPlainRead(kLineRandomIdentity);
        const LineClock::time_point until = held + Ms(upset.m_nHoldMs + queued * (lateMs + kLineRandomFrameSendMs));
        while (LineClock::now() < until)
            if (Call(identity) == 0)
                break;
        return;
    }
    const int frames = int((6 * m_nGiveUpMs) / lateMs);
    sim.AddFault({Fault::LateAnswer, 0, frames, unsigned(lateMs)});
    m_manyKilled = LineClock::now();
    Note("  " + std::to_string(callers) + " callers killed in " + std::to_string(LineRandomMs(m_manyKilled - held)) +
         " ms; then " + std::to_string(frames) + " frames late");
    const LineClock::time_point until = held + Ms(upset.m_nHoldMs + frames * lateMs);
    const CLineRandomCall identity = LineRandomPlainRead(kLineRandomIdentity);
    // What a caller's file says ahead of its frame is asked for a little later than the frame.
    LineClock::time_point lastAsked = m_manyKilled + Ms(CMessObj::kWriteAheadMs);
    if (upset.m_bShortOfGiveUp)
    {
        Call(identity);
        lastAsked = std::max(lastAsked, LineClock::now());
    }
    // How long after every read on file is older than the give-up time the frames are taken at the most.
    constexpr long long kPastGiveUpMs = 1500;
    // How long before it they are taken at the least: more than the longest reply of the queue lasts.
    constexpr long long kShortOfGiveUpMs = 2500;
    int pollers = 0;
    while (LineClock::now() < until)
    {
        const int taken = TakeFramesUntil(
            lastAsked + Ms(upset.m_bShortOfGiveUp ? m_nGiveUpMs - Pick(kShortOfGiveUpMs, kShortOfGiveUpMs + 500)
                                                  : m_nGiveUpMs + Pick(100, kPastGiveUpMs)));
        Note("  " + std::to_string(taken) + " frames taken off the line by callers killed");
        if (LineClock::now() >= until)
            break;
        Call(identity);
        lastAsked = LineClock::now();
        // Once the next read phase could not end before the queue does, callers of the identity are killed instead.
        while (LineClock::now() < until && lastAsked + Ms(m_nGiveUpMs + kPastGiveUpMs) >= until)
        {
            CLineRandomCaller caller;
            caller.m_call = identity;
            caller.m_call.m_nTag = m_nNextTag++;
            caller.m_nKillAfterMs = Pick(500, 3000);
            RunCaller(caller, false);
            ++pollers;
        }
    }
    m_manyKilled = LineClock::now();
    Note("  and " + std::to_string(pollers) + " callers of the identity, each killed or done within 3 s");
}

CLineRandomUpset CLineRandomSequence::DrawUpset(int what)
{
    const long long frameMs = m_timing.m_nFrameMs;
    CLineRandomUpset u;
    u.m_bClearFirst = Chance(0.5);
    u.m_nCalls = Pick(1, 2);
    const auto faultText = [](const CRelaySim::CFault& f)
    { return "skip " + std::to_string(f.m_nSkip) + ", " + std::to_string(f.m_nCount) + " frames"; };
    if (what < 0)
        what = Pick(0, 34);
    if ((((what > 13 && what < 18) || what == 21 || what == 24 || what == 25 || what == 26) &&
         frameMs < kLineRandomSlowLineMs) ||
        ((what == 18 || what == 22 || what == 27 || what == 34) && frameMs < kLineRandomSlowFramesMs + 200) ||
        (what == 23 && frameMs < kLineRandomPastGiveUpFrameMs) ||
        ((what == 29 || what == 30 || what == 33) &&
         frameMs < std::max<long long>(CMessObj::kPauseSettleMs, m_timing.m_nQuietMs) + 300))
        what = Pick(0, 13);
    // A proof kind the relay answers, of the two as long as a plain read's answer where there is one.
    const auto answeredKind = [&](int highest)
    {
        int kind = Pick(0, highest);
        for (int tries = 0; tries < kLineRandomKindCount && (m_nStayRefused & (1u << kind)); ++tries)
            kind = (kind + 1) % kLineRandomKindCount;
        return kind;
    };
    // A stop at the next call's first frame through its whole round of retries, then every exchange's first frame
    // late. The stop outlasts the round by more than a frame's read time-out, so that the proof of the next read meets
    // silence; the exchanges then come apart by more than the pause after a proof, each within a frame's read
    // time-out where the line allows. The relay holds the four reads of the round, and the proofs that go while it is
    // stopped, one exchange late each.
    const auto stopThroughRound = [&]()
    {
        const CRelaySim::CFault stall{Fault::Stall, 0, 1,
                                      unsigned(m_timing.SilentRoundMs() + PickMs(frameMs + 200, 2 * frameMs + 200))};
        CRelaySim::CFault late{Fault::LateAnswer, 0, 40,
                               unsigned(PickMs(std::min(std::max(frameMs / 2, 300LL), frameMs - 50), frameMs - 50))};
        late.m_bEachExchange = true;
        u.m_faults = {stall, late};
        u.m_nHoldsMs = stall.m_nDelayMs + 10LL * late.m_nDelayMs;
        u.m_nCalls = 0;
    };
    switch (what)
    {
    case 0:
    {
        u.m_eKind = ELineRandomUpset::LateAnswers;
        const CRelaySim::CFault f{Fault::LateAnswer, Pick(0, 6), Pick(1, 3), unsigned(PickMs(0, 2 * frameMs + 300))};
        u.m_faults.push_back(f);
        u.m_nHoldsMs = f.m_nCount * (long long)f.m_nDelayMs;
        u.m_strText = "late answers: " + faultText(f) + " " + std::to_string(f.m_nDelayMs) + " ms late";
        break;
    }
    case 1:
    case 2:
    {
        // A stop long enough for calls to queue behind it, often right after a garbled answer has made the link
        // prove the line; then everything at once, or frame by frame while calls go on.
        u.m_eKind = ELineRandomUpset::Stop;
        const bool garbled = Chance(0.5);
        if (garbled)
            u.m_faults.push_back({Fault::Garbage, 0, 1});
        const CRelaySim::CFault stall{Fault::Stall, Pick(0, 8), 1, unsigned(Pick(300, 5000))};
        u.m_faults.push_back(stall);
        u.m_nHoldsMs = stall.m_nDelayMs;
        std::string paced;
        if (Chance(0.5))
        {
            const int lateMs = Pick(100, 300);
            const CRelaySim::CFault late{Fault::LateAnswer, 0, std::min(Pick(10, 80), 3000 / lateMs), unsigned(lateMs)};
            u.m_faults.push_back(late);
            u.m_nHoldsMs += late.m_nCount * lateMs;
            paced = ", then " + std::to_string(late.m_nCount) + " frames " + std::to_string(lateMs) + " ms late";
        }
        u.m_strText = std::string(garbled ? "a garbled answer, then " : "") + "a stop at frame " +
                      std::to_string(stall.m_nSkip) + " for " + std::to_string(stall.m_nDelayMs) + " ms" + paced;
        u.m_nCalls = Pick(2, 4);
        break;
    }
    case 3:
    {
        // The relay stops at the next call's first frame for longer than all its attempts take, and answers them all
        // after; often every exchange after is late too (a stop at a frame of each).
        u.m_eKind = ELineRandomUpset::StopThroughRound;
        const CRelaySim::CFault stall{Fault::Stall, 0, 1,
                                      unsigned(m_timing.SilentRoundMs() + PickMs(200, frameMs + 200))};
        u.m_faults.push_back(stall);
        u.m_nHoldsMs = stall.m_nDelayMs;
        u.m_strText = "a stop at the next call's first frame for " + std::to_string(stall.m_nDelayMs) +
                      " ms, through its round of retries";
        if (Chance(0.6))
        {
            CRelaySim::CFault each{Fault::Stall, Pick(0, 3), 1, unsigned(PickMs(frameMs / 2, frameMs + 600))};
            each.m_nCount = int(std::clamp<long long>(4000 / each.m_nDelayMs, 2, 12));
            each.m_bEachExchange = true;
            u.m_faults.push_back(each);
            u.m_nHoldsMs += each.m_nCount * (long long)each.m_nDelayMs;
            u.m_strText += ", then a stop of " + std::to_string(each.m_nDelayMs) + " ms at frame " +
                           std::to_string(each.m_nSkip) + " of each of " + std::to_string(each.m_nCount) + " exchanges";
        }
        u.m_nCalls = Pick(2, 3);
        break;
    }
    case 4:
    {
        u.m_eKind = ELineRandomUpset::Twice;
        const CRelaySim::CFault f{Fault::Twice, Pick(0, 4), 1, unsigned(Pick(300, 1500))};
        u.m_faults.push_back(f);
        u.m_nHoldsMs = f.m_nDelayMs;
        u.m_strText = "the line answers twice, " + std::to_string(f.m_nDelayMs) + " ms apart";
        break;
    }
    case 5:
    case 6:
    {
        // Copies among frames that each come late, but within a frame's read time-out: an answer under way may have
        // a copy of an earlier one in its place, and the rest of it comes after.
        u.m_eKind = ELineRandomUpset::TwiceSlow;
        const CRelaySim::CFault late{
            Fault::LateAnswer, 0, Pick(10, 60),
            unsigned(PickMs(std::clamp<long long>(frameMs / 2, 100, 400), std::min<long long>(frameMs - 50, 700)))};
        // A copy comes while the answer it follows is still coming (of five frames at the least).
        const CRelaySim::CFault twice{Fault::Twice, 0, 1,
                                      unsigned(PickMs(300, std::clamp<long long>(4 * late.m_nDelayMs, 300, 1500)))};
        u.m_faults = {twice, late};
        // A proof may go while the rest of an answer is still coming: its answer follows that rest.
        u.m_nHoldsMs = twice.m_nDelayMs + 2 * 9 * (long long)late.m_nDelayMs;
        u.m_strText = "the line answers twice, " + std::to_string(twice.m_nDelayMs) + " ms apart, while frames come " +
                      std::to_string(late.m_nDelayMs) + " ms late: " + faultText(late);
        u.m_nCalls = Pick(2, 3);
        break;
    }
    case 7:
    {
        u.m_eKind = ELineRandomUpset::Dropped;
        const CRelaySim::CFault f{Fault::Silence, Pick(0, 6), Pick(1, 4)};
        u.m_faults.push_back(f);
        u.m_strText = "dropped frames: " + faultText(f);
        break;
    }
    case 8:
    {
        u.m_eKind = ELineRandomUpset::Garbled;
        static const std::pair<Fault, const char*> garbled[] = {
            {Fault::Garbage, "Garbage"}, {Fault::BadChecksum, "BadChecksum"}, {Fault::ShortFrame, "ShortFrame"}};
        const auto& [kind, name] = garbled[Pick(0, 2)];
        const CRelaySim::CFault f{kind, Pick(0, 6), Pick(1, 2)};
        u.m_faults.push_back(f);
        u.m_strText = std::string("garbled frames: ") + name + ", " + faultText(f);
        break;
    }
    case 9:
        u.m_eKind = ELineRandomUpset::Refusals;
        u.m_strText = "proof kinds refused now and then";
        break;
    case 10:
        u.m_eKind = ELineRandomUpset::KilledCaller;
        if (Chance(0.6))
            u.m_caller.m_nKillAfterFrames = Pick(1, 14);
        else
            u.m_caller.m_nKillAfterMs = Pick(0, 2500);
        u.m_nCalls = Chance(0.5) ? 0 : Pick(1, 2);
        break;
    case 11:
        u.m_eKind = ELineRandomUpset::KilledInStop;
        u.m_nCallers = Pick(30, 70);
        u.m_nHoldMs = unsigned(Pick(300, 3000));
        u.m_nHoldsMs = std::max<long long>(u.m_nHoldMs, LineRandomMs(kLineRandomCallersWithin));
        u.m_strText = "the relay stops for " + std::to_string(u.m_nHoldMs) + " ms, and " +
                      std::to_string(u.m_nCallers) + " callers are killed meanwhile";
        if (Chance(0.4))
        {
            // Some of its answers then come slowly (of some 6 frames each): the calls after go while the rest are
            // still on their way.
            const int lateMs = Pick(220, 400);
            const CRelaySim::CFault late{Fault::LateAnswer, Pick(0, 5 * u.m_nCallers),
                                         std::min(Pick(5, 20), 4000 / lateMs), unsigned(lateMs)};
            u.m_faults.push_back(late);
            u.m_nHoldsMs += late.m_nCount * lateMs;
            u.m_strText += "; then " + faultText(late) + " " + std::to_string(lateMs) + " ms late";
        }
        u.m_nCalls = Pick(2, 4);
        break;
    case 12:
    case 13:
    {
        // A caller under another clock, killed: on a line that answers twice (its file then says for how long copies
        // may come), or while the relay stops (its file then awaits what the relay holds).
        u.m_eKind = ELineRandomUpset::OtherClock;
        CLineRandomCaller& c = u.m_caller;
        c.m_eClock = ELineRandomClock(Pick(int(ELineRandomClock::Namespace), int(ELineRandomClock::Ahead)));
        static const long long offsets[] = {24 * 3600 * 1000LL, 3 * 3600 * 1000LL + 17 * 60 * 1000, -3600 * 1000LL};
        c.m_nOffsetMs = offsets[Pick(0, c.m_eClock == ELineRandomClock::Ahead ? 1 : 2)];
        if (Chance(0.5))
            c.m_nKillAfterFrames = Pick(1, 12);
        else
            c.m_nKillAfterMs = Pick(200, 3000);
        if (Chance(0.7))
        {
            const CRelaySim::CFault f{Fault::Twice, Pick(0, 2), 1, unsigned(Pick(300, 1500))};
            u.m_faults.push_back(f);
            u.m_nHoldsMs += f.m_nDelayMs;
            u.m_strText = "the line answers twice, " + std::to_string(f.m_nDelayMs) + " ms apart";
        }
        if (Chance(0.4))
        {
            const CRelaySim::CFault f{Fault::Stall, Pick(0, 4), 1, unsigned(Pick(300, 3000))};
            u.m_faults.push_back(f);
            u.m_nHoldsMs += f.m_nDelayMs;
            u.m_strText += std::string(u.m_strText.empty() ? "" : "; ") + "a stop at frame " +
                           std::to_string(f.m_nSkip) + " for " + std::to_string(f.m_nDelayMs) + " ms";
        }
        u.m_nCalls = Pick(1, 3);
        break;
    }
    case 14:
    case 15:
    {
        // A line proved after it was out of step starts to answer twice with the answer of the read that follows the
        // proof, later than the pause after it; the next read, of the same length, asked at once, is answered late
        // (the relay's next frame goes after the copies, and after the pause that follows them), or never answered
        // (the proof before it answered at once, the copies coming while it waits).
        u.m_eKind = what == 14 ? ELineRandomUpset::CopiesAfterProof : ELineRandomUpset::CopiesAfterProofUnanswered;
        u.m_bClearFirst = true;
        u.m_nCopyMs = unsigned(Pick(450, 600));
        const long long lateMs = 2LL * u.m_nCopyMs - 150;
        u.m_nLateMs = unsigned(PickMs(std::min(lateMs, frameMs - 250), std::min(lateMs + 300, frameMs - 250)));
        // The read never answered follows a proof answered at once: the copies come only while it waits.
        if (what == 15)
            u.m_nLateMs = 0;
        u.m_nHoldsMs = u.m_nCopyMs + u.m_nLateMs;
        u.m_strText = "the line's file is found damaged; the line answers twice, " + std::to_string(u.m_nCopyMs) +
                      " ms apart, from the answer of the read after the proof on, the relay's next frame " +
                      std::to_string(u.m_nLateMs) + " ms late; the next read " +
                      (what == 14 ? "is answered" : "is never answered");
        u.m_nCalls = Pick(0, 1);
        break;
    }
    case 16:
    {
        // The proof of a line out of step has its place taken at once by frames of an old answer that do not check, so
        // a second proof goes; the first one's own answer comes while the second is awaited, the second's after the
        // pause that follows it, and the read that goes then is answered later than a frame's read time-out.
        u.m_eKind = ELineRandomUpset::StaleAtProof;
        u.m_bClearFirst = true;
        u.m_anStaleMs[0] = unsigned(Pick(800, 1000));
        u.m_anStaleMs[1] = unsigned(Pick(600, 800));
        u.m_anStaleMs[2] = unsigned(PickMs(frameMs + 500, frameMs + 1000));
        u.m_nHoldsMs = (long long)u.m_anStaleMs[0] + u.m_anStaleMs[1] + u.m_anStaleMs[2];
        u.m_strText = "the line's file is found damaged; the proof's place is taken by an old answer, its own answer " +
                      std::to_string(u.m_anStaleMs[0]) + " ms late, the next proof's " +
                      std::to_string(u.m_anStaleMs[1]) + " ms late, the read's " + std::to_string(u.m_anStaleMs[2]) +
                      " ms late";
        u.m_nCalls = Pick(0, 1);
        break;
    }
    case 17:
    {
        // Copies among frames that each come late, on a line taken as in step: a copy comes some three frames' delays
        // after its frame, so that the copies of the identity's answer and of the versions' first frames land among
        // the versions' frames, and the last of those come one after the other, a delay apart.
        u.m_eKind = ELineRandomUpset::CopiesAmongLate;
        u.m_bClearFirst = true;
        const int lateMs = Pick(290, 320);
        const CRelaySim::CFault late{Fault::LateAnswer, 0, Pick(40, 60), unsigned(lateMs)};
        const CRelaySim::CFault twice{
            Fault::Twice, 0, 1,
            unsigned(std::min<long long>(3 * lateMs + Pick(-lateMs / 10, lateMs / 12), frameMs - lateMs))};
        u.m_faults = {twice, late};
        u.m_nHoldsMs = twice.m_nDelayMs + 2 * 9 * (long long)late.m_nDelayMs;
        u.m_strText = "the line's file is lost; the line answers twice, " + std::to_string(twice.m_nDelayMs) +
                      " ms apart, while frames come " + std::to_string(late.m_nDelayMs) +
                      " ms late: " + faultText(late);
        u.m_nCalls = Pick(0, 1);
        break;
    }
    case 18:
        // The stop and the late frames are made from the give-up time when the upset begins (LongStopThenSlow): it
        // sets none of its own.
        u.m_eKind = ELineRandomUpset::LongStopThenSlow;
        u.m_bClearFirst = true;
        u.m_nLateMs = unsigned(kLineRandomSlowFramesMs);
        u.m_nGiveUpFloorMs = CMessObj::kWriteAheadMs + 1000;
        u.m_strText = "a stop of nearly the give-up time at the next call, then every frame late for longer than it";
        u.m_nCalls = 0;
        break;
    case 19:
    {
        u.m_eKind = ELineRandomUpset::ProofRoundQueued;
        u.m_bClearFirst = true;
        u.m_nKind = answeredKind(1);
        stopThroughRound();
        u.m_strText = "a stop at the next call's first frame for " + std::to_string(u.m_faults[0].m_nDelayMs) +
                      " ms, through its round of retries, then every exchange's first frame " +
                      std::to_string(u.m_faults[1].m_nDelayMs) + " ms late";
        break;
    }
    case 20:
    {
        u.m_eKind = ELineRandomUpset::KilledBeforeAnswer;
        u.m_bClearFirst = true;
        u.m_nKind = answeredKind(kLineRandomKindCount - 1);
        // The caller's read is answered while the next read waits for its own, within its frame's read time-out; the
        // next read's own answer comes later than the pause after an exchange, which the wait for the first answer
        // lengthened.
        const CRelaySim::CFault stall{Fault::Stall, 0, 1, unsigned(PickMs(200, std::max(200LL, frameMs / 3)))};
        const CRelaySim::CFault late{Fault::LateAnswer, kLineRandomKinds[u.m_nKind].m_nUnits, 1,
                                     unsigned(PickMs(stall.m_nDelayMs + 250, frameMs - 60))};
        u.m_faults = {stall, late};
        u.m_nHoldsMs = stall.m_nDelayMs + late.m_nDelayMs;
        u.m_caller.m_nKillAfterFrames = 1;
        u.m_nGiveUpFloorMs = CMessObj::kWriteAheadMs + 1000;
        u.m_strText = "a stop at the next frame for " + std::to_string(stall.m_nDelayMs) + " ms, the answer after " +
                      std::to_string(late.m_nDelayMs) + " ms late";
        u.m_nCalls = Pick(0, 1);
        break;
    }
    case 21:
    {
        u.m_eKind = ELineRandomUpset::CopiesFromProof;
        u.m_bClearFirst = true;
        u.m_nCopyMs = unsigned(Pick(450, 600));
        u.m_nHoldsMs = u.m_nCopyMs;
        u.m_strText = "the line's file is found damaged; the line answers twice, " + std::to_string(u.m_nCopyMs) +
                      " ms apart, from the proof's answer on; the next read is never answered";
        u.m_nCalls = Pick(0, 1);
        break;
    }
    case 22:
    {
        // The callers are started some 150 ms apart, and the stop lasts until they have all gone. Its queue, of some
        // 6 frames an answer, then comes for longer than the give-up time: the relay holds the oldest reads longer.
        u.m_eKind = ELineRandomUpset::SlowQueueKilledCallers;
        u.m_bClearFirst = true;
        u.m_nCallers = Pick(18, 24);
        u.m_nHoldMs = unsigned(u.m_nCallers * 150 + Pick(300, 1000));
        u.m_nHoldsMs = u.m_nHoldMs;
        u.m_nLateMs = unsigned(kLineRandomSlowFramesMs);
        u.m_nGiveUpFloorMs = CMessObj::kWriteAheadMs + 1000;
        u.m_strText = "the relay stops for " + std::to_string(u.m_nHoldMs) + " ms while " +
                      std::to_string(u.m_nCallers) + " callers are killed one after another, then sends every frame " +
                      std::to_string(u.m_nLateMs) + " ms late while callers of the identity are killed";
        u.m_nCalls = Pick(1, 2);
        break;
    }
    case 29:
    case 30:
    case 33:
    {
        // As 20, the next read the identity's, the relay stopped at the caller's read until after the next read's
        // first proof went (30), or its read, which goes once what the caller's file says ahead of its frame is some
        // seconds old, though not as old as the give-up time (29). As 30, the caller's clock an hour behind, what its
        // file says the time of another clock (33): the relay goes on within the search of the next read's first
        // proof, which a watch of the line for a frame's read time-out may go before.
        const bool soon = what != 29;
        const bool behind = what == 33;
        u = DrawUpset(20);
        // The clock's read where the relay answers it, on a line whose file was lost: where nothing tells the kinds
        // apart, a proof goes with the clock first.
        u.m_nKind = answeredKind(0);
        u.m_bIdentityNext = true;
        u.m_nNextAfterMs = soon ? 0 : 2 * CMessObj::kWriteAheadMs + PickMs(300, 800);
        if (behind)
        {
            u.m_caller.m_eClock = Chance(0.5) ? ELineRandomClock::Namespace : ELineRandomClock::OtherOrigin;
            u.m_caller.m_nOffsetMs = -3600 * 1000LL;
        }
        const CRelaySim::CFault stall{Fault::Stall, 0, 1,
                                      unsigned(behind ? frameMs + PickMs(200, frameMs / 2)
                                               : soon
                                                   ? frameMs + CMessObj::kPauseAfterFailureMs + PickMs(200, frameMs / 2)
                                                   : u.m_nNextAfterMs + frameMs + PickMs(300, 600))};
        // Every frame after the caller's answer comes later than the pause after a proof and than the line's quiet
        // time, each within a frame's read time-out.
        const CRelaySim::CFault late{
            Fault::LateAnswer, kLineRandomKinds[u.m_nKind].m_nUnits, 9,
            unsigned(PickMs(std::max<long long>(CMessObj::kPauseSettleMs, m_timing.m_nQuietMs) + 200, frameMs - 60))};
        u.m_faults = {stall, late};
        u.m_nHoldsMs = stall.m_nDelayMs + 9LL * late.m_nDelayMs;
        u.m_strText = "a stop at the next frame for " + std::to_string(stall.m_nDelayMs) +
                      " ms, the frames after its answer " + std::to_string(late.m_nDelayMs) +
                      " ms late each, the identity read " +
                      (soon ? std::string("at once") : "after " + std::to_string(u.m_nNextAfterMs) + " ms") +
                      (behind ? "; the caller's clock an hour behind" : "");
        break;
    }
    case 28:
    {
        // As 20, the line's file found damaged once the caller was killed.
        u = DrawUpset(20);
        u.m_bFileDamaged = true;
        u.m_strText += "; the killed caller's line file is then found damaged";
        break;
    }
    case 34:
    {
        // As 22, every frame of the queue later than the pause after a read's answer, and the test's own calls read
        // all of it within the give-up time. Callers enough that the account holds some fifty reads, the first ones of
        // the kind the callers' proofs come to repeat among the oldest.
        u = DrawUpset(22);
        u.m_bReadThrough = true;
        u.m_nCallers = Pick(26, 30);
        u.m_nHoldMs = unsigned(u.m_nCallers * 150 + Pick(300, 1000));
        u.m_nLateMs = unsigned(std::max<long long>(CMessObj::kPauseSettleMs, m_timing.m_nQuietMs) + 100);
        const long long queueMs = LineRandomHeldFrames(u.m_nCallers) * (u.m_nLateMs + kLineRandomFrameSendMs);
        u.m_nHoldsMs = u.m_nHoldMs + queueMs;
        u.m_strText = "the relay stops for " + std::to_string(u.m_nHoldMs) + " ms while " +
                      std::to_string(u.m_nCallers) + " callers are killed one after another, then sends every frame " +
                      std::to_string(u.m_nLateMs) + " ms late while the identity is read until it is answered";
        break;
    }
    case 27:
    {
        // As 22, the test's own calls coming before the reads on file are given up: the first while the relay still
        // holds its queue for longer than a proof's search waits on silence, the others with room for a reply
        // between the time the frames are taken until and the give-up time.
        u = DrawUpset(22);
        u.m_bShortOfGiveUp = true;
        u.m_nHoldMs += unsigned(2 * frameMs);
        u.m_nHoldsMs = u.m_nHoldMs;
        u.m_nGiveUpFloorMs = CMessObj::kWriteAheadMs + 4000;
        u.m_strText +=
            "; the stop " + std::to_string(2 * frameMs) + " ms longer, each call before every read on file is given up";
        break;
    }
    case 26:
    {
        // The copy of the identity's answer comes after the pause that ends its read, while the clock read waits for
        // its first frame. The relay stops at the clock read until a third of a frame's read time-out into the proof
        // that follows the failed attempt (the copy, a frame's read time-out for the next frame and the pause after a
        // failure later); the answer after the clock's comes after the copies of that one and the pause after them.
        u.m_eKind = ELineRandomUpset::CopyBeforeHeldAnswer;
        u.m_bClearFirst = true;
        u.m_nCopyMs = unsigned(Pick(450, 550));
        u.m_nHoldMs =
            unsigned(u.m_nCopyMs - CMessObj::kPauseSettleMs + CMessObj::kPauseAfterFailureMs + 4 * frameMs / 3);
        u.m_nLateMs = unsigned(u.m_nCopyMs + Pick(400, 600));
        u.m_nHoldsMs = (long long)u.m_nHoldMs + u.m_nLateMs;
        u.m_strText = "the line's file is found damaged; the line answers twice, " + std::to_string(u.m_nCopyMs) +
                      " ms apart, from the identity's answer on, the relay stops for " + std::to_string(u.m_nHoldMs) +
                      " ms at the clock read after it, then sends the answer after the clock's " +
                      std::to_string(u.m_nLateMs) + " ms late";
        u.m_nCalls = 0;
        break;
    }
    case 23:
        // The stop is made from the give-up time when the upset begins (StopPastGiveUp), and outlasts it on purpose: it
        // sets no hold of its own.
        u.m_eKind = ELineRandomUpset::StopPastGiveUp;
        u.m_bClearFirst = true;
        u.m_strText = "the line's file is lost; a stop through a read's round of retries, the first of them answered "
                      "after the give-up time, just after the next read went";
        u.m_nCalls = Pick(0, 1);
        break;
    case 24:
    {
        // The next read's proofs, where the versions' answer fills the place of the first (the clock's, the kind a
        // line nothing is known of is proved with): the master trip outputs' at once, then one an attempt, each met by
        // a frame's read time-out of silence and the pause after a failure, until the clock's goes again with the
        // fourth attempt; the stop ends within the search for its answer. The answers held back after it each outlast
        // the pause after the exchange before them (of the proof; of the read, lengthened by its wait for the answer
        // it took); the frames lost are those of the three proofs between. The versions' answer comes once the next
        // read's first proof has reached the relay.
        u.m_eKind = ELineRandomUpset::KilledAheadOfProofs;
        u.m_bClearFirst = true;
        u.m_nHoldMs = unsigned(3 * frameMs + 3 * CMessObj::kPauseAfterFailureMs + frameMs / 2);
        u.m_anHeldMs[0] = unsigned(Pick(600, 900));
        u.m_anHeldMs[1] = u.m_anHeldMs[0] + unsigned(Pick(300, 600));
        const int before = kLineRandomPlainReads[kLineRandomVersions].m_nUnits + kLineRandomKinds[0].m_nUnits +
                           kLineRandomKinds[1].m_nUnits;
        const int lost = kLineRandomKinds[2].m_nUnits + kLineRandomKinds[3].m_nUnits + kLineRandomKinds[0].m_nUnits;
        u.m_faults.push_back({Fault::Silence, before, lost});
        u.m_faults.push_back({Fault::LateAnswer, 0, 1, unsigned(Pick(150, 300))});
        u.m_caller.m_call = LineRandomPlainRead(kLineRandomVersions);
        u.m_caller.m_nKillAfterFrames = 1;
        u.m_nHoldsMs = (long long)u.m_nHoldMs + u.m_anHeldMs[0] + u.m_anHeldMs[1] + u.m_faults.back().m_nDelayMs;
        u.m_nGiveUpFloorMs = CMessObj::kWriteAheadMs + 1000;
        u.m_strText = "the line's file is lost; a caller of the versions is killed as its read went; the relay stops " +
                      std::to_string(u.m_nHoldMs) + " ms at the next read of the clock, answers the next of the " +
                      "master trip outputs " + std::to_string(u.m_anHeldMs[0]) + " ms late, loses the " +
                      std::to_string(lost) + " frames after it, and answers the read after them " +
                      std::to_string(u.m_anHeldMs[1]) + " ms late";
        u.m_nCalls = Pick(0, 1);
        break;
    }
    case 25:
    {
        // The line is proved with the kind the relay answered lately, whose copy then waits on the line, and the read
        // of that kind goes after the pause that follows; its own answer (the relay's third read of the kind) comes
        // later than the copy of the proof's answer and the pause after that copy.
        u.m_eKind = ELineRandomUpset::CopiesWaitAtProof;
        u.m_bClearFirst = true;
        u.m_nKind = answeredKind(kLineRandomKindCount - 1);
        u.m_nCopyMs = unsigned(Pick(450, 600));
        const long long lateMs = 2LL * u.m_nCopyMs - 150;
        u.m_nLateMs = unsigned(PickMs(std::min(lateMs, frameMs - 250), std::min(lateMs + 300, frameMs - 250)));
        u.m_faults.push_back({Fault::Twice, 0, 1, u.m_nCopyMs});
        u.m_nHoldsMs = u.m_nCopyMs + u.m_nLateMs;
        u.m_strText = "the line's file is lost; the line answers twice, " + std::to_string(u.m_nCopyMs) +
                      " ms apart, from the answer of a read of the " + kLineRandomKinds[u.m_nKind].m_pszName +
                      " on; the next read of it goes once the copy waits, and is answered " +
                      std::to_string(u.m_nLateMs) + " ms late";
        u.m_nCalls = Pick(0, 1);
        break;
    }
    case 31:
    {
        // As ProofRoundQueued, of the clock, after a read of it that the relay answers: a refusal frame stands in the
        // place of the first read of the round while the others, and the proofs behind them, are still owed, and the
        // relay answers each of those later than the pause after a proof.
        u.m_eKind = ELineRandomUpset::ProofRoundFirstRefused;
        u.m_bClearFirst = true;
        u.m_nKind = 0;
        stopThroughRound();
        u.m_strText = "the clock is read; then a stop at the next call's first frame for " +
                      std::to_string(u.m_faults[0].m_nDelayMs) +
                      " ms, through its round of retries, the first of them refused by a refusal frame, every "
                      "exchange's first frame " +
                      std::to_string(u.m_faults[1].m_nDelayMs) + " ms late";
        break;
    }
    case 32:
    {
        // The copies come within a frame's read time-out, and on the line the test's turn has, later than the pause
        // after a proof; the relay's answer after the proof's comes after the copy and the pause that follows it.
        u.m_eKind = ELineRandomUpset::ClockStatusThenCopiedRefusal;
        u.m_bClearFirst = true;
        u.m_nCopyMs = unsigned(PickMs(std::min(300LL, frameMs - 60), frameMs - 20));
        u.m_nLateMs = 2 * u.m_nCopyMs + 300;
        u.m_nHoldsMs = (long long)u.m_nCopyMs + u.m_nLateMs;
        u.m_strText = "the relay's status, at the head of its clock answer, reads as the NAK character";
        u.m_nCalls = Pick(0, 1);
        break;
    }
    }
    return u;
}

// The line's file, cut short while no link has it open: a damaged file, whatever it held, leaves what was on the
// line unknown.
void CLineRandomSequence::DamageLineFile()
{
    const std::string path = LineStatePath(m_hPort);
    std::string text;
    if (path.empty() || CStateFile::Read(path, text) != CStateFile::kOk || text.empty())
        Fail("there is no line's file to find damaged");
    else if (CStateFile::Write(path, text.substr(0, text.size() / 2)) != CStateFile::kOk)
        Fail("the line's file could not be written");
}

void CLineRandomSequence::LineFileAnew(bool distrusted)
{
    if (!m_relay->m_sim.WaitUntilServed(unsigned(m_nGiveUpMs)))
    {
        Note("the relay did not finish within the give-up time: the line's file stays");
        return;
    }
    // Nothing the relay sent is on its way any more: a line taken as in step with nothing owed is right.
    m_link.reset();
    if (distrusted)
    {
        if (!StoreLineState(m_hPort, CLineState()))
            Fail("the line's file could not be written");
        DamageLineFile();
    }
    else if (const std::string path = LineStatePath(m_hPort); !path.empty())
        std::remove(path.c_str());
    NewLink();
}

// One upset of the relay or its line, and the calls made under it.
void CLineRandomSequence::Upset(const CLineRandomUpset& upset)
{
    CRelaySim& sim = m_relay->m_sim;
    const auto clear = [&]
    {
        sim.ClearFaults();
        m_relay->Disarm();
        m_nTwiceMs = 0;
        m_relay->Refuse(m_nRefused, m_eHow);
    };
    const auto begin = [&]
    {
        for (const CRelaySim::CFault& f : upset.m_faults)
        {
            sim.AddFault(f);
            // A line that answers twice goes on at the delay it began with.
            if (f.m_eKind == Fault::Twice && m_nTwiceMs == 0)
                m_nTwiceMs = f.m_nDelayMs;
        }
    };
    if (upset.m_bClearFirst)
    {
        clear();
        Note("faults cleared");
    }
    switch (upset.m_eKind)
    {
    case ELineRandomUpset::CopiesAfterProof:
    case ELineRandomUpset::CopiesAfterProofUnanswered:
    case ELineRandomUpset::StaleAtProof:
    case ELineRandomUpset::CopiesFromProof:
    case ELineRandomUpset::CopyBeforeHeldAnswer:
        LineFileAnew(true);
        break;
    case ELineRandomUpset::CopiesAmongLate:
    case ELineRandomUpset::StopPastGiveUp:
    case ELineRandomUpset::CopiesWaitAtProof:
    case ELineRandomUpset::KilledAheadOfProofs:
        LineFileAnew(false);
        break;
    case ELineRandomUpset::KilledBeforeAnswer:
        // The identity read long after: on a line nothing is known of, no kind answered or tried lately.
        if (upset.m_bIdentityNext)
            LineFileAnew(false);
        break;
    default:
        break;
    }
    if (!upset.m_strText.empty())
        Note(upset.m_strText);
    // The round whose first read is refused begins its faults after the clock's first read.
    if (upset.m_eKind != ELineRandomUpset::ProofRoundFirstRefused)
        begin();
    const bool toggling = upset.m_eKind == ELineRandomUpset::Refusals;
    if (upset.m_eKind == ELineRandomUpset::KilledCaller || upset.m_eKind == ELineRandomUpset::OtherClock)
    {
        CLineRandomCaller caller = upset.m_caller;
        caller.m_call = DrawCall(false);
        RunCaller(caller, true);
    }
    else if (upset.m_eKind == ELineRandomUpset::KilledInStop)
        KilledInStop(upset);
    else if (upset.m_eKind == ELineRandomUpset::LongStopThenSlow)
        LongStopThenSlow(upset);
    else if (upset.m_eKind == ELineRandomUpset::SlowQueueKilledCallers)
        SlowQueueKilledCallers(upset);
    else if (upset.m_eKind == ELineRandomUpset::StopPastGiveUp)
        StopPastGiveUp();
    else if (upset.m_eKind == ELineRandomUpset::ProofRoundQueued ||
             upset.m_eKind == ELineRandomUpset::ProofRoundFirstRefused)
    {
        const bool firstRefused = upset.m_eKind == ELineRandomUpset::ProofRoundFirstRefused;
        if (firstRefused)
        {
            // A refusal frame names no read: it is the refused read's only where the link awaits nothing the relay
            // will never send, no kind refused by silence and nothing lost, spoiled or taken by a killed caller within
            // the give-up time. Else the round goes unrefused.
            SetRefusals(m_nStayRefused, m_eStayHow);
            const LineClock::time_point since = LineClock::now() - Ms(m_nGiveUpMs + m_timing.MarginMs());
            bool settled = (m_nStayRefused == 0 || m_eStayHow == CRelaySim::ERefusal::Nak) && sim.LastFault() < since &&
                           m_lastKilled < since && m_relay->LastArmed() < since && m_lastUnanswered < since;
            for (const CLineRandomRead& kind : kLineRandomKinds)
                settled = settled && sim.LastLoss(kind.m_command) < since;
            Call(ProofReadCall(upset.m_nKind));
            begin();
            if (settled)
                sim.AddFault({Fault::RefuseClockNak, 0, 1});
            else
                Note("  the line may await what the relay never sends: no refusal");
        }
        // The round of the proof kind's read, all through the stop; then reads as long as its answer (with the first
        // refused, reads of the kind itself) until two of them have their own.
        Call(ProofReadCall(upset.m_nKind));
        const int plainOf = upset.m_nKind == 1 ? kLineRandomPlainOfTrip : kLineRandomPlainOfClock;
        for (int i = 0, ok = 0; i < 10 && ok < 2 && LineClock::now() - m_start < kLineRandomUpsetsWithin; ++i)
            ok += Call(firstRefused ? ProofReadCall(upset.m_nKind) : LineRandomPlainRead(plainOf)) == 0;
    }
    else if (upset.m_eKind == ELineRandomUpset::KilledBeforeAnswer)
    {
        CLineRandomCaller caller = upset.m_caller;
        caller.m_call = ProofReadCall(upset.m_nKind);
        RunCaller(caller, true);
        if (upset.m_bFileDamaged)
        {
            // What the caller left on file is lost to the next one, though its answer is on its way.
            m_link.reset();
            DamageLineFile();
            NewLink();
        }
        // The next read goes a moment later, so that the caller's read is told from it by when it came.
        std::this_thread::sleep_for(Ms(std::max(60LL, upset.m_nNextAfterMs)));
        // Long after, the identity: the first frame of the caller's answer would fill it.
        Call(upset.m_bIdentityNext ? LineRandomPlainRead(kLineRandomIdentity) : ProofReadCall(upset.m_nKind));
    }
    else if (upset.m_eKind == ELineRandomUpset::CopiesAfterProof ||
             upset.m_eKind == ELineRandomUpset::CopiesAfterProofUnanswered)
    {
        // The read after the proof, and the next one at once: as long as the proof's answer (the clock's).
        m_relay->TwiceAfterProof(upset.m_nCopyMs, upset.m_nLateMs);
        m_nTwiceMs = upset.m_nCopyMs;
        Call(LineRandomPlainRead(kLineRandomPlainOfClock));
        CLineRandomCall next = LineRandomPlainRead(kLineRandomPlainOfClock);
        if (upset.m_eKind == ELineRandomUpset::CopiesAfterProofUnanswered)
            next.m_eKind = ELineRandomCall::UnknownRead;
        Call(next);
    }
    else if (upset.m_eKind == ELineRandomUpset::CopiesFromProof)
    {
        m_relay->TwiceFromProof(upset.m_nCopyMs);
        m_nTwiceMs = upset.m_nCopyMs;
        CLineRandomCall next = LineRandomPlainRead(kLineRandomPlainOfClock);
        next.m_eKind = ELineRandomCall::UnknownRead;
        Call(next);
    }
    else if (upset.m_eKind == ELineRandomUpset::StaleAtProof)
    {
        // A read as long as the answer of the second proof (on a line nothing is known of: the master trip outputs').
        m_relay->StaleAtProof(upset.m_anStaleMs[0], upset.m_anStaleMs[1], upset.m_anStaleMs[2]);
        Call(LineRandomPlainRead(kLineRandomPlainOfTrip));
    }
    else if (upset.m_eKind == ELineRandomUpset::CopiesAmongLate)
    {
        Call(LineRandomPlainRead(kLineRandomIdentity));
        Call(LineRandomPlainRead(kLineRandomVersions));
    }
    else if (upset.m_eKind == ELineRandomUpset::ClockStatusThenCopiedRefusal)
    {
        // Its clock answer's head is no refusal: the relay answers the clock as ever.
        m_relay->SetClockStatus(kLineRandomRefusalLead);
        Call(ProofReadCall(0));
        Call(ProofReadCall(0));
        m_relay->SetClockStatus(0);
        // A line nothing is known of is proved with the clock first: its refusal frame, and the copy of that, are all
        // that comes before the next proof's answer. The seventh frame the relay sends, after the refusal frame and
        // the proof's answer, is the first of its answer to the read after the proof: it goes late.
        LineFileAnew(true);
        SetRefusals(m_nStayRefused | 1u, CRelaySim::ERefusal::Nak);
        sim.AddFault({Fault::Twice, 0, 1, upset.m_nCopyMs});
        sim.AddFault({Fault::LateAnswer, 1 + kLineRandomKinds[1].m_nUnits, 1, upset.m_nLateMs});
        m_nTwiceMs = upset.m_nCopyMs;
        Note("the line's file is found damaged; the clock refused by a refusal frame; the line answers twice, " +
             std::to_string(upset.m_nCopyMs) + " ms apart; the seventh frame " + std::to_string(upset.m_nLateMs) +
             " ms late");
        Call(ProofReadCall(1));
        Call(ProofReadCall(1));
        SetRefusals(m_nStayRefused, m_eStayHow);
    }
    else if (upset.m_eKind == ELineRandomUpset::CopyBeforeHeldAnswer)
    {
        // On a line nothing is known of, the clock proves it: it is the kind the relay answered lately after that.
        const CLineRandomCall identity = LineRandomPlainRead(kLineRandomIdentity);
        Call(identity);
        sim.AddFault({Fault::Twice, 0, 1, upset.m_nCopyMs});
        m_nTwiceMs = upset.m_nCopyMs;
        Call(identity);
        sim.AddFault({Fault::Stall, 0, 1, upset.m_nHoldMs});
        sim.AddFault({Fault::LateAnswer, kLineRandomKinds[0].m_nUnits, 1, upset.m_nLateMs});
        Call(ProofReadCall(0));
    }
    else if (upset.m_eKind == ELineRandomUpset::CopiesWaitAtProof)
    {
        // The first read goes on a line taken as in step; the next one once the first one's copy has come, so that the
        // link finds bytes nobody asked for and proves the line (with the kind only that read's answer made known)
        // before it goes. The relay's reads of the kind: the first read, the proof, then the next read, held back.
        m_relay->HoldRead(upset.m_nKind, 3, upset.m_nLateMs);
        Call(ProofReadCall(upset.m_nKind));
        std::this_thread::sleep_for(Ms(upset.m_nCopyMs + 100));
        Call(ProofReadCall(upset.m_nKind));
    }
    else if (upset.m_eKind == ELineRandomUpset::KilledAheadOfProofs)
    {
        // The clock's reads (kind 0), and those of the master trip outputs (kind 1), the next read's kind.
        m_relay->HoldRead(0, 1, upset.m_nHoldMs);
        m_relay->HoldRead(1, 1, upset.m_anHeldMs[0]);
        m_relay->HoldRead(1, 2, upset.m_anHeldMs[1]);
        RunCaller(upset.m_caller, true);
        Call(ProofReadCall(1));
    }
    for (int i = 0; i < upset.m_nCalls; ++i)
    {
        if (LineClock::now() - m_start >= kLineRandomUpsetsWithin)
        {
            Note("no time for more calls under it");
            break;
        }
        if (upset.m_eKind == ELineRandomUpset::TwiceSlow && i > 0)
        {
            // Now and then: a call on a quiet line, which proves it, and once the doubt after a proof is over the
            // next call goes in step into the copies and late frames.
            clear();
            Note("the line is quiet for a call");
            Call(DrawCall(false));
            std::this_thread::sleep_for(Ms(m_timing.m_nFrameMs));
            begin();
            Note("the line answers twice again, frames late again");
        }
        if (toggling || Chance(0.1))
        {
            const unsigned kinds = m_nStayRefused | unsigned(Pick(0, int(kAllLineRandomKinds)));
            const auto how = Chance(0.5) ? CRelaySim::ERefusal::Nak : CRelaySim::ERefusal::Drop;
            SetRefusals(kinds, how);
            Note("refused now: " + LineRandomKindNames(kinds) +
                 (how == CRelaySim::ERefusal::Nak ? " by a refusal frame" : " by silence"));
        }
        if (Chance(0.2))
            NewLink();
        Call(DrawCall(false));
    }
}

bool CLineRandomSequence::Run()
{
    m_watch.m_nSeed = m_nSeed;
    m_eFamily = Chance(0.5) ? ELinkFamily::Kzr : ELinkFamily::Vyr;
    // The test's short time-outs (a read's constant and 10 ms a byte), or the real ones of a line at 9600 or 19200
    // baud (LinkTimeouts: 100 ms a byte).
    // A sequence whose first upset comes in turn has the line it needs (9600 baud's, or the test's short time-outs),
    // and a relay that refuses no proof kind for good, so that its proofs go as on a line nothing is known of.
    const CLineRandomTurn inTurn = m_nSeed >= 1 && m_nSeed <= kLineRandomTurnSeeds
                                       ? kLineRandomTurns[(m_nSeed - 1) % std::size(kLineRandomTurns)]
                                       : CLineRandomTurn{-1, 0};
    const int turn = inTurn.m_nUpset;
    const bool realTimeouts = (Chance(0.25) && turn < 0) || (turn >= 0 && inTurn.m_nReadMs == 0);
    const unsigned readMs = realTimeouts ? LinkTimeoutConstantMs(Chance(0.5) || turn >= 0 ? 9600 : 19200)
                            : turn >= 0  ? inTurn.m_nReadMs
                                         : unsigned(Pick(100, 300));
    m_nStayRefused = Chance(0.5) ? 0u : unsigned(Pick(1, int(kAllLineRandomKinds) - 1));
    if (turn >= 0)
        m_nStayRefused = 0;
    m_eStayHow = Chance(0.5) ? CRelaySim::ERefusal::Nak : CRelaySim::ERefusal::Drop;

    m_relay = std::make_unique<CLineRandomRelay>(m_eFamily);
    std::string error;
    if (!m_relay->m_sim.Start(&error))
    {
        Fail("the relay could not start: " + error);
        return false;
    }
    ForgetLineOf(m_relay->m_sim.SlavePath());
    m_hPort = OpenTestPort(m_relay->m_sim.SlavePath(), readMs);
    if (m_hPort == kInvalidPortHandle)
    {
        Fail("the line could not be opened");
        return false;
    }
    if (realTimeouts)
        PortSetTimeouts(m_hPort, LinkTimeouts(readMs));
    m_timing.m_nFrameMs = CMessObj::FrameTimeout(m_hPort).count();
    m_timing.m_nQuietMs = CMessObj::QuietTime(m_hPort);

    // The upsets, drawn first: the give-up time is longer than the relay holds a request under any of them, and
    // than a copy's time may make the link wait, by a margin.
    // A sequence whose first upset comes in turn has that one alone, so that its process soon goes on to the next.
    std::vector<CLineRandomUpset> upsets(size_t(Pick(1, 3)));
    if (turn >= 0)
        upsets.resize(1);
    for (CLineRandomUpset& upset : upsets)
        upset = DrawUpset(&upset == &upsets.front() ? turn : -1);
    long long holdsMs = 0;
    long long floorMs = 4000;
    for (const CLineRandomUpset& upset : upsets)
    {
        holdsMs = std::max(holdsMs, upset.m_nHoldsMs);
        floorMs = std::max(floorMs, upset.m_nGiveUpFloorMs);
    }
    LineRandomSetGiveUp<CLineState>(std::max({floorMs, m_timing.CopyMs() + 2000, holdsMs + m_timing.MarginMs()}), 0);
    m_nGiveUpMs = LineRandomGiveUp<CLineState>(0);
    m_relay->m_sim.SetGiveUpTime(Ms(m_nGiveUpMs));
    Note(std::string(m_eFamily == ELinkFamily::Kzr ? "KZR" : "VYR") + " relay, read time-out " +
         std::to_string(m_timing.m_nFrameMs) + " ms a frame" + (realTimeouts ? " (a real line's)" : "") +
         ", give-up time " + std::to_string(m_nGiveUpMs) +
         " ms, refused for good: " + LineRandomKindNames(m_nStayRefused) +
         (m_nStayRefused == 0                      ? ""
          : m_eStayHow == CRelaySim::ERefusal::Nak ? " by a refusal frame"
                                                   : " by silence"));

    m_trace = std::make_unique<CLineRandomTrace>(m_start, &m_frames, 0);
    NewLink();
    SetRefusals(m_nStayRefused, m_eStayHow);

    Call(DrawCall(false));
    for (const CLineRandomUpset& upset : upsets)
        if (LineClock::now() - m_start < kLineRandomUpsetsWithin)
            Upset(upset);
        else
            Note("no time for: " + (upset.m_strText.empty() ? std::string("a killed caller") : upset.m_strText));

    // The upsets are over: the relay answers what it still owes at once, keeps refusing what it refuses for good,
    // and is given the time to send all it still sends.
    CRelaySim& sim = m_relay->m_sim;
    sim.ClearFaults();
    m_relay->Disarm();
    sim.Resume();
    m_nTwiceMs = 0;
    SetRefusals(m_nStayRefused, m_eStayHow);
    if (!sim.WaitUntilServed(unsigned(m_nGiveUpMs)))
        Note("the relay did not finish within the give-up time");
    Note("the upsets are over");
    if (Chance(0.5))
        NewLink();
    for (int i = 0; i < 4; ++i)
    {
        // Before the first call, and before the second (a file a caller under another clock left is read by the first
        // as written then).
        if (i < 2)
            WaitForTheGiveUp();
        const CLineRandomCall call = DrawCall(true);
        const int code = Call(call);
        if (code != 0 && i > 0)
            Fail(LineRandomDescribe(call) + " failed (" + std::to_string(code) + ") on call " + std::to_string(i + 1) +
                 " after the last upset, on a relay that answers it");
    }

    // The writes the relay took: each one sent whole, never a mixture.
    for (const Bytes& taken : m_relay->WritesTaken())
        if (std::find(m_writesSent.begin(), m_writesSent.end(), taken) == m_writesSent.end())
            Fail("the relay took a write nobody sent: " + LineRandomHex(taken));

    m_link.reset();
    if (m_bFaulty)
    {
        std::ostringstream report;
        report << "seed " << m_nSeed << " (replay: QUOREL_LINE_SEED=" << m_nSeed << ")\n"
               << m_steps.str() << "The link's frames (the latest):\n";
        for (const std::string& line : m_frames)
            report << line << '\n';
        const std::string log = m_relay->m_sim.LogText();
        report << "The relay's log (the latest frames):\n";
        size_t from = 0;
        for (int lines = 0, at = int(log.size()) - 1; at > 0; --at)
            if (log[size_t(at)] == '\n' && ++lines > 400)
            {
                from = size_t(at) + 1;
                break;
            }
        report << log.substr(from);
        m_strReport = report.str();
    }
    PortClose(m_hPort);
    m_relay->m_sim.Stop();
    return !m_bFaulty;
}

unsigned long long LineRandomEnv(const char* name, unsigned long long fallback)
{
    const char* text = std::getenv(name);
    return text && *text ? std::strtoull(text, nullptr, 10) : fallback;
}

// What a run of sequences found.
struct CLineRandomTally
{
    unsigned long long m_nSequences = 0;
    long long m_nCalls = 0;
    long long m_nFailedCalls = 0;
    long long m_nOwedCalls = 0;
    long long m_nCopiesTaken = 0;
    long long m_nLongestMs = 0;
    long long m_nGiveUpMinMs = 0;
    long long m_nGiveUpMaxMs = 0;
    std::vector<std::string> m_failing; // "FAILING SEED <n>: <the first fault>"
    std::string m_strReports;

    void Add(const CLineRandomTally& other)
    {
        m_nSequences += other.m_nSequences;
        m_nCalls += other.m_nCalls;
        m_nFailedCalls += other.m_nFailedCalls;
        m_nOwedCalls += other.m_nOwedCalls;
        m_nCopiesTaken += other.m_nCopiesTaken;
        m_nLongestMs = std::max(m_nLongestMs, other.m_nLongestMs);
        if (other.m_nGiveUpMinMs > 0)
            m_nGiveUpMinMs = m_nGiveUpMinMs > 0 ? std::min(m_nGiveUpMinMs, other.m_nGiveUpMinMs) : other.m_nGiveUpMinMs;
        m_nGiveUpMaxMs = std::max(m_nGiveUpMaxMs, other.m_nGiveUpMaxMs);
        m_failing.insert(m_failing.end(), other.m_failing.begin(), other.m_failing.end());
        m_strReports += other.m_strReports;
    }
};

// Runs the sequences of seeds first, first + stride, ... until the budget is spent (one at least) or count ran, under
// a watch that stops the process when a call never ends.
CLineRandomTally LineRandomRunSeeds(uint64_t first, uint64_t stride, std::chrono::seconds budget,
                                    unsigned long long count, bool printSteps)
{
    // The callers in time namespaces of their own are the orphans of a child that ended: this process takes them in,
    // to kill them and wait for them.
    ::prctl(PR_SET_CHILD_SUBREAPER, 1);
    CLineRandomWatch watch;
    std::thread watchdog(
        [&watch]
        {
            while (!watch.m_bDone)
            {
                std::this_thread::sleep_for(Ms(200));
                const long long began = watch.m_nCallStartMs;
                if (began >= 0 && LineRandomNowMs() - began > watch.m_nCallLimitMs)
                {
                    std::lock_guard lock(watch.m_mutex);
                    std::cerr << "A call of seed " << watch.m_nSeed << " has run for " << watch.m_nCallLimitMs
                              << " ms; the sequence so far:\n"
                              << watch.m_strSoFar << "FAILING SEED " << watch.m_nSeed << ": a call never ended\n";
                    std::abort();
                }
            }
        });
    CLineRandomTally tally;
    const auto start = LineClock::now();
    for (uint64_t seed = first;
         tally.m_nSequences < count && (tally.m_nSequences == 0 || LineClock::now() - start < budget); seed += stride)
    {
        const auto began = LineClock::now();
        CLineRandomSequence sequence(seed, watch);
        const bool ok = sequence.Run();
        CLineRandomTally one;
        one.m_nSequences = 1;
        one.m_nCalls = sequence.Calls();
        one.m_nFailedCalls = sequence.FailedCalls();
        one.m_nOwedCalls = sequence.OwedCalls();
        one.m_nCopiesTaken = sequence.CopiesTaken();
        one.m_nLongestMs = LineRandomMs(LineClock::now() - began);
        one.m_nGiveUpMinMs = one.m_nGiveUpMaxMs = sequence.GiveUpMs();
        if (printSteps && ok)
            std::cout << sequence.Steps();
        if (!ok)
        {
            one.m_failing.push_back("FAILING SEED " + std::to_string(seed) + ": " + sequence.FirstFault());
            one.m_strReports = sequence.Report() + "\n";
        }
        tally.Add(one);
    }
    watch.m_bDone = true;
    watchdog.join();
    return tally;
}

// A run in processes of their own, side by side, each with its own runtime folder (so that their links do not wait
// for one another's lock) and every processes-th seed: each leaves its tally in a file for the test.
CLineRandomTally LineRandomRunInProcesses(int processes, uint64_t first, std::chrono::seconds budget,
                                          unsigned long long count)
{
    CLineRandomTally total;
    std::vector<std::pair<pid_t, std::string>> workers;
    std::fflush(nullptr);
    for (int i = 0; i < processes; ++i)
    {
        const std::string folder = OwnRuntimeFolder() + "/sequences-" + std::to_string(i);
        const std::string tallyFile = folder + ".tally";
        ::mkdir(folder.c_str(), 0700);
        const pid_t worker = ::fork();
        if (worker < 0)
        {
            ADD_FAILURE() << "fork failed";
            break;
        }
        if (worker == 0)
        {
            ::setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
            const CLineRandomTally tally = LineRandomRunSeeds(first + uint64_t(i), uint64_t(processes), budget,
                                                              (count + processes - 1 - i) / processes, false);
            std::FILE* out = std::fopen(tallyFile.c_str(), "w");
            if (!out)
                ::_exit(2);
            std::fprintf(out, "%llu %lld %lld %lld %lld %lld %lld %lld\n", tally.m_nSequences, tally.m_nCalls,
                         tally.m_nFailedCalls, tally.m_nOwedCalls, tally.m_nCopiesTaken, tally.m_nLongestMs,
                         tally.m_nGiveUpMinMs, tally.m_nGiveUpMaxMs);
            for (const std::string& line : tally.m_failing)
                std::fprintf(out, "%s\n", line.c_str());
            std::fprintf(out, "REPORTS\n%s", tally.m_strReports.c_str());
            std::fclose(out);
            std::fflush(nullptr);
            ::_exit(0);
        }
        workers.emplace_back(worker, tallyFile);
    }
    for (const auto& [worker, tallyFile] : workers)
    {
        int status = 0;
        ::waitpid(worker, &status, 0);
        std::FILE* in = std::fopen(tallyFile.c_str(), "r");
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || !in)
        {
            ADD_FAILURE() << "a process of sequences ended without its tally (status " << status << ")";
            total.m_failing.push_back("FAILING SEED ?: a process of sequences ended without its tally");
            if (in)
                std::fclose(in);
            continue;
        }
        std::string text;
        char buf[4096];
        for (size_t n; (n = std::fread(buf, 1, sizeof buf, in)) > 0;)
            text.append(buf, n);
        std::fclose(in);
        std::istringstream lines(text);
        CLineRandomTally tally;
        lines >> tally.m_nSequences >> tally.m_nCalls >> tally.m_nFailedCalls >> tally.m_nOwedCalls >>
            tally.m_nCopiesTaken >> tally.m_nLongestMs >> tally.m_nGiveUpMinMs >> tally.m_nGiveUpMaxMs;
        std::string line;
        std::getline(lines, line);
        while (std::getline(lines, line) && line != "REPORTS")
            tally.m_failing.push_back(line);
        if (const size_t reports = text.find("\nREPORTS\n"); reports != std::string::npos)
            tally.m_strReports = text.substr(reports + 9);
        total.Add(tally);
    }
    return total;
}

// Every answer a transaction takes is the answer to that very request, whatever the relay and the line do; every call
// ends within the bound of the line's time-outs; a call fails only when something the relay or the line did within
// the give-up time allows it; and once they stop, a relay that answers at least one proof kind gets every read it
// answers by the second call.
TEST(LineRandomTest, EveryTakenAnswerIsTheRequestsOwnAndAnAnsweringRelayIsReadByTheSecondCall)
{
    UsePrivateLockFolder();
    const char* one = std::getenv("QUOREL_LINE_SEED");
    const bool single = one && *one;
    const uint64_t first = single ? LineRandomEnv("QUOREL_LINE_SEED", 1) : LineRandomEnv("QUOREL_LINE_FIRST_SEED", 1);
    const auto budget = std::chrono::seconds(single ? 0 : LineRandomEnv("QUOREL_LINE_SECONDS", 40));
    const unsigned long long count = single ? 1 : LineRandomEnv("QUOREL_LINE_SEQUENCES", 1000000);
    const int processes = single ? 1
                                 : int(std::clamp<unsigned long long>(
                                       LineRandomEnv("QUOREL_LINE_PROCESSES", std::size(kLineRandomTurns)), 1, 64));

    const CLineRandomTally tally = processes == 1 ? LineRandomRunSeeds(first, 1, budget, count, single)
                                                  : LineRandomRunInProcesses(processes, first, budget, count);
    for (const std::string& line : tally.m_failing)
        std::cout << line << std::endl;
    if (!tally.m_failing.empty())
        ADD_FAILURE() << tally.m_strReports;
    std::cout << "LineRandomTest: " << tally.m_nSequences << " sequences (seeds from " << first << ", in " << processes
              << (processes == 1 ? " process" : " processes") << "), " << tally.m_nCalls << " transactions ("
              << tally.m_nFailedCalls << " failed, " << tally.m_nOwedCalls << " owed success, " << tally.m_nCopiesTaken
              << " took a late copy of an earlier answer), " << tally.m_failing.size()
              << " sequences found faults; give-up times " << tally.m_nGiveUpMinMs << "-" << tally.m_nGiveUpMaxMs
              << " ms, longest sequence " << tally.m_nLongestMs << " ms" << std::endl;
}
} // namespace
