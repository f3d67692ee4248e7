#include "ReplacingFile.h"

#include "RegularFile.h"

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

// The kind of what is under path when it is not a regular file ("a FIFO", ...); empty for a regular file or
// nothing (a link is followed: one that leads nowhere is replaced as a name).
std::string ReplacedKind(const std::string& path)
{
    struct stat status
    {
    };
    if (::stat(path.c_str(), &status) != 0)
        return {};
    return CRegularFile::KindText(status.st_mode);
}

std::string RefusalText(const std::string& path, const std::string& kind)
{
    return "Cannot save \"" + path + "\": it is " + kind + ", not a regular file.";
}

void SyncFolderOf(const std::string& path)
{
    int folder = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0)
    {
        ::fsync(folder);
        ::close(folder);
    }
}
} // namespace

std::string CReplacingFile::RefusedText(const std::string& path)
{
    const std::string kind = ReplacedKind(path);
    return kind.empty() ? std::string() : RefusalText(path, kind);
}

bool CReplacingFile::CheckTarget()
{
    const std::string kind = ReplacedKind(m_strPath);
    if (kind.empty())
        return true;
    m_strRefusedKind = kind;
    m_nError = kind == "a folder" ? EISDIR : EINVAL;
    m_strError = RefusalText(m_strPath, kind);
    return false;
}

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
    m_strRefusedKind.clear();
    const std::filesystem::path target(path);
    if (target.filename().empty())
        return Fail(EISDIR);
    // Nothing is created beside a FIFO, a device or a folder: the commit would put a file in its place.
    if (!CheckTarget())
        return false;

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

bool CReplacingFile::Flush()
{
    if (m_hFile < 0)
        return Fail(EBADF);
    if (::fsync(m_hFile) != 0)
        return Fail(errno);
    // The file under the temporary name must still be this one: nothing else is renamed over the target.
    struct stat held
    {
    }, named{};
    if (::fstat(m_hFile, &held) != 0 || ::lstat(m_strTemporary.c_str(), &named) != 0)
        return Fail(errno);
    if (held.st_dev != named.st_dev || held.st_ino != named.st_ino)
        return Fail(ENOENT);
    return true;
}

bool CReplacingFile::RenameIntoPlace()
{
    // Renamed while still open and locked, so that no clean-up of another save can take it for a leftover.
    if (::rename(m_strTemporary.c_str(), m_strPath.c_str()) != 0)
        return Fail(errno);
    ::close(m_hFile);
    m_hFile = -1;
    m_strTemporary.clear();
    return true;
}

bool CReplacingFile::Commit()
{
    if (m_hFile < 0)
        return Fail(EBADF);
    // What came under the name since Create is refused as it would have been then.
    if (!CheckTarget() || !Flush() || !RenameIntoPlace())
    {
        Abandon();
        return false;
    }
    // The rename itself reaches the disk with the folder.
    SyncFolderOf(m_strPath);
    return true;
}

bool CReplacingFile::CommitPair(CReplacingFile& first, CReplacingFile& second, std::string& strError)
{
    auto fail = [&](CReplacingFile& failed)
    {
        strError = failed.ErrorText();
        first.Abandon();
        second.Abandon();
        return false;
    };
    for (CReplacingFile* file : {&first, &second})
    {
        const bool bReady = file->IsOpen() ? file->CheckTarget() && file->Flush() : file->Fail(EBADF);
        if (!bReady)
            return fail(*file);
    }

    // The old first file goes aside, locked while it is there so that no other save takes it for a leftover of a
    // killed one, under a name of its own that a placeholder holds until the rename replaces it.
    std::string aside;
    int hAside = -1;
    int hHeld = -1;
    struct stat old
    {
    };
    if (::lstat(first.m_strPath.c_str(), &old) == 0)
    {
        hHeld = ::open(first.m_strPath.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
        if (hHeld >= 0)
            ::flock(hHeld, LOCK_EX | LOCK_NB);
        hAside = CreateTemporary(first.m_strPath, O_WRONLY, aside);
        if (hAside < 0 || ::rename(first.m_strPath.c_str(), aside.c_str()) != 0)
        {
            first.Fail(errno);
            if (hAside >= 0)
            {
                ::unlink(aside.c_str());
                ::close(hAside);
            }
            if (hHeld >= 0)
                ::close(hHeld);
            return fail(first);
        }
    }
    auto release = [&]
    {
        if (hAside >= 0)
            ::close(hAside);
        if (hHeld >= 0)
            ::close(hHeld);
    };
    if (!second.RenameIntoPlace())
    {
        // Nothing new is in place yet: the old pair is whole again once its first file is back.
        if (!aside.empty())
            ::rename(aside.c_str(), first.m_strPath.c_str());
        release();
        return fail(second);
    }
    if (!first.RenameIntoPlace())
    {
        // The new second file is in place: the old first file must not come back beside it.
        if (!aside.empty())
            ::unlink(aside.c_str());
        release();
        SyncFolderOf(second.m_strPath);
        return fail(first);
    }
    if (!aside.empty())
        ::unlink(aside.c_str());
    release();
    SyncFolderOf(first.m_strPath);
    if (FolderOf(second.m_strPath) != FolderOf(first.m_strPath))
        SyncFolderOf(second.m_strPath);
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
    m_strRefusedKind.clear();
    m_strError = "Cannot save \"" + m_strPath + "\": " + std::system_category().message(error) + ".";
    return false;
}
