#include "FuzzRelay.h"

#include "FuzzSupport.h"
#include "platform/SerialPort.h"
#include "protocol/link/LineState.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <unistd.h>
#include <vector>

namespace
{
constexpr int kFrameBytes = 10;
constexpr size_t kLongestAnswer = 40;
} // namespace

CFuzzRelay::CFuzzRelay(FuzzedDataProvider& data) : m_data(data)
{
    int slave = -1;
    char name[256] = {};
    if (::openpty(&m_hMaster, &slave, name, nullptr, nullptr) != 0)
        return;
    ::fcntl(m_hMaster, F_SETFD, FD_CLOEXEC);
    ::fcntl(m_hMaster, F_SETFL, ::fcntl(m_hMaster, F_GETFL) | O_NONBLOCK);
    int error = 0;
    m_hHost = PortOpen(name, error);
    ::close(slave);
    if (m_hHost == kInvalidPortHandle)
        return;
    // A pseudo-terminal's name comes back for later inputs: what an earlier one left of the line is forgotten.
    if (const std::string path = LineStatePath(m_hHost); !path.empty())
        std::remove(path.c_str());
    CPortTimeouts timeouts;
    timeouts.m_nReadTotalConstant = 3;
    timeouts.m_nReadTotalMultiplier = 0;
    timeouts.m_nWriteTotalConstant = 100;
    PortSetTimeouts(m_hHost, timeouts);
}

CFuzzRelay::~CFuzzRelay()
{
    if (m_hHost != kInvalidPortHandle)
    {
        if (const std::string path = LineStatePath(m_hHost); !path.empty())
            std::remove(path.c_str());
        PortClose(m_hHost);
    }
    if (m_hMaster >= 0)
        ::close(m_hMaster);
}

void CFuzzRelay::Answer()
{
    while (m_hMaster >= 0)
    {
        // poll() first: it waits for what the host wrote to have crossed the pseudo-terminal.
        pollfd p{m_hMaster, POLLIN, 0};
        if (::poll(&p, 1, 0) <= 0 || !(p.revents & POLLIN))
            return;
        unsigned char buffer[256];
        const ssize_t n = ::read(m_hMaster, buffer, sizeof buffer);
        if (n <= 0)
        {
            if (n < 0 && errno == EINTR)
                continue;
            return;
        }
        for (m_nSeen += int(n); m_nSeen >= kFrameBytes; m_nSeen -= kFrameBytes)
        {
            if (m_data.remaining_bytes() == 0)
            {
                // Hang up: the host's reads now end at once.
                ::close(m_hMaster);
                m_hMaster = -1;
                return;
            }
            const size_t length = m_data.ConsumeIntegralInRange<size_t>(0, kLongestAnswer);
            const std::vector<uint8_t> answer = m_data.ConsumeBytes<uint8_t>(length);
            // What does not fit on the line is lost, as on a line whose far end is not listened to.
            if (!answer.empty() && ::write(m_hMaster, answer.data(), answer.size()) < 0 && errno != EAGAIN)
                return;
        }
    }
}

void CFuzzRelay::Pause(unsigned ms)
{
    Answer();
    m_now += std::chrono::milliseconds(ms);
}

bool CFuzzRelay::PauseWatching(unsigned ms, int descriptor)
{
    Answer();
    pollfd p{descriptor, POLLIN, 0};
    if (::poll(&p, 1, 0) > 0 && (p.revents & POLLIN))
        return true;
    // Nothing to read, hung up or not a descriptor at all: the pause is kept.
    m_now += std::chrono::milliseconds(ms);
    return false;
}

int CFuzzRelay::Poll(pollfd& descriptor, int ms)
{
    Answer();
    const int r = ::poll(&descriptor, 1, 0);
    if (r != 0)
        return r;
    if (ms < 0)
        FuzzFault("a wait without limit on a line where nothing comes");
    m_now += std::chrono::milliseconds(ms);
    return 0;
}

std::chrono::steady_clock::time_point CFuzzRelay::Monotonic()
{
    return m_now;
}
