/*
 * Stands in for the time service from construction to destruction, so that code under test waits
 * without the real time passing. Pauses are logged instead of slept, and once the virtual clock is
 * on, pauses and timed-out polls move it by the time asked for. The wall clock is separate and
 * changes only when set. The state is read and written under one mutex, as the code under test may
 * run on several threads.
 */
#include "FakeTimeService.h"

#include <algorithm>
#include <poll.h>

CFakeTimeService::CFakeTimeService() : m_wallClock(std::chrono::system_clock::now())
{
    CTimeService::Install(this);
}

CFakeTimeService::~CFakeTimeService()
{
    CTimeService::Install(nullptr);
}

void CFakeTimeService::Pause(unsigned ms)
{
    std::lock_guard lock(m_mutex);
    m_pauses.push_back(ms);
    if (m_bVirtualClock)
        m_virtualNow += std::chrono::milliseconds(ms);
}

bool CFakeTimeService::PauseWatching(unsigned ms, int descriptor)
{
    // The watch time is copied so that the lock is free during the poll; Advance takes it again
    // afterwards.
    unsigned watchMs = 0;
    {
        std::lock_guard lock(m_mutex);
        m_pauses.push_back(ms);
        watchMs = m_nLineWatchMs;
    }
    pollfd p{descriptor, POLLIN, 0};
    // Input ends the pause early and leaves the clock where it was, though the full ms is already
    // in the log. An error or a hang-up without input counts as silence.
    if (::poll(&p, 1, int(watchMs)) > 0 && (p.revents & POLLIN))
        return true;
    Advance(ms);
    return false;
}

void CFakeTimeService::UseVirtualClock()
{
    std::lock_guard lock(m_mutex);
    m_bVirtualClock = true;
    // Starts from the real time; a second call drops what had been advanced.
    m_virtualNow = std::chrono::steady_clock::now();
}

void CFakeTimeService::Advance(unsigned ms)
{
    std::lock_guard lock(m_mutex);
    if (m_bVirtualClock)
        m_virtualNow += std::chrono::milliseconds(ms);
}

int CFakeTimeService::Poll(pollfd& descriptor, int ms)
{
    unsigned watchMs = 0;
    {
        std::lock_guard lock(m_mutex);
        if (!m_bVirtualClock)
            return CTimeService::Poll(descriptor, ms);
        watchMs = m_nLineWatchMs;
    }
    // A wait without end has no length to add to the clock, so it is left to the real poll.
    if (ms < 0)
        return CTimeService::Poll(descriptor, ms);
    // With ms 500 and a line watch of 20, a silent line costs 20 real milliseconds while the clock
    // moves 500. If input comes, the clock stays put.
    const int r = ::poll(&descriptor, 1, int(std::min<unsigned>(unsigned(ms), watchMs)));
    if (r == 0)
        Advance(unsigned(ms));
    return r;
}

std::chrono::steady_clock::time_point CFakeTimeService::Monotonic()
{
    std::lock_guard lock(m_mutex);
    // Skipped time is added to either clock, so Skip works without the virtual one.
    return (m_bVirtualClock ? m_virtualNow : std::chrono::steady_clock::now()) + m_skipped;
}

void CFakeTimeService::Skip(std::chrono::milliseconds by)
{
    std::lock_guard lock(m_mutex);
    m_skipped += by;
}

void CFakeTimeService::SetLineWatch(unsigned realMs)
{
    std::lock_guard lock(m_mutex);
    m_nLineWatchMs = realMs;
}

std::chrono::system_clock::time_point CFakeTimeService::WallClock()
{
    std::lock_guard lock(m_mutex);
    return m_wallClock;
}

std::vector<unsigned> CFakeTimeService::Pauses() const
{
    std::lock_guard lock(m_mutex);
    return m_pauses;
}

void CFakeTimeService::ClearPauses()
{
    std::lock_guard lock(m_mutex);
    m_pauses.clear();
}

void CFakeTimeService::SetWallClock(std::chrono::system_clock::time_point when)
{
    std::lock_guard lock(m_mutex);
    m_wallClock = when;
}
