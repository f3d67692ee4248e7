/*
 * Wraps a pseudo-terminal pair: Open creates the master, unlocks and opens its slave and makes
 * that raw, and Read and Write then work on the master alone. A failure in Open goes through
 * Close, so afterwards both handles are -1.
 */
#include "PseudoTerminal.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

CPseudoTerminal::~CPseudoTerminal()
{
    Close();
}

bool CPseudoTerminal::Open(std::string* error)
{
    // Opening again first gives back the earlier pair, whose handles would otherwise leak.
    Close();
    auto fail = [&](const char* what)
    {
        // The message is built before Close, which may change errno.
        if (error)
            *error = std::string(what) + ": " + std::strerror(errno);
        Close();
        return false;
    };
    m_hMaster = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (m_hMaster < 0)
        return fail("posix_openpt");
    if (::grantpt(m_hMaster) != 0 || ::unlockpt(m_hMaster) != 0)
        return fail("grantpt/unlockpt");
    char name[128];
    // The reentrant call fills a local buffer; ptsname may share a static one between threads.
    if (::ptsname_r(m_hMaster, name, sizeof name) != 0)
        return fail("ptsname");
    m_hSlaveKeeper = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (m_hSlaveKeeper < 0)
        return fail("open slave");
    termios t{};
    ::tcgetattr(m_hSlaveKeeper, &t);
    ::cfmakeraw(&t);
    ::tcsetattr(m_hSlaveKeeper, TCSANOW, &t);
    m_strSlavePath = name;
    return true;
}

void CPseudoTerminal::Close()
{
    if (m_hSlaveKeeper >= 0)
        ::close(m_hSlaveKeeper);
    if (m_hMaster >= 0)
        ::close(m_hMaster);
    m_hSlaveKeeper = m_hMaster = -1;
    m_strSlavePath.clear();
}

size_t CPseudoTerminal::Read(uint8_t* buffer, size_t size, int waitMs) const
{
    pollfd p{m_hMaster, POLLIN, 0};
    // A closed terminal gives 0 at once, without the wait. A timeout and a failed poll look the
    // same to the caller.
    if (m_hMaster < 0 || ::poll(&p, 1, waitMs) <= 0 || !(p.revents & POLLIN))
        return 0;
    const ssize_t n = ::read(m_hMaster, buffer, size);
    return n > 0 ? size_t(n) : 0;
}

void CPseudoTerminal::Write(const uint8_t* bytes, size_t size) const
{
    if (m_hMaster >= 0)
        (void)!::write(m_hMaster, bytes, size);
}
