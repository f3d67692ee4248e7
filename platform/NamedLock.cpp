#include "NamedLock.h"

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace
{
std::string RuntimeFolder()
{
    if (const char* dir = std::getenv("XDG_RUNTIME_DIR"); dir && *dir)
    {
        struct stat st{};
        if (::stat(dir, &st) == 0 && S_ISDIR(st.st_mode))
            return dir;
    }
    // A private folder of our own: created 0700 and used only when it belongs to us.
    std::string dir = "/tmp/quorel-" + std::to_string(::getuid());
    ::mkdir(dir.c_str(), 0700);
    struct stat st{};
    if (::lstat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::getuid())
        return dir;
    return {};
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
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void CNamedLock::Unlock()
{
    if (!m_bLocked)
        return;
    ::flock(m_hFile, LOCK_UN);
    m_bLocked = false;
}
