// Randomized, seeded runs of the link against a model relay whose every answer names the request it answers.
//
// Each sequence draws, from its seed, a relay (either family, a read time-out of 100-300 ms, proof kinds it refuses
// for good) and a run of upsets: late answers, stops that resume at once or frame by frame, a line that answers
// twice, dropped and garbled frames, proof kinds refused now and then, and callers killed between any two frames.
// The oracle: a transaction that succeeds got the answer to that very request (always), and once the upsets are
// over a relay that answers at least one proof kind gets every read it answers from the second call on. Every call
// ends within a bound. The one answer taken that is not the request's own and is not counted as a fault is what the
// protocol cannot tell apart (see README): a copy of an earlier answer, brought by a line that answers twice later
// than a frame's read time-out, taken by a request that waited for an answer coming later still. Those are counted
// apart.
//
// QUOREL_LINE_SEED=<n> runs one sequence and prints it; QUOREL_LINE_SECONDS (default 40) and QUOREL_LINE_SEQUENCES
// bound a run, QUOREL_LINE_FIRST_SEED (default 1) is where it starts, QUOREL_LINE_PROCESSES (default 4) how many
// processes run sequences side by side. scripts/line-soak.sh runs it for hours.
#include "protocol/link/FrameCodec.h"
#include "protocol/link/LineState.h"
#include "protocol/link/MessObj.h"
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

#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
using Bytes = CRelaySim::Bytes;
using Fault = CRelaySim::EFault;
using LineClock = std::chrono::steady_clock;

// The reads the link may prove the line with, each answered with its echo and a block sum; their lengths differ.
struct CLineRandomKind
{
    CRelayCommand m_command;
    int m_nUnits;
    const char* m_pszName;
};
constexpr CLineRandomKind kLineRandomKinds[] = {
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

// Every call ends within this at the sequence's time-outs.
constexpr auto kLineRandomCallBound = std::chrono::seconds(60);
// A call that runs this long is taken as hung: the run is stopped with what it knows.
constexpr auto kLineRandomHangLimit = std::chrono::seconds(180);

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
    const CLineRandomKind& k = kLineRandomKinds[kind];
    return CRelaySim::BuildReply(
        k.m_command,
        {uint8_t(0xC0 | kind), uint8_t(serial >> 24), uint8_t(serial >> 16), uint8_t(serial >> 8), uint8_t(serial)},
        true, k.m_nUnits);
}

long long LineRandomSerial(const Bytes& reply)
{
    return (long long)reply[4] << 24 | reply[5] << 16 | reply[6] << 8 | reply[7];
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
    return "bytes the relay never sent as one answer";
}

// What a caller in a process of its own leaves for the test to check after it ended or died: what it found wrong,
// a write it saw succeed, and the proof kind's answer a read of it took (checked against the relay's record).
struct CLineRandomShared
{
    std::atomic<bool> m_bWrong;
    char m_szWrong[2048];
    uint8_t m_abTaken[64]; // what the call took, and when it began
    size_t m_nTakenBytes;
    LineClock::time_point m_callBegin;
    std::atomic<int> m_nWriteTaken; // 1 + the tag of the write
    std::atomic<bool> m_bProofTaken;
    int m_nProofKind;
    long long m_nProofSerial;
    LineClock::time_point m_proofBegin;
    LineClock::time_point m_proofEnd;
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
            const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(LineClock::now() - m_start).count();
            char head[32];
            std::snprintf(head, sizeof head, "%7.3f %s ", double(ms) / 1000,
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
                              [kind](CRelaySim& sim, const CRelaySim::CExchange& x)
                              { return LineRandomProofReply(kind, sim.CommandsTaken(x.m_command)); },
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
    // The refusals in force: ClearFaults ends them, so they are set again after it.
    void Refuse(unsigned kinds, CRelaySim::ERefusal how)
    {
        std::vector<CRelayCommand> commands;
        for (int kind = 0; kind < kLineRandomKindCount; ++kind)
            if (kinds & (1u << kind))
                commands.push_back(kLineRandomKinds[kind].m_command);
        m_sim.RefuseReads(std::move(commands), how);
    }

    CRelaySim m_sim;

private:
    mutable std::mutex m_mutex;
    std::vector<Bytes> m_writesTaken;
};

enum class ELineRandomCall
{
    AddressRead,
    ProofRead,
    Write,
};

struct CLineRandomCall
{
    ELineRandomCall m_eKind = ELineRandomCall::AddressRead;
    int m_nProofKind = -1;
    uint32_t m_nTag = 0; // the address read or the write's units
};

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
    }
    return buf;
}

// A proof kind's read took the relay's answer to its read #serial of that kind: right when that read came on the
// line while the call ran (so it was this call's own), else what was wrong.
std::string LineRandomCheckProof(const CRelaySim& sim, int kind, long long serial, LineClock::time_point begin,
                                 LineClock::time_point end)
{
    const CLineRandomKind& k = kLineRandomKinds[kind];
    const std::string taken = std::string("a read of the ") + k.m_pszName +
                              " succeeded with the answer to the relay's read #" + std::to_string(serial) + " of it";
    const auto arrived = sim.CommandArrived(k.m_command, serial);
    if (arrived == LineClock::time_point{})
        return taken + ", which the relay never got";
    const auto ms = [](LineClock::duration d)
    { return std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(d).count()); };
    if (arrived < begin)
        return taken + ", which came on the line " + ms(begin - arrived) + " ms before the call began";
    if (arrived > end)
        return taken + ", which came on the line " + ms(arrived - end) + " ms after the call ended";
    return {};
}

// A reply taken is, unit by unit, a run of the frames the relay sent since the call began: its own, or copies.
bool LineRandomRunOfFrames(const CRelaySim& sim, const Bytes& reply, LineClock::time_point begin, bool copies)
{
    Bytes units;
    for (const Bytes& frame : sim.FramesSentSince(begin, copies))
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

// A reply taken came only as copies while the call ran: the relay sent it before.
bool LineRandomTookCopies(const CRelaySim& sim, const Bytes& reply, LineClock::time_point begin)
{
    return LineRandomRunOfFrames(sim, reply, begin, true) && !LineRandomRunOfFrames(sim, reply, begin, false);
}

// Runs one call on a link and checks what it took: wrong is set when a call that succeeded did not get the answer
// to its own request. A proof kind's read is checked against the relay when sim is given; without it (in a caller
// of its own) what it took is left in shared for the test.
int LineRandomRun(CMessObj& link, const CLineRandomCall& call, const CRelaySim* sim, std::string& wrong, Bytes& taken)
{
    switch (call.m_eKind)
    {
    case ELineRandomCall::AddressRead:
    {
        const Bytes unit = LineRandomAddressUnit(call.m_nTag);
        Bytes reply(kLineRandomAddressReplyBytes);
        const int code = link.ReadAtAddress(kLineRandomAddressRead, unit, reply, false, false);
        taken = reply;
        if (code == 0 && reply != LineRandomAddressReply(unit))
            wrong = LineRandomDescribe(call) + " succeeded with " + LineRandomHex(reply) + ": " +
                    LineRandomWhatReplyIs(reply);
        return code;
    }
    case ELineRandomCall::ProofRead:
    {
        const int kind = call.m_nProofKind;
        Bytes reply(size_t(kLineRandomKinds[kind].m_nUnits * kUnitSize));
        const auto begin = LineClock::now();
        const int code = link.ReadTransaction(kLineRandomKinds[kind].m_command, reply, true, true);
        const auto end = LineClock::now();
        taken = reply;
        if (code != 0)
            return code;
        const long long serial = LineRandomSerial(reply);
        if (reply[3] != (0xC0 | kind))
            wrong = LineRandomDescribe(call) + " succeeded with " + LineRandomHex(reply) + ": " +
                    LineRandomWhatReplyIs(reply);
        else if (sim)
            wrong = LineRandomCheckProof(*sim, kind, serial, begin, end);
        else
        {
            CLineRandomShared& shared = LineRandomShared();
            shared.m_nProofKind = kind;
            shared.m_nProofSerial = serial;
            shared.m_proofBegin = begin;
            shared.m_proofEnd = end;
            shared.m_bProofTaken = true;
        }
        return code;
    }
    case ELineRandomCall::Write:
    {
        Bytes units = LineRandomWriteUnits(call.m_nTag);
        return link.WriteTransaction(kLineRandomWrite, units, false, true);
    }
    }
    return -1;
}

// The watch over every call: a call that never ends stops the run with the sequence it belongs to.
struct CLineRandomWatch
{
    std::atomic<long long> m_nCallStartMs{-1};
    std::atomic<uint64_t> m_nSeed{0};
    std::atomic<bool> m_bDone{false};
    std::mutex m_mutex;
    std::string m_strSoFar;
};

long long LineRandomNowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(LineClock::now().time_since_epoch()).count();
}

// One sequence of relay behaviour, drawn from its seed.
class CLineRandomSequence
{
public:
    // deadline: until when the sequence may wait for the link to give up reads it lost (see Run).
    CLineRandomSequence(uint64_t seed, CLineRandomWatch& watch, LineClock::time_point deadline)
        : m_nSeed(seed), m_rng(seed), m_watch(watch), m_deadline(deadline)
    {
    }

    // Runs the sequence; false with the report when the oracle found a fault.
    bool Run();
    const std::string& Report() const { return m_strReport; }
    const std::string& FirstFault() const { return m_strFirstFault; }
    int Calls() const { return m_nCalls; }
    int CopiesTaken() const { return m_nCopiesTaken; }
    int FailedCalls() const { return m_nFailedCalls; }
    std::string Steps() const { return m_steps.str(); }

private:
    int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_rng); }
    bool Chance(double p) { return std::bernoulli_distribution(p)(m_rng); }
    void Note(const std::string& text);
    void Fail(const std::string& text);
    CLineRandomCall DrawCall(bool answeredOnly);
    // Runs a call on the test's link; returns its result.
    int Call(const CLineRandomCall& call);
    void KilledCaller();
    void Upset();
    void SetRefusals(unsigned kinds, CRelaySim::ERefusal how);
    void NewLink();
    // A wrong answer taken: a fault, unless it is what the protocol cannot tell apart (counted apart then).
    void Wrong(const std::string& text, const Bytes& taken, LineClock::time_point begin);

    uint64_t m_nSeed;
    std::mt19937_64 m_rng;
    CLineRandomWatch& m_watch;
    LineClock::time_point m_deadline;
    LineClock::time_point m_start = LineClock::now();
    // When an answer of each proof kind may have been lost with a killed caller, which read it and died.
    LineClock::time_point m_akilledLoss[kLineRandomKindCount] = {};
    std::unique_ptr<CLineRandomRelay> m_relay;
    int m_hPort = kInvalidPortHandle;
    ELinkFamily m_eFamily = ELinkFamily::Kzr;
    unsigned m_nReadMs = 200;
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
    int m_nCopiesTaken = 0;
    // The line answers twice, this long after each frame (0: it does not).
    unsigned m_nTwiceMs = 0;
    bool m_bFaulty = false;
};

void CLineRandomSequence::Note(const std::string& text)
{
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(LineClock::now() - m_start).count();
    char head[24];
    std::snprintf(head, sizeof head, "%7.3f ", double(ms) / 1000);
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

void CLineRandomSequence::Wrong(const std::string& text, const Bytes& taken, LineClock::time_point begin)
{
    if (m_nTwiceMs > CMessObj::FrameTimeout(m_hPort).count() && LineRandomTookCopies(m_relay->m_sim, taken, begin))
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
    if (candidates == 0)
        return call;
    call.m_eKind = ELineRandomCall::ProofRead;
    do
        call.m_nProofKind = Pick(0, kLineRandomKindCount - 1);
    while (!(candidates & (1u << call.m_nProofKind)));
    return call;
}

int CLineRandomSequence::Call(const CLineRandomCall& call)
{
    if (call.m_eKind == ELineRandomCall::Write)
        m_writesSent.push_back(LineRandomWriteUnits(call.m_nTag));
    const auto begin = LineClock::now();
    m_watch.m_nCallStartMs = LineRandomNowMs();
    std::string wrong;
    Bytes taken;
    const int code = LineRandomRun(*m_link, call, &m_relay->m_sim, wrong, taken);
    m_watch.m_nCallStartMs = -1;
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(LineClock::now() - begin);
    ++m_nCalls;
    if (code != 0)
        ++m_nFailedCalls;
    Note(LineRandomDescribe(call) + ": " + (code == 0 ? "ok" : "failed " + std::to_string(code)) + " in " +
         std::to_string(took.count()) + " ms");
    if (!wrong.empty())
        Wrong(wrong, taken, begin);
    if (code == 0 && call.m_eKind == ELineRandomCall::Write && !m_relay->Took(LineRandomWriteUnits(call.m_nTag)))
        Fail(LineRandomDescribe(call) + " succeeded, but the relay never took its units");
    if (took > kLineRandomCallBound)
        Fail(LineRandomDescribe(call) + " took " + std::to_string(took.count()) + " ms");
    return code;
}

// A caller in a process of its own on the same line, killed after a number of frames or a while: the next call
// starts from the line's state on file.
void CLineRandomSequence::KilledCaller()
{
    const CLineRandomCall call = DrawCall(false);
    const bool byFrames = Chance(0.6);
    const int frames = Pick(1, 14);
    const int delayMs = Pick(0, 2500);
    Note("a caller's " + LineRandomDescribe(call) + " killed " +
         (byFrames ? "after " + std::to_string(frames) + " frames" : "after " + std::to_string(delayMs) + " ms"));
    if (call.m_eKind == ELineRandomCall::Write)
        m_writesSent.push_back(LineRandomWriteUnits(call.m_nTag));
    CLineRandomShared& shared = LineRandomShared();
    shared.m_bWrong = false;
    shared.m_nTakenBytes = 0;
    shared.m_nWriteTaken = 0;
    shared.m_bProofTaken = false;
    shared.m_nFramesTaken = 0;
    m_link.reset();
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child < 0)
    {
        Fail("fork failed");
        return;
    }
    if (child == 0)
    {
        // The caller: its own link over the line the test opened, with nothing of the test's state but the file.
        ::alarm(90);
        CLineRandomTrace trace(m_start, nullptr, byFrames ? frames : 0, &shared.m_nFramesTaken);
        CMessObj link(m_eFamily);
        link.SetCommPortHandle(m_hPort);
        link.SetUnitAddress(1);
        link.SetFrameTrace(&trace);
        std::string wrong;
        Bytes taken;
        shared.m_callBegin = LineClock::now();
        const int code = LineRandomRun(link, call, nullptr, wrong, taken);
        shared.m_nTakenBytes = std::min(taken.size(), sizeof shared.m_abTaken);
        std::copy_n(taken.begin(), shared.m_nTakenBytes, shared.m_abTaken);
        if (!wrong.empty())
        {
            std::snprintf(shared.m_szWrong, sizeof shared.m_szWrong, "%s", wrong.c_str());
            shared.m_bWrong = true;
        }
        if (code == 0 && call.m_eKind == ELineRandomCall::Write)
            shared.m_nWriteTaken = int(call.m_nTag) + 1;
        ::_exit(code == 0 ? 0 : 1);
    }
    m_watch.m_nCallStartMs = LineRandomNowMs();
    const LineClock::time_point began = LineClock::now();
    if (!byFrames)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
        ::kill(child, SIGKILL);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    m_watch.m_nCallStartMs = -1;
    ++m_nCalls;
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
    {
        // What it took off the line and had not kept on file yet is lost to the next caller: its own answers, and
        // any answer the relay had sent before it began that it read, of a kind answered within the minute.
        const LineClock::time_point since =
            shared.m_nFramesTaken > 0 ? LineClock::now() - std::chrono::milliseconds(CLineState::kMinuteMs) : began;
        Note("  the caller was killed, after it took " + std::to_string(shared.m_nFramesTaken) +
             " frames off the line");
        for (int kind = 0; kind < kLineRandomKindCount; ++kind)
            if (m_relay->m_sim.LastAnswered(kLineRandomKinds[kind].m_command) >= since)
                m_akilledLoss[kind] = LineClock::now();
    }
    else if (WIFSIGNALED(status))
        Fail("the caller never ended (signal " + std::to_string(WTERMSIG(status)) + ")");
    else
        Note(std::string("  the caller ended first: ") + (WEXITSTATUS(status) == 0 ? "ok" : "failed"));
    const Bytes taken(shared.m_abTaken, shared.m_abTaken + shared.m_nTakenBytes);
    if (shared.m_bWrong)
        Wrong(std::string("a killed caller's ") + shared.m_szWrong, taken, shared.m_callBegin);
    if (shared.m_nWriteTaken == int(call.m_nTag) + 1 && !m_relay->Took(LineRandomWriteUnits(call.m_nTag)))
        Fail("a caller's " + LineRandomDescribe(call) + " succeeded, but the relay never took its units");
    if (shared.m_bProofTaken)
        if (const std::string wrong = LineRandomCheckProof(m_relay->m_sim, shared.m_nProofKind, shared.m_nProofSerial,
                                                           shared.m_proofBegin, shared.m_proofEnd);
            !wrong.empty())
            Wrong("a killed caller's " + wrong, taken, shared.m_callBegin);
    NewLink();
}

// One upset of the relay or its line, and the calls made under it.
void CLineRandomSequence::Upset()
{
    CRelaySim& sim = m_relay->m_sim;
    if (Chance(0.5))
    {
        sim.ClearFaults();
        m_nTwiceMs = 0;
        m_relay->Refuse(m_nRefused, m_eHow);
        Note("faults cleared");
    }
    bool toggling = false;
    int calls = Pick(1, 2);
    switch (Pick(0, 7))
    {
    case 0:
    {
        const CRelaySim::CFault f{Fault::LateAnswer, Pick(0, 6), Pick(1, 3),
                                  unsigned(Pick(0, int(2 * m_nReadMs) + 300))};
        sim.AddFault(f);
        Note("late answers: skip " + std::to_string(f.m_nSkip) + ", " + std::to_string(f.m_nCount) + " frames " +
             std::to_string(f.m_nDelayMs) + " ms late");
        break;
    }
    case 1:
    case 2:
    {
        // A stop long enough for calls to queue behind it, often right after a garbled answer has made the link
        // prove the line; then everything at once, or frame by frame 250 ms apart while calls go on.
        const bool garbled = Chance(0.5);
        if (garbled)
            sim.AddFault({Fault::Garbage, 0, 1});
        const CRelaySim::CFault stall{Fault::Stall, Pick(0, 8), 1, unsigned(Pick(300, 8000))};
        sim.AddFault(stall);
        const bool paced = Chance(0.5);
        if (paced)
            sim.AddFault({Fault::LateAnswer, 0, 80, 250});
        Note(std::string(garbled ? "a garbled answer, then " : "") + "a stop at frame " +
             std::to_string(stall.m_nSkip) + " for " + std::to_string(stall.m_nDelayMs) + " ms" +
             (paced ? ", every frame then 250 ms late" : ""));
        calls = Pick(2, 4);
        break;
    }
    case 3:
    {
        const unsigned ms = unsigned(Pick(300, 1500));
        sim.AddFault({Fault::Twice, Pick(0, 4), 1, ms});
        m_nTwiceMs = ms;
        Note("the line answers twice, " + std::to_string(ms) + " ms apart");
        break;
    }
    case 4:
    {
        const CRelaySim::CFault f{Fault::Silence, Pick(0, 6), Pick(1, 4)};
        sim.AddFault(f);
        Note("dropped frames: skip " + std::to_string(f.m_nSkip) + ", " + std::to_string(f.m_nCount) + " frames");
        break;
    }
    case 5:
    {
        static const std::pair<Fault, const char*> garbled[] = {
            {Fault::Garbage, "Garbage"}, {Fault::BadChecksum, "BadChecksum"}, {Fault::ShortFrame, "ShortFrame"}};
        const auto& [kind, name] = garbled[Pick(0, 2)];
        const CRelaySim::CFault f{kind, Pick(0, 6), Pick(1, 2)};
        sim.AddFault(f);
        Note(std::string("garbled frames: ") + name + ", skip " + std::to_string(f.m_nSkip) + ", " +
             std::to_string(f.m_nCount) + " frames");
        break;
    }
    case 6:
        toggling = true;
        Note("proof kinds refused now and then");
        break;
    case 7:
        KilledCaller();
        if (Chance(0.5))
            return;
        break;
    }
    for (int i = 0; i < calls; ++i)
    {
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
    m_nReadMs = unsigned(Pick(100, 300));
    m_nStayRefused = Chance(0.5) ? 0u : unsigned(Pick(1, int(kAllLineRandomKinds)));
    m_eStayHow = Chance(0.5) ? CRelaySim::ERefusal::Nak : CRelaySim::ERefusal::Drop;
    Note(std::string(m_eFamily == ELinkFamily::Kzr ? "KZR" : "VYR") + " relay, read time-out " +
         std::to_string(m_nReadMs) + " ms, refused for good: " + LineRandomKindNames(m_nStayRefused) +
         (m_nStayRefused == 0                      ? ""
          : m_eStayHow == CRelaySim::ERefusal::Nak ? " by a refusal frame"
                                                   : " by silence"));

    m_relay = std::make_unique<CLineRandomRelay>(m_eFamily);
    std::string error;
    if (!m_relay->m_sim.Start(&error))
    {
        Fail("the relay could not start: " + error);
        return false;
    }
    ForgetLineOf(m_relay->m_sim.SlavePath());
    m_hPort = OpenTestPort(m_relay->m_sim.SlavePath(), m_nReadMs);
    if (m_hPort == kInvalidPortHandle)
    {
        Fail("the line could not be opened");
        return false;
    }
    m_trace = std::make_unique<CLineRandomTrace>(m_start, &m_frames, 0);
    NewLink();
    SetRefusals(m_nStayRefused, m_eStayHow);

    Call(DrawCall(false));
    const int upsets = Pick(1, 3);
    for (int i = 0; i < upsets; ++i)
        Upset();

    // The upsets are over: the relay answers what it still owes at once, keeps refusing what it refuses for good,
    // and is given the time to send all it still sends.
    m_relay->m_sim.ClearFaults();
    m_nTwiceMs = 0;
    SetRefusals(m_nStayRefused, m_eStayHow);
    if (!m_relay->m_sim.WaitUntilServed(60000))
        Note("the relay did not finish within 60 s");
    Note("the upsets are over");
    if (Chance(0.5))
        NewLink();
    bool liveness = m_nStayRefused != kAllLineRandomKinds;
    // A read whose answer was lost (dropped or spoiled by the relay, or taken off the line by a caller that was
    // killed) cannot be told from one a stopped relay still holds: the link awaits it for a minute after it was asked
    // for, and an answer of its kind is taken for that read's, not a later one's. A kind the relay refused is used
    // after the others for a minute. When an answer of every kind the relay answers was lost or refused within the last
    // minute, the calls are owed after a quiet minute, when the link has given up everything sent before: the sequence
    // waits for it when its run has the time, else it does not ask them.
    LineClock::time_point lostAt = LineClock::time_point::max();
    for (int kind = 0; kind < kLineRandomKindCount; ++kind)
        if (!(m_nStayRefused & (1u << kind)))
        {
            const CRelayCommand& command = kLineRandomKinds[kind].m_command;
            lostAt = std::min(lostAt, std::max({m_relay->m_sim.LastLoss(command), m_relay->m_sim.LastRefusal(command),
                                                m_akilledLoss[kind]}));
        }
    const auto minute = std::chrono::milliseconds(CLineState::kMinuteMs + 500);
    if (liveness && LineClock::now() - lostAt < minute)
    {
        if (LineClock::now() + minute <= m_deadline)
        {
            Note("an answer of every kind the relay answers was lost or refused lately: a quiet minute");
            std::this_thread::sleep_for(minute);
        }
        else
        {
            Note("an answer of every kind the relay answers was lost or refused lately: no time for a quiet minute, so "
                 "no call is owed");
            liveness = false;
        }
    }
    for (int i = 0; i < 4; ++i)
    {
        const CLineRandomCall call = DrawCall(true);
        const int code = Call(call);
        if (code != 0 && i > 0 && liveness)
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
    long long m_nCopiesTaken = 0;
    std::vector<std::string> m_failing; // "FAILING SEED <n>: <the first fault>"
    std::string m_strReports;
};

// Runs the sequences of seeds first, first + stride, ... until the budget is spent (one at least) or count ran, under
// a watch that stops the process when a call never ends.
CLineRandomTally LineRandomRunSeeds(uint64_t first, uint64_t stride, std::chrono::seconds budget,
                                    unsigned long long count, bool printSteps)
{
    CLineRandomWatch watch;
    std::thread watchdog(
        [&watch]
        {
            while (!watch.m_bDone)
            {
                std::this_thread::sleep_for(std::chrono::milliseconds(200));
                const long long began = watch.m_nCallStartMs;
                if (began >= 0 && LineRandomNowMs() - began > kLineRandomHangLimit.count() * 1000)
                {
                    std::lock_guard lock(watch.m_mutex);
                    std::cerr << "A call of seed " << watch.m_nSeed << " has run for " << kLineRandomHangLimit.count()
                              << " s; the sequence so far:\n"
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
        // A single sequence replayed waits as long as it needs; a run of them only within its budget.
        CLineRandomSequence sequence(seed, watch, count == 1 ? LineClock::time_point::max() : start + budget);
        const bool ok = sequence.Run();
        ++tally.m_nSequences;
        tally.m_nCalls += sequence.Calls();
        tally.m_nFailedCalls += sequence.FailedCalls();
        tally.m_nCopiesTaken += sequence.CopiesTaken();
        if (printSteps && ok)
            std::cout << sequence.Steps();
        if (!ok)
        {
            tally.m_failing.push_back("FAILING SEED " + std::to_string(seed) + ": " + sequence.FirstFault());
            tally.m_strReports += sequence.Report() + "\n";
        }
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
            std::fprintf(out, "%llu %lld %lld %lld\n", tally.m_nSequences, tally.m_nCalls, tally.m_nFailedCalls,
                         tally.m_nCopiesTaken);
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
        lines >> tally.m_nSequences >> tally.m_nCalls >> tally.m_nFailedCalls >> tally.m_nCopiesTaken;
        std::string line;
        std::getline(lines, line);
        while (std::getline(lines, line) && line != "REPORTS")
            total.m_failing.push_back(line);
        if (const size_t reports = text.find("\nREPORTS\n"); reports != std::string::npos)
            total.m_strReports += text.substr(reports + 9);
        total.m_nSequences += tally.m_nSequences;
        total.m_nCalls += tally.m_nCalls;
        total.m_nFailedCalls += tally.m_nFailedCalls;
        total.m_nCopiesTaken += tally.m_nCopiesTaken;
    }
    return total;
}

// Every answer a transaction takes is the answer to that very request, whatever the relay and the line do; once
// they stop doing it, a relay that answers at least one proof kind gets every read it answers by the second call.
TEST(LineRandomTest, EveryTakenAnswerIsTheRequestsOwnAndAnAnsweringRelayIsReadByTheSecondCall)
{
    UsePrivateLockFolder();
    const char* one = std::getenv("QUOREL_LINE_SEED");
    const bool single = one && *one;
    const uint64_t first = single ? LineRandomEnv("QUOREL_LINE_SEED", 1) : LineRandomEnv("QUOREL_LINE_FIRST_SEED", 1);
    const auto budget = std::chrono::seconds(single ? 0 : LineRandomEnv("QUOREL_LINE_SECONDS", 40));
    const unsigned long long count = single ? 1 : LineRandomEnv("QUOREL_LINE_SEQUENCES", 1000000);
    const int processes =
        single ? 1 : int(std::clamp<unsigned long long>(LineRandomEnv("QUOREL_LINE_PROCESSES", 4), 1, 64));

    const CLineRandomTally tally = processes == 1 ? LineRandomRunSeeds(first, 1, budget, count, single)
                                                  : LineRandomRunInProcesses(processes, first, budget, count);
    for (const std::string& line : tally.m_failing)
        std::cout << line << std::endl;
    if (!tally.m_failing.empty())
        ADD_FAILURE() << tally.m_strReports;
    std::cout << "LineRandomTest: " << tally.m_nSequences << " sequences (seeds from " << first << ", in " << processes
              << (processes == 1 ? " process" : " processes") << "), " << tally.m_nCalls << " transactions ("
              << tally.m_nFailedCalls << " failed, " << tally.m_nCopiesTaken
              << " took a late copy of an earlier answer), " << tally.m_failing.size() << " sequences found faults"
              << std::endl;
}
} // namespace
