#include "NamedLock.h"

#include "ExchangePump.h"

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace
{
// A folder fit for the user's lock files: a real folder (not a link), the user's own, and closed to everyone
// else. Anything else could be someone else's trap, or make our locks wait on files another user holds.
bool IsPrivateFolder(const std::string& dir)
{
    struct stat st
    {
    };
    return ::lstat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::getuid() &&
           (st.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

// dir when it is private, after creating it (mode 0700) when it is not there; empty otherwise.
std::string PrivateFolder(const std::string& dir)
{
    ::mkdir(dir.c_str(), 0700);
    return IsPrivateFolder(dir) ? dir : std::string();
}

std::string AbsoluteVariable(const char* name)
{
    const char* value = std::getenv(name);
    return value && value[0] == '/' ? std::string(value) : std::string();
}

std::string RuntimeFolder()
{
    if (std::string dir = AbsoluteVariable("XDG_RUNTIME_DIR"); !dir.empty() && IsPrivateFolder(dir))
        return dir;
    // The shared temporary folder first: its name is fixed, so another user may have taken it; then a folder in
    // the user's cache, which no one else can create.
    std::string temp = AbsoluteVariable("TMPDIR");
    if (temp.empty())
        temp = "/tmp";
    if (std::string dir = PrivateFolder(temp + "/quorel-" + std::to_string(::getuid())); !dir.empty())
        return dir;
    std::string cache = AbsoluteVariable("XDG_CACHE_HOME");
    if (cache.empty())
    {
        std::string home = AbsoluteVariable("HOME");
        if (home.empty())
            if (const struct passwd* user = ::getpwuid(::getuid()); user && user->pw_dir && user->pw_dir[0] == '/')
                home = user->pw_dir;
        if (home.empty())
            return {};
        cache = home + "/.cache";
    }
    ::mkdir(cache.c_str(), 0700);
    return PrivateFolder(cache + "/quorel-locks");
}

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
