#include "FakeTimeService.h"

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
