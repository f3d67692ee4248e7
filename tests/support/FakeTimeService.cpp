#include "FakeTimeService.h"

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
}

bool CFakeTimeService::PauseWatching(unsigned ms, int descriptor)
{
    Pause(ms);
    unsigned watchMs = 0;
    {
        std::lock_guard lock(m_mutex);
        watchMs = m_nLineWatchMs;
    }
    pollfd p{descriptor, POLLIN, 0};
    return ::poll(&p, 1, int(watchMs)) > 0 && (p.revents & POLLIN);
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
