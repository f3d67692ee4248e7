#include "FuzzRelay.h"

#include "platform/SerialPort.h"

#include <cerrno>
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
    int error = 0;
    m_hHost = PortOpen(name, error);
    ::close(slave);
    if (m_hHost == kInvalidPortHandle)
        return;
    CPortTimeouts timeouts;
    timeouts.m_nReadTotalConstant = 3;
    timeouts.m_nReadTotalMultiplier = 0;
    timeouts.m_nWriteTotalConstant = 100;
    PortSetTimeouts(m_hHost, timeouts);
    m_thread = std::thread([this] { Run(); });
}

CFuzzRelay::~CFuzzRelay()
{
    m_bStop = true;
    if (m_thread.joinable())
        m_thread.join();
    if (m_hHost != kInvalidPortHandle)
        PortClose(m_hHost);
    if (m_hMaster >= 0)
        ::close(m_hMaster);
}

void CFuzzRelay::Run()
{
    int seen = 0;
    while (!m_bStop)
    {
        pollfd p{m_hMaster, POLLIN, 0};
        if (::poll(&p, 1, 5) <= 0)
            continue;
        unsigned char buffer[256];
        const ssize_t n = ::read(m_hMaster, buffer, sizeof buffer);
        if (n <= 0)
        {
            if (n < 0 && errno == EINTR)
                continue;
            return;
        }
        for (seen += int(n); seen >= kFrameBytes; seen -= kFrameBytes)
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
            if (!answer.empty() && ::write(m_hMaster, answer.data(), answer.size()) < 0)
                return;
        }
    }
}
