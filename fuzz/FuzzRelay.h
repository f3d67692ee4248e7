#pragma once

#include "platform/TimeService.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <chrono>

// The fuzzer playing the relay: a pseudo-terminal whose far end answers every frame the host sends with the next
// piece of the input (a length from 0 to 40, then that many bytes, whatever they are), and hangs up once the
// input is used up, so that the host's reads end at once from then on. The host's end is opened as the program
// opens a port, with read time-outs of a few milliseconds, on a fresh line (in step, nothing owed).
//
// The relay is also the time service the link runs on while it is installed: no thread, no real waiting. Every
// wait of the line (Poll, Pause, PauseWatching) first lets the relay answer what the host has written so far, then
// looks at the descriptor without waiting, and when nothing is there moves a virtual monotonic clock on by the wait
// asked for, so that time-outs, quiet times and pauses pass at once and every run of an input is the same.
class CFuzzRelay : public CTimeService
{
public:
    // Takes what remains of data as the relay's answers; data must outlive the relay.
    explicit CFuzzRelay(FuzzedDataProvider& data);
    ~CFuzzRelay() override;
    CFuzzRelay(const CFuzzRelay&) = delete;
    CFuzzRelay& operator=(const CFuzzRelay&) = delete;

    // The host's port handle, -1 when the line could not be made.
    int HostHandle() const { return m_hHost; }

    void Pause(unsigned ms) override;
    bool PauseWatching(unsigned ms, int descriptor) override;
    // A wait without limit on a line where nothing comes would never end: a broken rule (FuzzFault).
    int Poll(pollfd& descriptor, int ms) override;
    // The virtual clock: it moves only by the waits that passed with nothing to read.
    std::chrono::steady_clock::time_point Monotonic() override;

private:
    // Reads what the host wrote and answers each whole frame with the next piece of the input.
    void Answer();

    FuzzedDataProvider& m_data;
    int m_hMaster = -1;
    int m_hHost = -1;
    int m_nSeen = 0;
    std::chrono::steady_clock::time_point m_now{std::chrono::hours(1)};
};
