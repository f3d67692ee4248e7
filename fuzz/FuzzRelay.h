#pragma once

#include <fuzzer/FuzzedDataProvider.h>

#include <atomic>
#include <thread>

// The fuzzer playing the relay: a pseudo-terminal whose far end answers every frame the host sends with the next
// piece of the input (a length from 0 to 40, then that many bytes, whatever they are), and hangs up once the
// input is used up, so that the host's reads end at once from then on. The host's end is opened as the program
// opens a port, with read time-outs of a few milliseconds.
class CFuzzRelay
{
public:
    // Takes what remains of data as the relay's answers; data must outlive the relay.
    explicit CFuzzRelay(FuzzedDataProvider& data);
    ~CFuzzRelay();
    CFuzzRelay(const CFuzzRelay&) = delete;
    CFuzzRelay& operator=(const CFuzzRelay&) = delete;

    // The host's port handle, -1 when the line could not be made.
    int HostHandle() const { return m_hHost; }

private:
    void Run();

    FuzzedDataProvider& m_data;
    int m_hMaster = -1;
    int m_hHost = -1;
    std::atomic<bool> m_bStop{false};
    std::thread m_thread;
};
