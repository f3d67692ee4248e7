/*
 * Keeps a pump, its last run time and a busy flag separately for each thread, so no lock is
 * needed. SleepPumping cuts a wait into slices: PumpIfDue runs the pump, then MsUntilDue limits
 * the next sleep.
 */
#include "ExchangePump.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace
{
using PumpClock = std::chrono::steady_clock;

// Real time, not the injectable clock: the pump keeps the windows alive while the thread really waits.
thread_local IExchangePump* t_pPump = nullptr;
thread_local PumpClock::time_point t_lastPump;
thread_local bool t_bPumping = false;

long long MsSinceLastPump()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(PumpClock::now() - t_lastPump).count();
}
} // namespace

IExchangePump* IExchangePump::Install(IExchangePump* pump)
{
    IExchangePump* previous = t_pPump;
    t_pPump = pump;
    // Installing restarts the interval, which puts the first run at least 40 ms away.
    t_lastPump = PumpClock::now();
    return previous;
}

IExchangePump* IExchangePump::Installed()
{
    return t_pPump;
}

void IExchangePump::PumpIfDue()
{
    if (!t_pPump || t_bPumping || MsSinceLastPump() < kIntervalMs)
        return;
    // A wait reached from inside the pump's own work does not pump again.
    t_bPumping = true;
    t_pPump->Pump();
    t_bPumping = false;
    // Counted from the end of Pump, so a slow pump still leaves a full interval.
    t_lastPump = PumpClock::now();
}

int IExchangePump::MsUntilDue()
{
    if (!t_pPump)
        return -1;
    // 10 ms after a run this gives 30; when overdue it gives 1, so a waiting loop never sleeps for
    // zero.
    return int(std::max<long long>(1, kIntervalMs - MsSinceLastPump()));
}

void SleepPumping(unsigned ms)
{
    if (!IExchangePump::Installed())
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
        return;
    }
    const auto end = PumpClock::now() + std::chrono::milliseconds(ms);
    for (;;)
    {
        IExchangePump::PumpIfDue();
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - PumpClock::now()).count();
        if (left <= 0)
            return;
        const int nDue = IExchangePump::MsUntilDue();
        // nDue is -1 if Pump removed itself; the remainder is then slept at once.
        std::this_thread::sleep_for(std::chrono::milliseconds(nDue < 0 ? left : std::min<long long>(left, nDue)));
    }
}
