#include "ReplacingFile.h"

#include "RegularFile.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <random>
#include <set>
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

std::string SaveErrorText(const std::string& path, int error)
{
    return "Cannot save \"" + path + "\": " + std::system_category().message(error) + ".";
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

constexpr size_t kTokenDigits = 8;

// The eight hex digits xxxxxxxx of a name prefix + "xxxxxxxx" + suffix; empty for any other name.
std::string HiddenToken(const std::string& name, const std::string& prefix, std::string_view suffix)
{
    if (name.size() != prefix.size() + kTokenDigits + suffix.size() || name.compare(0, prefix.size(), prefix) != 0 ||
        name.compare(prefix.size() + kTokenDigits, suffix.size(), suffix) != 0)
        return {};
    for (size_t i = prefix.size(); i < prefix.size() + kTokenDigits; ++i)
        if (!std::isxdigit(static_cast<unsigned char>(name[i])))
            return {};
    return name.substr(prefix.size(), kTokenDigits);
}

// ".NAME.xxxxxxxx.tmp" for the target's file name NAME.
bool IsTemporaryName(const std::string& name, const std::string& prefix)
{
    return !HiddenToken(name, prefix, ".tmp").empty();
}

std::string RandomToken(std::random_device& random)
{
    char token[16];
    std::snprintf(token, sizeof token, "%08x", static_cast<unsigned>(random()));
    return token;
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
        temporary = (folder / (TemporaryPrefix(path) + RandomToken(random) + ".tmp")).string();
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
    m_strError = SaveErrorText(m_strPath, error);
    return false;
}

// ---------------------------------------------------------------------------------------------------------
// A pair of files

namespace
{
constexpr std::string_view kOldSuffix = ".old";
constexpr std::string_view kNoneSuffix = ".none";

bool NameExists(const std::string& path)
{
    struct stat status
    {
    };
    return ::lstat(path.c_str(), &status) == 0;
}

// path's hidden name of token with suffix: ".NAME.xxxxxxxx.old" beside it.
std::string HiddenName(const std::string& path, const std::string& token, std::string_view suffix)
{
    const std::filesystem::path target(path);
    return (std::filesystem::path(FolderOf(path)) / (TemporaryPrefix(target) + token + std::string(suffix))).string();
}

void RemoveName(const std::string& path)
{
    ::unlink(path.c_str());
}
} // namespace

// What one save set aside, by the token its names share: the old first file, the old second file, or the mark
// that there was no second file.
struct CReplacingPair::CAside
{
    CAside(const std::string& first, const std::string& second, const std::string& token)
        : m_strFirst(HiddenName(first, token, kOldSuffix)), m_strSecond(HiddenName(second, token, kOldSuffix)),
          m_strNone(HiddenName(second, token, kNoneSuffix))
    {
    }
    void Remove() const
    {
        for (const std::string* name : {&m_strSecond, &m_strNone, &m_strFirst})
            if (NameExists(*name))
                RemoveName(*name);
    }

    std::string m_strFirst;
    std::string m_strSecond;
    std::string m_strNone;
};

CReplacingPair::~CReplacingPair()
{
    Abandon();
}

std::string CReplacingPair::KeptText(const std::string& path, const std::string& aside)
{
    return "The old file \"" + path + "\" could not be put back: it is kept as \"" + aside + "\".";
}

bool CReplacingPair::Fail(const std::string& text)
{
    m_strError = text;
    return false;
}

bool CReplacingPair::Lock(const std::string& path, int& hLock, std::string& lockPath)
{
    const std::filesystem::path target(path);
    lockPath = (std::filesystem::path(FolderOf(path)) / (TemporaryPrefix(target) + "lock")).string();
    // The save before may remove the lock file between our open and our flock: the lock is ours only when the
    // file locked is still the one under the name.
    for (int attempt = 0; attempt < 100; ++attempt)
    {
        const int fd =
            ::open(lockPath.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
        if (fd < 0)
            return Fail(SaveErrorText(path, errno));
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0)
        {
            const int error = errno;
            ::close(fd);
            return Fail(error == EWOULDBLOCK ? "Cannot save \"" + path + "\": another save of this file is under way."
                                             : SaveErrorText(path, error));
        }
        struct stat held
        {
        }, named{};
        if (::fstat(fd, &held) == 0 && ::lstat(lockPath.c_str(), &named) == 0 && SameFile(held, named))
        {
            if (S_ISREG(held.st_mode))
            {
                hLock = fd;
                return true;
            }
            ::close(fd);
            return Fail(SaveErrorText(path, EEXIST));
        }
        ::close(fd);
    }
    return Fail(SaveErrorText(path, EAGAIN));
}

void CReplacingPair::Unlock()
{
    for (auto [hLock, path] : {std::pair{&m_hFirstLock, &m_strFirstLock}, std::pair{&m_hSecondLock, &m_strSecondLock}})
        if (*hLock >= 0)
        {
            // Removed while still held, so that a save waiting on it takes the name afresh.
            RemoveName(*path);
            ::close(*hLock);
            *hLock = -1;
        }
}

bool CReplacingPair::PutBack(const CAside& aside, int& error, std::string& kept) const
{
    const std::string& first = m_first.m_strPath;
    const std::string& second = m_second.m_strPath;
    bool bSecond = true;
    if (NameExists(aside.m_strSecond))
    {
        if (::rename(aside.m_strSecond.c_str(), second.c_str()) != 0)
        {
            error = errno;
            bSecond = false;
        }
    }
    else if (NameExists(aside.m_strNone))
    {
        // There was no second file: a new one goes.
        if (::unlink(second.c_str()) != 0 && errno != ENOENT)
        {
            error = errno;
            bSecond = false;
        }
        else
            RemoveName(aside.m_strNone);
    }
    if (!bSecond)
    {
        // The old first file stays aside too: beside what is now under the second name it would be half a pair.
        if (NameExists(aside.m_strSecond))
            kept += "\n" + KeptText(second, aside.m_strSecond);
        if (NameExists(aside.m_strFirst))
            kept += "\n" + KeptText(first, aside.m_strFirst);
        return false;
    }
    if (NameExists(aside.m_strFirst) && ::rename(aside.m_strFirst.c_str(), first.c_str()) != 0)
    {
        error = errno;
        kept += "\n" + KeptText(first, aside.m_strFirst);
        return false;
    }
    return true;
}

bool CReplacingPair::Recover()
{
    const std::string& first = m_first.m_strPath;
    const std::string& second = m_second.m_strPath;
    std::set<std::string> tokens;
    for (auto [path, suffixes] : {std::pair{&first, std::vector<std::string_view>{kOldSuffix}},
                                  std::pair{&second, std::vector<std::string_view>{kOldSuffix, kNoneSuffix}}})
    {
        const std::string prefix = TemporaryPrefix(std::filesystem::path(*path));
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(FolderOf(*path), ec))
            for (std::string_view suffix : suffixes)
                if (std::string token = HiddenToken(entry.path().filename().string(), prefix, suffix); !token.empty())
                    tokens.insert(token);
    }
    if (tokens.empty())
        return true;
    std::string kept;
    int error = 0;
    for (const std::string& token : tokens)
    {
        const CAside aside(first, second, token);
        // The first name holds a file again only once the save put its new pair in place: what it set aside
        // is spent.
        if (NameExists(first))
            aside.Remove();
        else
            PutBack(aside, error, kept);
    }
    SyncFolderOf(first);
    if (FolderOf(second) != FolderOf(first))
        SyncFolderOf(second);
    if (!kept.empty())
        return Fail(SaveErrorText(first, error) + kept);
    return true;
}

bool CReplacingPair::Create(const std::string& firstPath, const std::string& secondPath)
{
    Abandon();
    m_strError.clear();
    for (const std::string* path : {&firstPath, &secondPath})
        if (std::filesystem::path(*path).filename().empty())
            return Fail(SaveErrorText(*path, EISDIR));
    if (std::filesystem::path(firstPath).lexically_normal() == std::filesystem::path(secondPath).lexically_normal())
        return Fail(SaveErrorText(secondPath, EINVAL));
    // The paths are the files' own from here: a recovery reads them before the files are created.
    m_first.m_strPath = firstPath;
    m_second.m_strPath = secondPath;
    if (!Lock(firstPath, m_hFirstLock, m_strFirstLock) || !Lock(secondPath, m_hSecondLock, m_strSecondLock) ||
        !Recover())
    {
        Unlock();
        return false;
    }
    for (CReplacingFile* file : {&m_first, &m_second})
        if (!file->Create(file == &m_first ? firstPath : secondPath))
        {
            m_strError = file->ErrorText();
            Abandon();
            return false;
        }
    return true;
}

bool CReplacingPair::Commit()
{
    if (m_hFirstLock < 0 || m_hSecondLock < 0)
    {
        m_first.Fail(EBADF);
        return Fail(m_first.ErrorText());
    }
    for (CReplacingFile* file : {&m_first, &m_second})
    {
        const bool bReady = file->IsOpen() ? file->CheckTarget() && file->Flush() : file->Fail(EBADF);
        if (!bReady)
        {
            m_strError = file->ErrorText();
            Abandon();
            return false;
        }
    }
    const std::string& first = m_first.m_strPath;
    const std::string& second = m_second.m_strPath;
    auto syncFolders = [&]
    {
        SyncFolderOf(first);
        if (FolderOf(second) != FolderOf(first))
            SyncFolderOf(second);
    };
    // Names no other file has: the lock keeps other saves of the pair away, and the names are checked.
    std::random_device random;
    std::string token = RandomToken(random);
    for (int attempt = 0; attempt < 100; ++attempt, token = RandomToken(random))
    {
        const CAside candidate(first, second, token);
        if (!NameExists(candidate.m_strFirst) && !NameExists(candidate.m_strSecond) && !NameExists(candidate.m_strNone))
            break;
    }
    const CAside aside(first, second, token);
    auto failed = [&](CReplacingFile& file, int error)
    {
        file.Fail(error);
        m_strError = file.ErrorText();
        int putBackError = 0;
        std::string kept;
        if (!PutBack(aside, putBackError, kept))
            m_strError += kept;
        syncFolders();
        Abandon();
        return false;
    };

    // The old first file goes first: from then on readers find no pair until the new one is whole.
    if (NameExists(first) && ::rename(first.c_str(), aside.m_strFirst.c_str()) != 0)
        return failed(m_first, errno);
    if (NameExists(second))
    {
        if (::rename(second.c_str(), aside.m_strSecond.c_str()) != 0)
            return failed(m_second, errno);
    }
    else
    {
        const int hNone = ::open(aside.m_strNone.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (hNone < 0)
            return failed(m_second, errno);
        ::close(hNone);
    }
    if (!m_second.RenameIntoPlace())
        return failed(m_second, m_second.Error());
    if (!m_first.RenameIntoPlace())
        return failed(m_first, m_first.Error());
    syncFolders();
    aside.Remove();
    Unlock();
    return true;
}

void CReplacingPair::Abandon()
{
    m_first.Abandon();
    m_second.Abandon();
    Unlock();
}
