#include "ReplacingFile.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <random>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace
{
std::string FolderOf(const std::string& path)
{
    std::filesystem::path folder = std::filesystem::path(path).parent_path();
    return folder.empty() ? "." : folder.string();
}
} // namespace

CReplacingFile::~CReplacingFile()
{
    Abandon();
}

bool CReplacingFile::Create(const std::string& path)
{
    Abandon();
    m_strPath = path;
    m_nError = 0;
    m_strError.clear();
    const std::filesystem::path target(path);
    if (target.filename().empty())
        return Fail(EISDIR);

    RemoveLeftovers(path);
    m_hFile = CreateTemporary(path, O_WRONLY, m_strTemporary);
    if (m_hFile < 0)
    {
        m_strTemporary.clear();
        return Fail(errno);
    }
    struct stat old
    {
    };
    if (::stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode))
        ::fchmod(m_hFile, old.st_mode & 07777);
    return true;
}

bool CReplacingFile::Write(const void* data, size_t size)
{
    if (m_hFile < 0)
        return Fail(EBADF);
    const auto* bytes = static_cast<const char*>(data);
    for (size_t done = 0; done < size;)
    {
        ssize_t n = ::write(m_hFile, bytes + done, size - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return Fail(errno);
        if (n == 0)
            return Fail(EIO);
        done += size_t(n);
    }
    return true;
}

bool CReplacingFile::Commit()
{
    if (m_hFile < 0)
        return Fail(EBADF);
    if (::fsync(m_hFile) != 0)
    {
        int error = errno;
        Abandon();
        return Fail(error);
    }
    // Renamed while still open and locked, so that no clean-up of another save can take it for a leftover.
    if (::rename(m_strTemporary.c_str(), m_strPath.c_str()) != 0)
    {
        int error = errno;
        Abandon();
        return Fail(error);
    }
    ::close(m_hFile);
    m_hFile = -1;
    m_strTemporary.clear();
    // The rename itself reaches the disk with the folder.
    int folder = ::open(FolderOf(m_strPath).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0)
    {
        ::fsync(folder);
        ::close(folder);
    }
    return true;
}

void CReplacingFile::Abandon()
{
    if (m_hFile >= 0)
    {
        ::close(m_hFile);
        m_hFile = -1;
    }
    if (!m_strTemporary.empty())
    {
        ::unlink(m_strTemporary.c_str());
        m_strTemporary.clear();
    }
}

namespace
{
std::string TemporaryPrefix(const std::filesystem::path& target)
{
    return std::string(".").append(target.filename().string()).append(".");
}

// ".NAME.xxxxxxxx.tmp" for the target's file name NAME.
bool IsTemporaryName(const std::string& name, const std::string& prefix)
{
    constexpr size_t kDigits = 8;
    constexpr std::string_view kSuffix = ".tmp";
    if (name.size() != prefix.size() + kDigits + kSuffix.size() || name.compare(0, prefix.size(), prefix) != 0 ||
        name.compare(prefix.size() + kDigits, kSuffix.size(), kSuffix) != 0)
        return false;
    for (size_t i = prefix.size(); i < prefix.size() + kDigits; ++i)
        if (!std::isxdigit(static_cast<unsigned char>(name[i])))
            return false;
    return true;
}

bool SameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}
} // namespace

int CReplacingFile::CreateTemporary(const std::string& target, int access, std::string& temporary)
{
    const std::filesystem::path path(target);
    const std::filesystem::path folder(FolderOf(target));
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt)
    {
        char suffix[16];
        std::snprintf(suffix, sizeof suffix, "%08x", static_cast<unsigned>(random()));
        temporary = (folder / (TemporaryPrefix(path) + suffix + ".tmp")).string();
        // Created with the ordinary permissions (0666 less the umask); callers copy an existing file's.
        const int fd = ::open(temporary.c_str(), access | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd < 0 && errno == EEXIST)
            continue;
        if (fd < 0)
            return -1;
        // Between the open and the lock another save's clean-up may have taken the new file for a leftover and
        // removed it: the file is ours only when it is locked and still under its name.
        struct stat held
        {
        }, named{};
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &held) == 0 && ::lstat(temporary.c_str(), &named) == 0 &&
            SameFile(held, named))
            return fd;
        ::close(fd);
    }
    temporary.clear();
    errno = EEXIST;
    return -1;
}

void CReplacingFile::RemoveLeftovers(const std::string& target)
{
    const std::filesystem::path path(target);
    if (path.filename().empty())
        return;
    const std::string prefix = TemporaryPrefix(path);
    std::error_code ec;
    std::filesystem::directory_iterator entries(FolderOf(target), ec);
    if (ec)
        return;
    for (const auto& entry : entries)
    {
        const std::string name = entry.path().filename().string();
        if (!IsTemporaryName(name, prefix))
            continue;
        const std::string leftover = entry.path().string();
        const int fd = ::open(leftover.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat held
        {
        }, named{};
        // A save in progress holds the lock; a killed one's lock went with its process.
        if (::fstat(fd, &held) == 0 && S_ISREG(held.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
            ::lstat(leftover.c_str(), &named) == 0 && SameFile(held, named))
            ::unlink(leftover.c_str());
        ::close(fd);
    }
}

bool CReplacingFile::Fail(int error)
{
    m_nError = error;
    m_strError = "Cannot save \"" + m_strPath + "\": " + std::system_category().message(error) + ".";
    return false;
}
