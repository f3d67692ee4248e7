#pragma once

#include "Export.h"

#include <chrono>
#include <ctime>
#include <string>

struct pollfd;

// Every deliberate pause and every reading of the clocks goes through this one service, so that tests can
// record the pauses a relay transaction asks for without waiting, and fix the wall clock.
class QUOREL_EXPORT CTimeService
{
public:
    virtual ~CTimeService();

    // A pause the relay protocol asks for (milliseconds). The real service sleeps.
    virtual void Pause(unsigned ms);
    // The same pause, with an eye on a descriptor (a serial line): true as soon as input waits on it, which may
    // end the pause early; false when the pause passed with nothing to read.
    virtual bool PauseWatching(unsigned ms, int descriptor);
    // Waits at most ms (negative: without limit) for the events asked for on one descriptor, as poll() does for
    // one: above 0 when they came, 0 when the wait passed without them, -1 with errno. Every wait of the serial
    // line goes through it. The real service polls.
    virtual int Poll(pollfd& descriptor, int ms);
    // The monotonic clock that deadlines are taken from.
    virtual std::chrono::steady_clock::time_point Monotonic();
    // Names the origin of that clock: its times compare only with times taken under the same name. The real service
    // names the machine's boot and the offset of the process's time namespace; empty when neither can be had.
    virtual std::string MonotonicOrigin();
    // Wall-clock time (relay clock, report headers, file stamps).
    virtual std::chrono::system_clock::time_point WallClock();

    // The service in force: the real one unless a test installed another.
    static CTimeService& Instance();
    // Installs a service (not owned); nullptr puts the real one back.
    static void Install(CTimeService* service);
};

// Local broken-down time of a wall-clock instant, honouring TZ.
QUOREL_EXPORT std::tm LocalTime(std::chrono::system_clock::time_point when);
// The wall-clock instant of a local broken-down time, honouring TZ; fields out of their ranges carry over as
// the C library's mktime carries them, and tm_isdst -1 lets the time zone decide on daylight saving time.
QUOREL_EXPORT std::chrono::system_clock::time_point FromLocalTime(std::tm local);
