#include "TimeService.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <poll.h>
#include <thread>

namespace
{
CTimeService g_realService;
std::atomic<CTimeService*> g_service{&g_realService};
} // namespace

CTimeService::~CTimeService() = default;

void CTimeService::Pause(unsigned ms)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

bool CTimeService::PauseWatching(unsigned ms, int descriptor)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    for (;;)
    {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now()).count();
        pollfd p{descriptor, POLLIN, 0};
        const int r = ::poll(&p, 1, int(std::max<long long>(left, 0)));
        if (r > 0 && (p.revents & POLLIN))
            return true;
        if (r < 0 && errno == EINTR)
            continue;
        if (r != 0 && left > 0)
        {
            // Not a descriptor that can be watched (or one that hung up): the pause is still kept.
            Pause(unsigned(left));
        }
        return false;
    }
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
