#pragma once

#include "platform/TimeService.h"

#include <mutex>
#include <vector>

// Records the pauses asked for instead of waiting, and fixes the wall clock. Deadlines stay on the real
// monotonic clock, so reads from a simulated relay still end at their time-outs.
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
    std::chrono::system_clock::time_point WallClock() override;

    std::vector<unsigned> Pauses() const;
    void ClearPauses();
    void SetWallClock(std::chrono::system_clock::time_point when);

private:
    mutable std::mutex m_mutex;
    std::vector<unsigned> m_pauses;
    std::chrono::system_clock::time_point m_wallClock;
    unsigned m_nLineWatchMs = 0;
};
