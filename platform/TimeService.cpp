#include "TimeService.h"

#include "ExchangePump.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <fstream>
#include <poll.h>
#include <sstream>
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

bool CTimeService::PauseWatching(unsigned ms, int descriptor)
{
    // In slices, so that the user-interface thread's exchange pump runs whenever it is due, as in every wait.
    using Clock = std::chrono::steady_clock;
    const auto until = Clock::now() + std::chrono::milliseconds(ms);
    for (auto now = Clock::now(); now < until; now = Clock::now())
    {
        IExchangePump::PumpIfDue();
        // Rounded up: poll's limit is whole milliseconds and the pause is never cut short.
        long long left = std::chrono::ceil<std::chrono::milliseconds>(until - now).count();
        if (const int due = IExchangePump::MsUntilDue(); due > 0)
            left = std::min<long long>(left, due);
        pollfd p{descriptor, POLLIN, 0};
        const int r = ::poll(&p, 1, int(left));
        if (r > 0 && (p.revents & POLLIN))
            return true;
        if (r < 0 && errno != EINTR)
        {
            // Not a descriptor that can be watched: the pause is still kept.
            SleepPumping(unsigned(std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now()).count()));
            return false;
        }
        if (r > 0)
        {
            // Hung up or in error: nothing to read, the pause is kept.
            SleepPumping(unsigned(
                std::max<long long>(0, std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now()).count())));
            return false;
        }
    }
    return false;
}

int CTimeService::Poll(pollfd& descriptor, int ms)
{
    return ::poll(&descriptor, 1, ms);
}

std::chrono::steady_clock::time_point CTimeService::Monotonic()
{
    return std::chrono::steady_clock::now();
}

std::string CTimeService::MonotonicOrigin()
{
    // The boot's id changes with every boot; a time namespace (containers, unshare --time) moves the monotonic clock
    // of its processes by its offset, which the kernel shows each process as a line "monotonic <s> <ns>".
    std::string origin;
    if (std::ifstream boot("/proc/sys/kernel/random/boot_id"); boot)
        std::getline(boot, origin);
    if (std::ifstream offsets("/proc/self/timens_offsets"); offsets)
        for (std::string line; std::getline(offsets, line);)
            if (line.rfind("monotonic", 0) == 0)
            {
                std::istringstream fields(line.substr(9));
                long long seconds = 0;
                long long nanoseconds = 0;
                fields >> seconds >> nanoseconds;
                origin += " " + std::to_string(seconds) + "." + std::to_string(nanoseconds);
            }
    return origin;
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
