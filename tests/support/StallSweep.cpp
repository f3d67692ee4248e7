#include "StallSweep.h"

#include "protocol/link/FrameCodec.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <set>

std::vector<size_t> StallPoints(const std::vector<CRelaySim::CLoggedFrame>& log, EStallPoints points)
{
    if (points == EStallPoints::EveryFrame)
    {
        std::vector<size_t> every(log.size());
        for (size_t i = 0; i < every.size(); ++i)
            every[i] = i;
        return every;
    }
    std::vector<size_t> byKind[4]; // command, ACK, host unit, relay unit
    for (size_t i = 0; i < log.size(); ++i)
    {
        const CRelaySim::Bytes& f = log[i].m_bytes;
        if (f.size() != size_t(kFrameSize))
            continue;
        uint8_t unit[kUnitSize];
        const bool isAck = DecodeDataFrame(f.data(), unit) == kDecodeOk && IsAckUnit(unit);
        const int kind = log[i].m_bFromHost ? (f[1] == '1' ? 0 : 2) : (isAck ? 1 : 3);
        byKind[kind].push_back(i);
    }
    std::set<size_t> chosen;
    for (const std::vector<size_t>& positions : byKind)
        if (!positions.empty())
            chosen.insert({positions.front(), positions[positions.size() / 2], positions.back()});
    return {chosen.begin(), chosen.end()};
}

namespace
{
// The index of each logged frame within its exchange, counted from the exchange's command frame (0).
std::vector<size_t> IndexesInExchange(const std::vector<CRelaySim::CLoggedFrame>& log)
{
    std::vector<size_t> indexes(log.size());
    size_t index = 0;
    for (size_t i = 0; i < log.size(); ++i)
    {
        const CRelaySim::Bytes& f = log[i].m_bytes;
        if (log[i].m_bFromHost && f.size() > 1 && f[1] == '1')
            index = 0;
        indexes[i] = index++;
    }
    return indexes;
}

// The user's pause before a transfer that starts the sweep or is stalled: longer than the watch that follows a line
// proved after it was out of step (a frame's read time-out), so that each such run starts on the
// same line as the clean one and its frames, which the stall points count, are the clean run's.
constexpr std::chrono::seconds kPauseBeforeRun{10};

// How long the relay may take, after its stall has ended, to serve what came meanwhile: a loaded machine's pace.
constexpr unsigned kServeMs = 10000;

// Waits until the relay has served or dropped what the host sent so far: a run's requests still in the relay (those
// of a stall, a retry it answers after the host gave up) must not be served after the relay is reset for the next run,
// nor change what the relay is read to hold. A relay that does not get there fails the case.
void WaitForRelay(CRelaySim& sim, unsigned stallMs)
{
    EXPECT_TRUE(sim.WaitUntilServed(stallMs + kServeMs)) << "the relay still holds requests of the run before";
}

enum class EStallEvery
{
    Once,
    EveryExchange,
};

void Sweep(CRelaySim& sim, CFakeTimeService& time, const CStallSweepCase& c, unsigned stallMs, EStallPoints which,
           EStallEvery every, const std::vector<size_t>* events = nullptr)
{
    SCOPED_TRACE(c.m_strName);
    time.SetLineWatch(60);
    sim.ClearFaults();
    WaitForRelay(sim, stallMs);
    c.m_reset();
    const std::string before = c.m_relayHolds ? c.m_relayHolds() : std::string();
    sim.ClearLog();
    time.Skip(kPauseBeforeRun);
    const CSweepRun clean = c.m_run();
    ASSERT_TRUE(clean.m_bOk) << "the transfer fails on a quiet line";
    WaitForRelay(sim, stallMs);
    const std::string after = c.m_relayHolds ? c.m_relayHolds() : std::string();
    std::vector<size_t> points = StallPoints(sim.Log(), which);
    ASSERT_FALSE(points.empty());
    if (every == EStallEvery::EveryExchange)
    {
        // The same events, as indexes within their exchanges: each stalls every exchange that reaches it.
        const std::vector<size_t> indexes = IndexesInExchange(sim.Log());
        std::set<size_t> inExchange;
        for (size_t point : points)
            inExchange.insert(indexes[point]);
        points.assign(inExchange.begin(), inExchange.end());
        if (events)
            points = *events;
    }
    // A table of cases sweeps on after a failed one: only this case's own failures end its sweep.
    const ::testing::TestResult& result = *::testing::UnitTest::GetInstance()->current_test_info()->result();
    auto failures = [&result]
    {
        int n = 0;
        for (int i = 0; i < result.total_part_count(); ++i)
            n += result.GetTestPartResult(i).failed() ? 1 : 0;
        return n;
    };
    const int failuresBefore = failures();
    for (size_t point : points)
    {
        SCOPED_TRACE((every == EStallEvery::Once ? "stall at frame " : "stall at event of every exchange ") +
                     std::to_string(point));
        c.m_reset();
        sim.ClearLog();
        const int stalls = sim.Stalls();
        if (every == EStallEvery::Once)
            sim.AddFault({CRelaySim::EFault::Stall, int(point), 1, stallMs});
        else
            sim.AddFault({CRelaySim::EFault::Stall, int(point), 1 << 20, stallMs, true});
        time.Skip(kPauseBeforeRun);
        const CSweepRun stalled = c.m_run();
        if (every == EStallEvery::Once)
        {
            EXPECT_EQ(sim.Stalls(), stalls + 1) << "the relay did not stall";
        }
        else
        {
            EXPECT_GT(sim.Stalls(), stalls) << "the relay did not stall";
        }
        // The relay runs again, as when a stopped relay was resumed: the stall it may still be in ends, and it serves
        // what came meanwhile (its late answers may still be on their way; the next transfer must cope with them).
        // What it holds is read once it has.
        sim.ClearFaults();
        WaitForRelay(sim, stallMs);
        if (stalled.m_bOk)
        {
            EXPECT_EQ(stalled.m_strData, clean.m_strData) << "other data reported as read";
        }
        if (c.m_relayHolds)
        {
            const std::string holds = c.m_relayHolds();
            if (stalled.m_bOk)
            {
                EXPECT_EQ(holds, after) << "a download reported as done left the relay without its data";
            }
            else if (c.m_relayMayHold)
            {
                const std::vector<std::string> may = c.m_relayMayHold(stalled);
                EXPECT_NE(std::find(may.begin(), may.end(), holds), may.end())
                    << "a write that failed left its data half written, or one that said it was done did not";
            }
            else
            {
                EXPECT_TRUE(holds == before || holds == after) << "a mixture of old and new data in the relay";
            }
        }
        c.m_reset();
        const CSweepRun next = c.m_run();
        EXPECT_TRUE(next.m_bOk) << "the transfer after the stall";
        EXPECT_EQ(next.m_strData, clean.m_strData);
        WaitForRelay(sim, stallMs);
        if (c.m_relayHolds)
        {
            EXPECT_EQ(c.m_relayHolds(), after);
        }
        if (failures() != failuresBefore)
        {
            ADD_FAILURE() << "Frames on the line:\n" << sim.LogText();
            return;
        }
    }
}
} // namespace

void SweepStalls(CRelaySim& sim, CFakeTimeService& time, const CStallSweepCase& c, unsigned stallMs, EStallPoints which)
{
    Sweep(sim, time, c, stallMs, which, EStallEvery::Once);
}

void SweepStallsInEveryExchange(CRelaySim& sim, CFakeTimeService& time, const CStallSweepCase& c, unsigned stallMs,
                                EStallPoints which)
{
    Sweep(sim, time, c, stallMs, which, EStallEvery::EveryExchange);
}

void SweepStallsAtEvents(CRelaySim& sim, CFakeTimeService& time, const CStallSweepCase& c, unsigned stallMs,
                         const std::vector<size_t>& events)
{
    Sweep(sim, time, c, stallMs, EStallPoints::EveryFrame, EStallEvery::EveryExchange, &events);
}
