#include "NamedLock.h"

#include "ExchangePump.h"
#include "RuntimeFolder.h"

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

namespace
{
// The waits that ran out of time, by lock name; the program and the libraries it loads share them.
std::mutex g_timedOutMutex;
std::map<std::string, unsigned long>& TimedOutCounts()
{
    static std::map<std::string, unsigned long> counts;
    return counts;
}

void CountTimedOutWait(const std::string& name)
{
    std::lock_guard lock(g_timedOutMutex);
    ++TimedOutCounts()[name];
}
} // namespace

CNamedLock::CNamedLock(std::string name) : m_strName(std::move(name)) {}

CNamedLock::~CNamedLock()
{
    Unlock();
    if (m_hFile >= 0)
        ::close(m_hFile);
}

std::string CNamedLock::LockFilePath(const std::string& name)
{
    std::string folder = RuntimeFolder();
    if (folder.empty())
        return {};
    std::string safe;
    for (char c : name)
    {
        bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
        safe += ok ? c : '_';
    }
    return folder + "/" + safe + ".lock";
}

bool CNamedLock::OpenFile()
{
    if (m_hFile >= 0)
        return true;
    std::string path = LockFilePath(m_strName);
    if (path.empty())
        return false;
    // O_NOFOLLOW: a link planted under the lock's name must not make us create or lock another file.
    m_hFile = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    return m_hFile >= 0;
}

bool CNamedLock::Lock(unsigned timeoutMs)
{
    if (m_bLocked)
        return true;
    if (!OpenFile())
        return false;
    // Real time, not the injectable pause: this wait is not one of the protocol's pauses.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;)
    {
        if (::flock(m_hFile, LOCK_EX | LOCK_NB) == 0)
        {
            m_bLocked = true;
            return true;
        }
        if (errno != EWOULDBLOCK && errno != EINTR)
            return false;
        if (std::chrono::steady_clock::now() >= deadline)
        {
            CountTimedOutWait(m_strName);
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        IExchangePump::PumpIfDue();
    }
}

unsigned long CNamedLock::TimedOutWaits(const std::string& name)
{
    std::lock_guard lock(g_timedOutMutex);
    const auto found = TimedOutCounts().find(name);
    return found == TimedOutCounts().end() ? 0 : found->second;
}

void CNamedLock::Unlock()
{
    if (!m_bLocked)
        return;
    ::flock(m_hFile, LOCK_UN);
    m_bLocked = false;
}
