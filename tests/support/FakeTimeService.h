#pragma once

#include "platform/TimeService.h"

#include <mutex>
#include <vector>

// Records the pauses asked for instead of waiting, and fixes the wall clock. Deadlines stay on the real
// monotonic clock, so reads from a simulated relay still end at their time-outs, unless the virtual clock is used.
class CFakeTimeService : public CTimeService
{
public:
    CFakeTimeService();
    ~CFakeTimeService() override;

    void Pause(unsigned ms) override;
    // Records the pause; the line is looked at for the real time set by SetLineWatch (none unless set), as the
    // simulated relay's answers come within milliseconds.
    bool PauseWatching(unsigned ms, int descriptor) override;
    void SetLineWatch(unsigned realMs);
    // The virtual clock: the monotonic clock stands still but for the waits, each of which moves it on at once by
    // its whole length when nothing comes meanwhile. A wait on a line looks at it for the line watch's real time at
    // most (none unless set) and ends there with what came, without moving the clock; a pause moves it on by its
    // length. So the clock tells what an exchange waits for in all, on a line that keeps silent or answers at once.
    void UseVirtualClock();
    int Poll(pollfd& descriptor, int ms) override;
    std::chrono::steady_clock::time_point Monotonic() override;
    std::chrono::system_clock::time_point WallClock() override;

    // Moves the monotonic clock on at once, as if that much time had passed (on the virtual clock and the real one
    // alike): what is given up after a while is given up.
    void Skip(std::chrono::milliseconds by);

    std::vector<unsigned> Pauses() const;
    void ClearPauses();
    void SetWallClock(std::chrono::system_clock::time_point when);

private:
    mutable std::mutex m_mutex;
    std::vector<unsigned> m_pauses;
    std::chrono::system_clock::time_point m_wallClock;
    unsigned m_nLineWatchMs = 0;
    bool m_bVirtualClock = false;
    std::chrono::steady_clock::time_point m_virtualNow;
    std::chrono::steady_clock::duration m_skipped{};
    // Moves the virtual clock on, when it is used.
    void Advance(unsigned ms);
};
