/*
 * Drives a serial line through a file descriptor: opening puts the tty in raw, non-blocking mode,
 * and reads and writes then wait with poll() against deadlines worked out from the handle's
 * time-outs. What is kept per descriptor lives in g_ports under g_portsMutex, entered by PortOpen
 * or PortSetTimeouts and erased by PortClose; the mutex is released before a wait begins. Waits
 * run from WaitFor through PollPumping to the time service, so a long read still lets the exchange
 * pump run.
 */
#include "SerialPort.h"

#include "ExchangePump.h"
#include "TimeService.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <optional>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace
{
// What this layer keeps per handle: the line settings to restore on close and the time-outs.
struct CPortState
{
    // Empty when only PortSetTimeouts made the entry; PortClose then leaves the line settings
    // alone.
    std::optional<termios> m_savedLine;
    CPortTimeouts m_timeouts;
    // Stays 0 for an entry PortSetTimeouts made, which PortOpening reports as not opened here.
    unsigned long long m_nOpening = 0;
};

// A port that nobody gave time-outs to must never wait for ever.
CPortTimeouts DefaultTimeouts()
{
    // The multipliers and the interval stay 0, so the limit is a flat 5 s whatever the byte count.
    CPortTimeouts t;
    t.m_nReadTotalConstant = 5000;
    t.m_nWriteTotalConstant = 5000;
    return t;
}

// Guards g_ports and g_nOpenings. It is not recursive: PortOpen must let go of it before it calls
// PortClose, which locks it again.
std::mutex g_portsMutex;
std::map<int, CPortState> g_ports;
// Only counts up, so a descriptor number the system hands out again still gets a new opening
// number.
unsigned long long g_nOpenings = 0;

// Pairs a plain rate with its termios constant, looked up in both directions. PortBaudRates
// returns the rows as they stand, so they must stay in ascending order.
struct CBaudRow
{
    unsigned m_nBaud;
    speed_t m_speed;
};
constexpr CBaudRow kBaudTable[] = {
    {110, B110},   {300, B300},     {600, B600},     {1200, B1200},   {2400, B2400},     {4800, B4800},
    {9600, B9600}, {19200, B19200}, {38400, B38400}, {57600, B57600}, {115200, B115200},
};

using Clock = std::chrono::steady_clock;

// PollWait subtracts this from a deadline, so deadlines must be made from this same clock.
Clock::time_point Now()
{
    return CTimeService::Instance().Monotonic();
}

// Milliseconds left until a deadline, for poll(); -1 waits without limit.
int PollWait(const std::optional<Clock::time_point>& deadline)
{
    if (!deadline)
        return -1;
    // The cast drops fractions: 0.7 ms left counts as 0, and poll() then only looks without
    // waiting.
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(*deadline - Now()).count();
    if (left <= 0)
        return 0;
    // poll() takes an int; the cap of 1 << 30 ms, about 12 days, keeps the cast in range.
    return static_cast<int>(std::min<long long>(left, 1 << 30));
}

// poll() for up to waitMs (-1 without limit), through the time service, in slices that let the user-interface
// thread's exchange pump run whenever it is due (IExchangePump).
int PollPumping(pollfd& p, int waitMs)
{
    CTimeService& time = CTimeService::Instance();
    if (!IExchangePump::Installed())
        return time.Poll(p, waitMs);
    // For an unlimited wait this is simply the present moment, and it is not looked at below.
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(std::max(waitMs, 0));
    for (;;)
    {
        IExchangePump::PumpIfDue();
        int slice = IExchangePump::MsUntilDue();
        if (waitMs >= 0)
        {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now()).count();
            // The shorter of the time left and the time until the pump is due; a negative due time
            // sets no bound. With 500 ms left, due in 40 gives a slice of 40, and due in -1 gives
            // 500. An overrun end gives 0.
            slice = int(std::clamp<long long>(left, 0, slice < 0 ? std::max<long long>(left, 0) : slice));
        }
        int r = time.Poll(p, slice);
        // A slice that ends empty is not yet a time-out: a limited wait goes on until its end, an
        // unlimited one until poll() reports something. With waitMs 0 the loop polls once and
        // returns.
        if (r != 0 || (waitMs >= 0 && std::chrono::steady_clock::now() >= end))
            return r;
    }
}

// poll() for one event, retrying EINTR. Returns >0 ready, 0 time-out, -1 with errno.
int WaitFor(int handle, short events, int waitMs)
{
    pollfd p{handle, events, 0};
    for (;;)
    {
        int r = PollPumping(p, waitMs);
        if (r < 0 && errno == EINTR)
            continue;
        // poll() reports these two even when not asked for, and would make a broken handle look
        // ready. A hang-up alone still counts as ready, so that the following read can find the
        // end of input.
        if (r > 0 && !(p.revents & events) && (p.revents & (POLLERR | POLLNVAL)))
        {
            errno = (p.revents & POLLNVAL) ? EBADF : EIO;
            return -1;
        }
        return r;
    }
}

int BytesWaiting(int handle)
{
    int n = 0;
    // A failed query counts as nothing waiting; PortWaitInput and the first-byte mode of PortRead
    // then go on to poll(), which reports a bad handle.
    if (::ioctl(handle, FIONREAD, &n) != 0)
        return 0;
    return n;
}

// One non-blocking read of what is there. Returns bytes read, 0 when nothing (or end of input), -1 on error.
ssize_t ReadSome(int handle, unsigned char* data, size_t count)
{
    for (;;)
    {
        ssize_t r = ::read(handle, data, count);
        if (r >= 0)
            return r;
        if (errno == EINTR)
            continue;
        // An empty queue and the end of input both come back as 0; PortRead tells them apart with
        // a second poll().
        if (errno == EAGAIN || errno == EWOULDBLOCK)
            return 0;
        return -1;
    }
}
} // namespace

unsigned long long PortOpening(int handle)
{
    std::lock_guard lock(g_portsMutex);
    auto it = g_ports.find(handle);
    return it == g_ports.end() ? 0 : it->second.m_nOpening;
}

CPortTimeouts PortGetTimeouts(int handle)
{
    std::lock_guard lock(g_portsMutex);
    auto it = g_ports.find(handle);
    return it == g_ports.end() ? DefaultTimeouts() : it->second.m_timeouts;
}

int PortSetTimeouts(int handle, const CPortTimeouts& timeouts)
{
    // F_GETFD changes nothing and fails for a descriptor that is not open, which keeps closed
    // numbers out of the map.
    if (handle < 0 || ::fcntl(handle, F_GETFD) < 0)
        return EBADF;
    std::lock_guard lock(g_portsMutex);
    g_ports[handle].m_timeouts = timeouts;
    return 0;
}

int PortOpen(const std::string& device, int& error)
{
    error = 0;
    // O_NOCTTY: a relay line must never become our controlling terminal. O_NONBLOCK: open without waiting
    // for carrier; every read and write below waits with poll() against its own deadline instead.
    int fd = ::open(device.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
    {
        error = errno;
        return kInvalidPortHandle;
    }
    // The error argument is evaluated before the call, so the close() inside cannot overwrite the
    // errno being reported.
    auto fail = [&](int e)
    {
        ::close(fd);
        error = e;
        return kInvalidPortHandle;
    };
    // The line settings below exist only on a terminal, so a plain file is turned away before any
    // lock is taken.
    if (!::isatty(fd))
        return fail(ENOTTY);
    // Exclusive use: TIOCEXCL refuses further opens of the tty, the flock keeps out cooperating programs
    // that open it before us.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0)
        return fail(errno == EWOULDBLOCK ? EBUSY : errno);
    if (::ioctl(fd, TIOCEXCL) != 0)
        return fail(errno);

    termios saved{};
    if (::tcgetattr(fd, &saved) != 0)
        return fail(errno);
    // The changes go into a copy; saved must stay as read, since PortClose puts it back.
    termios raw = saved;
    ::cfmakeraw(&raw);
    raw.c_cflag |= CLOCAL | CREAD; // ignore modem control lines for reading; receiver on
    raw.c_cflag &= ~(CRTSCTS);     // no hardware handshake: the relay protocol has none
    raw.c_cc[VMIN] = 0;            // reads never block in the driver; poll() does the waiting
    raw.c_cc[VTIME] = 0;
    if (::tcsetattr(fd, TCSANOW, &raw) != 0)
        return fail(errno);
    {
        std::lock_guard lock(g_portsMutex);
        // Each field is set anew, because PortSetTimeouts may have left an entry under this number
        // for a descriptor that was closed elsewhere.
        CPortState& state = g_ports[fd];
        state.m_savedLine = saved;
        state.m_timeouts = DefaultTimeouts();
        state.m_nOpening = ++g_nOpenings;
    }
    // The entry now exists, so a failure goes through PortClose, which restores the line and
    // erases the entry; fail would only close the descriptor.
    if (int e = PortSetLine(fd, CLineSettings{}); e != 0)
    {
        PortClose(fd);
        error = e;
        return kInvalidPortHandle;
    }
    // RTS off as the relay interface expects; a pseudo-terminal has no such line.
    PortSetRts(fd, false);
    return fd;
}

int PortClose(int handle)
{
    if (handle < 0)
        return EBADF;
    std::optional<termios> saved;
    {
        // The entry must go before close(): afterwards another thread could open a port under the
        // same number, and its new entry would be the one erased.
        std::lock_guard lock(g_portsMutex);
        auto it = g_ports.find(handle);
        if (it != g_ports.end())
        {
            saved = it->second.m_savedLine;
            g_ports.erase(it);
        }
    }
    // Restored while the descriptor is open and the lock still held, so that the next PortOpen of
    // the device saves the original settings and not ours.
    if (saved)
        ::tcsetattr(handle, TCSANOW, &*saved);
    ::ioctl(handle, TIOCNXCL);
    ::flock(handle, LOCK_UN);
    if (::close(handle) != 0)
        return errno;
    return 0;
}

std::vector<unsigned> PortBaudRates()
{
    std::vector<unsigned> rates;
    for (const CBaudRow& row : kBaudTable)
        rates.push_back(row.m_nBaud);
    return rates;
}

int PortSetLine(int handle, const CLineSettings& settings)
{
    auto row = std::find_if(std::begin(kBaudTable), std::end(kBaudTable),
                            [&](const CBaudRow& r) { return r.m_nBaud == settings.m_nBaud; });
    if (row == std::end(kBaudTable))
        return EINVAL;
    // Starting from the present settings keeps the raw mode and the VMIN and VTIME values of
    // PortOpen. Nothing reaches the line before tcsetattr(), so a refused value leaves it
    // unchanged.
    termios t{};
    if (::tcgetattr(handle, &t) != 0)
        return errno;
    ::cfsetispeed(&t, row->m_speed);
    ::cfsetospeed(&t, row->m_speed);

    // The size is a field of several bits: without clearing it first, the old and new values would
    // mix.
    t.c_cflag &= ~CSIZE;
    switch (settings.m_nDataBits)
    {
    case 5:
        t.c_cflag |= CS5;
        break;
    case 6:
        t.c_cflag |= CS6;
        break;
    case 7:
        t.c_cflag |= CS7;
        break;
    case 8:
        t.c_cflag |= CS8;
        break;
    default:
        return EINVAL;
    }
    // Cleared together so that no old bit survives: going from 'O' to 'E' would otherwise keep
    // PARODD and stay odd.
    t.c_cflag &= ~(PARENB | PARODD | CMSPAR);
    switch (settings.m_cParity)
    {
    case 'N':
        break;
    case 'E':
        t.c_cflag |= PARENB;
        break;
    case 'O':
        t.c_cflag |= PARENB | PARODD;
        break;
    case 'M':
        t.c_cflag |= PARENB | PARODD | CMSPAR;
        break; // parity bit always 1
    case 'S':
        t.c_cflag |= PARENB | CMSPAR;
        break; // parity bit always 0
    default:
        return EINVAL;
    }
    switch (settings.m_nStopBits)
    {
    case 1:
        t.c_cflag &= ~CSTOPB;
        break;
    case 2:
    case 15:
        t.c_cflag |= CSTOPB;
        break; // termios knows no 1.5 stop bits: 2 is the nearest safe choice
    default:
        return EINVAL;
    }
    if (::tcsetattr(handle, TCSANOW, &t) != 0)
        return errno;
    return 0;
}

int PortGetLine(int handle, CLineSettings& settings)
{
    termios t{};
    if (::tcgetattr(handle, &t) != 0)
        return errno;
    // The input speed stands for both directions, as PortSetLine sets the two alike.
    const speed_t speed = ::cfgetispeed(&t);
    auto row = std::find_if(std::begin(kBaudTable), std::end(kBaudTable),
                            [speed](const CBaudRow& r) { return r.m_speed == speed; });
    if (row == std::end(kBaudTable))
        return EINVAL;
    CLineSettings line;
    line.m_nBaud = row->m_nBaud;
    switch (t.c_cflag & CSIZE)
    {
    case CS5:
        line.m_nDataBits = 5;
        break;
    case CS6:
        line.m_nDataBits = 6;
        break;
    case CS7:
        line.m_nDataBits = 7;
        break;
    // CSIZE has four values, so what remains here is CS8.
    default:
        line.m_nDataBits = 8;
        break;
    }
    if (!(t.c_cflag & PARENB))
        line.m_cParity = 'N';
    else if (t.c_cflag & CMSPAR)
        line.m_cParity = (t.c_cflag & PARODD) ? 'M' : 'S';
    else
        line.m_cParity = (t.c_cflag & PARODD) ? 'O' : 'E';
    // A line set with 15 reads back as 2, since both are the same CSTOPB bit.
    line.m_nStopBits = (t.c_cflag & CSTOPB) ? 2 : 1;
    settings = line;
    return 0;
}

int PortWrite(int handle, const void* data, size_t count, size_t& written)
{
    written = 0;
    if (handle < 0)
        return EBADF;
    const CPortTimeouts t = PortGetTimeouts(handle);
    std::optional<Clock::time_point> deadline;
    // With both values 0 the deadline stays empty and PollWait gives -1. Multiplier 2, constant
    // 100 and 50 bytes give 200 ms. The 64-bit product cannot wrap as a 32-bit one would.
    if (t.m_nWriteTotalConstant || t.m_nWriteTotalMultiplier)
        deadline =
            Now() + std::chrono::milliseconds(uint64_t(t.m_nWriteTotalMultiplier) * count + t.m_nWriteTotalConstant);
    const auto* bytes = static_cast<const unsigned char*>(data);
    while (written < count)
    {
        // Writing comes before waiting, so data that fits in the transmit queue never needs a
        // poll().
        ssize_t w = ::write(handle, bytes + written, count - written);
        if (w > 0)
        {
            written += size_t(w);
            continue;
        }
        if (w < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)
            return errno;
        // The deadline is fixed for the whole call, so each further wait gets only the time that
        // is left.
        int r = WaitFor(handle, POLLOUT, PollWait(deadline));
        if (r < 0)
            return errno;
        if (r == 0)
            return 0; // limit passed: a short write
    }
    return 0;
}

int PortRead(int handle, void* data, size_t count, size_t& got, unsigned* longestWaitMs)
{
    got = 0;
    unsigned longest = 0;
    if (longestWaitMs)
        *longestWaitMs = 0;
    // A wait that ended with bytes to read.
    const auto waited = [&](Clock::time_point from)
    {
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(Now() - from).count();
        longest = std::max(longest, unsigned(std::max<long long>(0, ms)));
        if (longestWaitMs)
            *longestWaitMs = longest;
    };
    if (handle < 0)
        return EBADF;
    if (count == 0)
        return 0;
    const CPortTimeouts t = PortGetTimeouts(handle);
    auto* bytes = static_cast<unsigned char*>(data);
    constexpr uint32_t kMax = CPortTimeouts::kMaxTimeout;

    // Appends behind the bytes already read and asks only for the rest, so the caller's buffer
    // cannot overflow.
    auto readAvailable = [&]() -> int
    {
        ssize_t r = ReadSome(handle, bytes + got, count - got);
        if (r < 0)
            return errno;
        got += size_t(r);
        return 0;
    };

    if (t.m_nReadInterval == kMax && t.m_nReadTotalMultiplier == 0 && t.m_nReadTotalConstant == 0)
        return readAvailable(); // return at once with what has arrived

    if (t.m_nReadInterval == kMax && t.m_nReadTotalMultiplier == kMax && t.m_nReadTotalConstant != 0 &&
        t.m_nReadTotalConstant != kMax)
    {
        // Bytes already there are taken without a wait, and the longest wait stays 0.
        if (BytesWaiting(handle) == 0)
        {
            const Clock::time_point from = Now();
            int r = WaitFor(handle, POLLIN, int(t.m_nReadTotalConstant));
            if (r < 0)
                return errno;
            if (r == 0)
                return 0;
            waited(from);
        }
        // One read only, with no attempt to fill the buffer: if 3 of 10 bytes have come, 3 are
        // returned.
        return readAvailable();
    }

    std::optional<Clock::time_point> deadline;
    if (t.m_nReadTotalConstant || t.m_nReadTotalMultiplier)
        deadline =
            Now() + std::chrono::milliseconds(uint64_t(t.m_nReadTotalMultiplier) * count + t.m_nReadTotalConstant);
    while (got < count)
    {
        int waitMs = PollWait(deadline);
        // The interval counts only after the first byte, and the shorter limit wins: interval 50
        // with 30 ms of the total left waits 30, and with no total limit 50. kMax reaching this
        // point sets no interval limit.
        if (got > 0 && t.m_nReadInterval != 0 && t.m_nReadInterval != kMax)
            waitMs = waitMs < 0 ? int(t.m_nReadInterval) : std::min(waitMs, int(t.m_nReadInterval));
        const Clock::time_point from = Now();
        int r = WaitFor(handle, POLLIN, waitMs);
        if (r < 0)
            return errno;
        if (r == 0)
            return 0; // limit passed: a short read
        size_t before = got;
        if (int e = readAvailable(); e != 0)
            return e;
        // Waits that brought no byte are left out of the longest wait.
        if (got > before)
            waited(from);
        // A second look without waiting: if the handle is no longer ready, the loop goes back to
        // waiting under the same deadline.
        if (got == before)
        {
            // Ready but nothing to read: the other end has hung up. Say so instead of spinning.
            if (WaitFor(handle, POLLIN, 0) > 0 && BytesWaiting(handle) == 0)
                return 0;
        }
    }
    return 0;
}

bool PortWaitInput(int handle, unsigned ms)
{
    if (handle < 0)
        return false;
    // Input already in the queue answers at once, without poll() and without a turn of the
    // exchange pump.
    if (BytesWaiting(handle) > 0)
        return true;
    return WaitFor(handle, POLLIN, int(std::min<unsigned>(ms, 1u << 30))) > 0;
}

int PortPurge(int handle)
{
    if (::tcflush(handle, TCIOFLUSH) != 0)
        return errno;
    return 0;
}

int PortPurgeReceive(int handle)
{
    if (::tcflush(handle, TCIFLUSH) != 0)
        return errno;
    return 0;
}

int PortFlush(int handle)
{
    for (;;)
    {
        // The write time-outs play no part here: the wait lasts as long as the driver takes to
        // send.
        if (::tcdrain(handle) == 0)
            return 0;
        if (errno == EINTR)
            continue;
        // Errors of a device that cannot drain become one negative code, which no errno value can
        // equal.
        if (errno == EINVAL || errno == ENOTTY || errno == ENOTSUP)
            return kPortFlushNotSupported;
        return errno;
    }
}

int PortModemStatus(int handle, unsigned& status)
{
    status = 0;
    int lines = 0;
    if (::ioctl(handle, TIOCMGET, &lines) != 0)
        return errno;
    // The system's bits are translated one by one into EModemStatus: CTS and DSR raised together
    // give 0x10 | 0x20 = 0x30.
    if (lines & TIOCM_CTS)
        status |= kModemCts;
    if (lines & TIOCM_DSR)
        status |= kModemDsr;
    if (lines & TIOCM_RNG)
        status |= kModemRing;
    if (lines & TIOCM_CAR)
        status |= kModemRlsd;
    return 0;
}

namespace
{
// Both requests touch only the bit given, so switching RTS leaves DTR as it is, and the other way
// round.
int SetLine(int handle, int bit, bool on)
{
    if (::ioctl(handle, on ? TIOCMBIS : TIOCMBIC, &bit) != 0)
        return errno;
    return 0;
}
} // namespace

int PortSetRts(int handle, bool on)
{
    return SetLine(handle, TIOCM_RTS, on);
}

int PortSetDtr(int handle, bool on)
{
    return SetLine(handle, TIOCM_DTR, on);
}

std::string PortErrorText(int error)
{
    char buf[256];
    // The text is taken from the returned pointer, because the GNU strerror_r() may return a fixed
    // string and leave buf unwritten.
    return std::string(::strerror_r(error, buf, sizeof buf));
}
