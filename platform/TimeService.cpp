#include "TimeService.h"

#include "ExchangePump.h"

#include <atomic>
#include <thread>

namespace
{
CTimeService g_realService;
std::atomic<CTimeService*> g_service{&g_realService};
} // namespace

CTimeService::~CTimeService() = default;

void CTimeService::Pause(unsigned ms)
{
    SleepPumping(ms);
}

std::chrono::steady_clock::time_point CTimeService::Monotonic()
{
    return std::chrono::steady_clock::now();
}

std::chrono::system_clock::time_point CTimeService::WallClock()
{
    return std::chrono::system_clock::now();
}

CTimeService& CTimeService::Instance()
{
    return *g_service.load();
}

void CTimeService::Install(CTimeService* service)
{
    g_service.store(service ? service : &g_realService);
}

std::tm LocalTime(std::chrono::system_clock::time_point when)
{
    std::time_t t = std::chrono::system_clock::to_time_t(when);
    std::tm out{};
    ::tzset();
    ::localtime_r(&t, &out);
    return out;
}

std::chrono::system_clock::time_point FromLocalTime(std::tm local)
{
    ::tzset();
    return std::chrono::system_clock::from_time_t(std::mktime(&local));
}
