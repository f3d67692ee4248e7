#pragma once

#include "tests/support/FakeTimeService.h"
#include "tools/relaysim/RelaySim.h"

#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

// What one run of a transfer gave: whether it reported success, and the data it read as text (empty for a
// download).
struct CSweepRun
{
    bool m_bOk = false;
    std::string m_strData;
};

// A transfer swept with relay stalls: how to put the relay and the caller's records back as they were before it,
// the transfer itself, and for a download what the relay then holds, as text.
struct CStallSweepCase
{
    CStallSweepCase(std::string name, std::function<void()> reset, std::function<CSweepRun()> run,
                    std::function<std::string()> relayHolds,
                    std::function<std::vector<std::string>(const CSweepRun&)> relayMayHold = {})
        : m_strName(std::move(name)), m_reset(std::move(reset)), m_run(std::move(run)),
          m_relayHolds(std::move(relayHolds)), m_relayMayHold(std::move(relayMayHold))
    {
    }

    std::string m_strName;
    std::function<void()> m_reset;
    std::function<CSweepRun()> m_run;
    std::function<std::string()> m_relayHolds; // empty for an upload
    // For a download made of several writes, each its own: what the relay may hold after a run that failed (the
    // writes that said they were done, and the failing one's old or new data). Empty: what it held before or after.
    std::function<std::vector<std::string>(const CSweepRun&)> m_relayMayHold;
};

// Where a clean run's log is stalled: the first, a middle and the last frame of each kind of step (the host's
// command frames, the relay's ACKs, the host's address and data units, the relay's data units), or every frame, as
// positions in the log (which counts frames both ways, as the relay's Stall fault does).
enum class EStallPoints
{
    EachKindOfStep,
    EveryFrame,
};
std::vector<size_t> StallPoints(const std::vector<CRelaySim::CLoggedFrame>& log,
                                EStallPoints points = EStallPoints::EachKindOfStep);

// Runs a case once on a quiet line, then once with the relay stalling (for stallMs, longer than the host's read
// time-out) at each of its stall points, each of the two a while after the run before it. Each stalled run must give
// the clean run's data or report a failure; a download must leave the relay holding either what it held before or what
// the clean run wrote, and the latter when it reported success; and a run right after it, with the relay running again,
// must succeed with the clean data. The protocol's pauses are not waited for; the line is watched during them as long
// as the simulated relay takes to answer. The relay is reset, and what it holds read, only once it has served all it
// was sent (CRelaySim::WaitUntilServed), so that no request of a run is served after the reset for the next.
void SweepStalls(CRelaySim& sim, CFakeTimeService& time, const CStallSweepCase& sweepCase, unsigned stallMs = 400,
                 EStallPoints points = EStallPoints::EachKindOfStep);

// As SweepStalls, with the relay stalling at one event of every exchange (every attempt of every request), counted
// from the exchange's command frame: each index within its exchange that the points fall on. A relay that stalls
// so keeps owing answers for longer than any read waits: the transfer must still give the relay's data or fail.
void SweepStallsInEveryExchange(CRelaySim& sim, CFakeTimeService& time, const CStallSweepCase& sweepCase,
                                unsigned stallMs = 400, EStallPoints points = EStallPoints::EachKindOfStep);

// As SweepStallsInEveryExchange, at the given events of every exchange (counted from its command frame, 0).
void SweepStallsAtEvents(CRelaySim& sim, CFakeTimeService& time, const CStallSweepCase& sweepCase, unsigned stallMs,
                         const std::vector<size_t>& events);
