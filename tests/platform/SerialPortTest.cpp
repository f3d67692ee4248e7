#include "platform/SerialPort.h"
#include "platform/ExchangePump.h"
#include "platform/TimeService.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <termios.h>
#include <thread>
#include <unistd.h>

namespace
{
using namespace std::chrono;

// A bare pseudo-terminal: the test plays the far end on the master side.
class SerialPortTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_hMaster = ::posix_openpt(O_RDWR | O_NOCTTY);
        ASSERT_GE(m_hMaster, 0);
        ASSERT_EQ(::grantpt(m_hMaster), 0);
        ASSERT_EQ(::unlockpt(m_hMaster), 0);
        m_strSlave = ::ptsname(m_hMaster);
        int e = 0;
        m_hPort = PortOpen(m_strSlave, e);
        ASSERT_NE(m_hPort, kInvalidPortHandle) << PortErrorText(e);
    }
    void TearDown() override
    {
        if (m_hPort != kInvalidPortHandle)
            PortClose(m_hPort);
        ::close(m_hMaster);
    }
    void SetReadTimeouts(uint32_t interval, uint32_t multiplier, uint32_t constant)
    {
        CPortTimeouts t;
        t.m_nReadInterval = interval;
        t.m_nReadTotalMultiplier = multiplier;
        t.m_nReadTotalConstant = constant;
        t.m_nWriteTotalConstant = 500;
        ASSERT_EQ(PortSetTimeouts(m_hPort, t), 0);
    }
    // Reads count bytes and returns how long it took (ms) and how many came.
    std::pair<long, size_t> TimedRead(size_t count)
    {
        std::vector<uint8_t> buf(count);
        size_t got = 0;
        auto start = steady_clock::now();
        EXPECT_EQ(PortRead(m_hPort, buf.data(), count, got), 0);
        return {long(duration_cast<milliseconds>(steady_clock::now() - start).count()), got};
    }

    int m_hMaster = -1;
    std::string m_strSlave;
    int m_hPort = kInvalidPortHandle;
};

TEST_F(SerialPortTest, BytesGoBothWaysUnchanged)
{
    SetReadTimeouts(0, 10, 100);
    const uint8_t out[] = {0x02, '\r', '\n', 0x06, 0x11, 0x13, 0x00, 0xFF};
    size_t written = 0;
    ASSERT_EQ(PortWrite(m_hPort, out, sizeof out, written), 0);
    ASSERT_EQ(written, sizeof out);
    uint8_t seen[sizeof out] = {};
    ASSERT_EQ(::read(m_hMaster, seen, sizeof seen), ssize_t(sizeof seen)); // raw: no CR/LF translation
    EXPECT_EQ(0, std::memcmp(seen, out, sizeof out));

    ASSERT_EQ(::write(m_hMaster, out, sizeof out), ssize_t(sizeof out));
    uint8_t in[sizeof out] = {};
    size_t got = 0;
    ASSERT_EQ(PortRead(m_hPort, in, sizeof in, got), 0);
    EXPECT_EQ(got, sizeof in);
    EXPECT_EQ(0, std::memcmp(in, out, sizeof out)); // and no echo back
}

TEST_F(SerialPortTest, ReadTimeOutsFollowTheClassicRules)
{
    // Total limit: constant + multiplier x bytes, then a short read that is no error.
    SetReadTimeouts(0, 10, 50);
    auto [ms, got] = TimedRead(10);
    EXPECT_EQ(got, 0u);
    EXPECT_GE(ms, 140);
    EXPECT_LT(ms, 600);

    // Interval MAX with no totals: at once with what has arrived.
    SetReadTimeouts(CPortTimeouts::kMaxTimeout, 0, 0);
    ASSERT_EQ(::write(m_hMaster, "abc", 3), 3);
    ::usleep(20000);
    std::tie(ms, got) = TimedRead(10);
    EXPECT_EQ(got, 3u);
    EXPECT_LT(ms, 50);

    // Interval and multiplier MAX: waits up to the constant for the first byte only.
    SetReadTimeouts(CPortTimeouts::kMaxTimeout, CPortTimeouts::kMaxTimeout, 80);
    std::tie(ms, got) = TimedRead(10);
    EXPECT_EQ(got, 0u);
    EXPECT_GE(ms, 70);
    EXPECT_LT(ms, 500);
}

// Counts its runs; installed on the calling thread for its lifetime.
class CCountingPump : public IExchangePump
{
public:
    CCountingPump() : m_pPrevious(Install(this)) {}
    ~CCountingPump() { Install(m_pPrevious); }
    void Pump() override { ++m_nRuns; }
    int m_nRuns = 0;

private:
    IExchangePump* m_pPrevious;
};

// A long wait on the relay (a read that waits out its limit, a protocol pause) runs the waiting thread's pump
// every interval, so that its windows repaint; an exchange quicker than that does not, and no other thread runs it.
TEST_F(SerialPortTest, LongWaitsRunTheWaitingThreadsPump)
{
    SetReadTimeouts(0, 0, 300);
    {
        CCountingPump pump;
        ASSERT_EQ(::write(m_hMaster, "abc", 3), 3);
        auto [ms, got] = TimedRead(3);
        EXPECT_EQ(got, 3u);
        EXPECT_EQ(pump.m_nRuns, 0) << "an answer that came at once";
    }

    CCountingPump pump;
    auto [ms, got] = TimedRead(10);
    EXPECT_EQ(got, 0u);
    EXPECT_GE(ms, 290) << "the read still waits out its limit";
    EXPECT_GE(pump.m_nRuns, 300 / IExchangePump::kIntervalMs - 2);
    EXPECT_LE(pump.m_nRuns, 300 / IExchangePump::kIntervalMs + 1);

    const int nAfterRead = pump.m_nRuns;
    CTimeService::Instance().Pause(200);
    EXPECT_GE(pump.m_nRuns - nAfterRead, 200 / IExchangePump::kIntervalMs - 2);

    const int nBeforeOther = pump.m_nRuns;
    std::thread other([] { CTimeService::Instance().Pause(200); });
    other.join();
    EXPECT_EQ(pump.m_nRuns, nBeforeOther) << "another thread's wait";
}

TEST_F(SerialPortTest, DeviceIsOursAlone)
{
    int e = 0;
    EXPECT_EQ(PortOpen(m_strSlave, e), kInvalidPortHandle);
    EXPECT_EQ(e, EBUSY);
}

TEST_F(SerialPortTest, CloseRestoresTheLineSettings)
{
    ASSERT_EQ(PortSetLine(m_hPort, {19200, 'E', 7, 2}), 0);
    termios t{};
    ASSERT_EQ(::tcgetattr(m_hPort, &t), 0);
    // A pseudo-terminal keeps speed and stop bits but forces eight data bits and no parity.
    EXPECT_EQ(::cfgetospeed(&t), speed_t(B19200));
    EXPECT_TRUE(t.c_cflag & CSTOPB);

    PortClose(m_hPort);
    m_hPort = kInvalidPortHandle;
    int fd = ::open(m_strSlave.c_str(), O_RDWR | O_NOCTTY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::tcgetattr(fd, &t), 0);
    EXPECT_NE(::cfgetospeed(&t), speed_t(B19200));
    EXPECT_TRUE(t.c_lflag & ICANON); // a fresh terminal's cooked mode is back
    ::close(fd);
}

TEST_F(SerialPortTest, LineSettingsOutsideTheTableAreRefused)
{
    EXPECT_EQ(PortSetLine(m_hPort, {14400, 'N', 8, 1}), EINVAL);
    EXPECT_EQ(PortSetLine(m_hPort, {9600, 'X', 8, 1}), EINVAL);
    EXPECT_EQ(PortSetLine(m_hPort, {9600, 'N', 9, 1}), EINVAL);
    EXPECT_EQ(PortSetLine(m_hPort, {9600, 'N', 8, 3}), EINVAL);
}

TEST_F(SerialPortTest, FlushAndPurgeWorkOnAPseudoTerminal)
{
    int flush = PortFlush(m_hPort);
    EXPECT_TRUE(flush == 0 || flush == kPortFlushNotSupported) << flush;
    ASSERT_EQ(::write(m_hMaster, "junk", 4), 4);
    ::usleep(20000);
    EXPECT_EQ(PortPurge(m_hPort), 0);
    SetReadTimeouts(CPortTimeouts::kMaxTimeout, 0, 0);
    EXPECT_EQ(TimedRead(4).second, 0u);
}

TEST(SerialPortOpen, SomethingThatIsNotATerminalIsRefused)
{
    int e = 0;
    EXPECT_EQ(PortOpen("/dev/null", e), kInvalidPortHandle);
    EXPECT_EQ(e, ENOTTY);
    EXPECT_EQ(PortOpen("/nonexistent/ttyS99", e), kInvalidPortHandle);
    EXPECT_EQ(e, ENOENT);
    size_t n = 0;
    uint8_t b;
    EXPECT_EQ(PortRead(kInvalidPortHandle, &b, 1, n), EBADF);
}
} // namespace
