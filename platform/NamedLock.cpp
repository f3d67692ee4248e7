#include "NamedLock.h"

#include "ExchangePump.h"
#include "RuntimeFolder.h"
#include "StateFile.h"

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
// What befell the locks of each name in this process; the program and the libraries it loads share it.
struct CLockCounts
{
    unsigned long m_nTimedOutWaits = 0; // waits that ran out of time while someone held the lock
    unsigned long m_nFailedOpens = 0;   // Lock calls that found no lock file they could open or create
};

std::mutex g_lockCountsMutex;
std::map<std::string, CLockCounts>& LockCounts()
{
    static std::map<std::string, CLockCounts> counts;
    return counts;
}

void CountLockEvent(const std::string& name, unsigned long CLockCounts::*count)
{
    std::lock_guard lock(g_lockCountsMutex);
    ++(LockCounts()[name].*count);
}

unsigned long LockCountOf(const std::string& name, unsigned long CLockCounts::*count)
{
    std::lock_guard lock(g_lockCountsMutex);
    const auto found = LockCounts().find(name);
    return found == LockCounts().end() ? 0 : found->second.*count;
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
    // Never waits, and locks nothing but a regular file of the user: a link planted under the lock's name must not
    // make us create or lock another file, nor a named pipe put in its place hold us up. Without a runtime folder
    // (an empty path), or when it refuses the file, CStateFile::Problem() says why.
    CStateFile::EResult result = CStateFile::kOk;
    m_hFile = CStateFile::Open(LockFilePath(m_strName), O_RDWR | O_CREAT, result);
    if (m_hFile < 0)
        CountLockEvent(m_strName, &CLockCounts::m_nFailedOpens);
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
            CountLockEvent(m_strName, &CLockCounts::m_nTimedOutWaits);
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        IExchangePump::PumpIfDue();
    }
}

unsigned long CNamedLock::TimedOutWaits(const std::string& name)
{
    return LockCountOf(name, &CLockCounts::m_nTimedOutWaits);
}

unsigned long CNamedLock::FailedOpens(const std::string& name)
{
    return LockCountOf(name, &CLockCounts::m_nFailedOpens);
}

void CNamedLock::Unlock()
{
    if (!m_bLocked)
        return;
    ::flock(m_hFile, LOCK_UN);
    m_bLocked = false;
}
