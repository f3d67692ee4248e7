#include "StateFile.h"

#include "NamedLock.h"
#include "RuntimeFolder.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace
{
// The latest problem of the process; the program and the libraries it loads share it.
std::mutex g_stateFileProblemMutex;
std::string& StateFileProblemText()
{
    static std::string text;
    return text;
}

// What this process wrote but could not keep on file, by path: read back in place of the file until a write of the
// same path succeeds, so that the process never forgets what it knew of a line.
std::map<std::string, std::string>& UnkeptTexts()
{
    static std::map<std::string, std::string> texts;
    return texts;
}

CStateFile::EResult StateFileFailed(CStateFile::EResult result, std::string problem)
{
    std::lock_guard lock(g_stateFileProblemMutex);
    StateFileProblemText() = std::move(problem);
    return result;
}

std::string StateFileErrorText(int error)
{
    return std::system_category().message(error);
}

std::string StateFileKindText(mode_t mode)
{
    if (S_ISFIFO(mode))
        return "a named pipe";
    if (S_ISDIR(mode))
        return "a folder";
    if (S_ISSOCK(mode))
        return "a socket";
    if (S_ISCHR(mode))
        return "a character device";
    if (S_ISBLK(mode))
        return "a block device";
    if (S_ISLNK(mode))
        return "a symbolic link";
    return "a special file";
}

std::string StateFileFolderOf(const std::string& path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : slash == 0 ? std::string("/") : path.substr(0, slash);
}

// A folder that cannot take a new file or a byte more: no such folder, no right to write there, a read-only or
// full file system.
CStateFile::EResult StateFolderFailed(const std::string& path, int error)
{
    return StateFileFailed(CStateFile::kFailed,
                           "the folder " + StateFileFolderOf(path) +
                               " cannot hold the relay link's files: " + StateFileErrorText(error));
}

// Why RuntimeFolder() found none: the folders it looked at, each not a folder of the user closed to others.
std::string NoStateFolderText()
{
    std::vector<std::string> tried;
    RuntimeFolder(&tried);
    std::string text = "no folder can hold the relay link's files: ";
    if (tried.empty())
        return text + "neither XDG_RUNTIME_DIR nor HOME names one";
    for (size_t i = 0; i < tried.size(); ++i)
        text += (i == 0 ? "" : i + 1 == tried.size() ? " and " : ", ") + tried[i];
    return text + (tried.size() == 1 ? " is not a folder" : " are not folders") + " of this user closed to others";
}

// Told for what stands under the name: something that is not a regular file, or another user's file; kOk when it
// is a regular file of the user.
CStateFile::EResult StateFileRefused(const std::string& path, const struct stat& st)
{
    if (!S_ISREG(st.st_mode))
        return StateFileFailed(CStateFile::kNotRegularFile,
                               path + " is " + StateFileKindText(st.st_mode) + ", not a regular file");
    if (st.st_uid != ::getuid())
        return StateFileFailed(CStateFile::kNotOwned, path + " belongs to another user");
    return CStateFile::kOk;
}
} // namespace

std::string CStateFile::PathOf(const std::string& name)
{
    return CNamedLock::LockFilePath(name);
}

int CStateFile::Open(const std::string& path, int flags, EResult& result)
{
    if (path.empty())
    {
        result = StateFileFailed(kFailed, NoStateFolderText());
        return -1;
    }
    // O_NOFOLLOW: a link planted under the name must not make us read, create or write another file (the open
    // fails with ELOOP). O_NONBLOCK: the open of a named pipe returns at once (for writing with ENXIO when no one
    // reads it) instead of waiting for its other end, for ever if none comes; a device could wait for its
    // carrier. O_NOCTTY: a terminal named here must not become ours.
    const int fd = ::open(path.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0600);
    if (fd < 0)
    {
        const int error = errno;
        struct stat st
        {
        };
        const int found = ::lstat(path.c_str(), &st) == 0 ? 0 : errno;
        if (found == 0)
        {
            // ELOOP for a link, ENXIO for a named pipe without reader or a socket, EISDIR for a folder.
            result = StateFileRefused(path, st);
            if (result == kOk)
                result = StateFileFailed(kFailed, path + " cannot be used: " + StateFileErrorText(error));
        }
        else if (error == ENOENT && found == ENOENT && !(flags & O_CREAT))
            result = kMissing; // a file nobody has written yet
        else
            result = StateFolderFailed(path, error);
        return -1;
    }
    struct stat st
    {
    };
    if (::fstat(fd, &st) != 0)
        result = StateFileFailed(kFailed, path + " cannot be used: " + StateFileErrorText(errno));
    else
        result = StateFileRefused(path, st);
    if (result != kOk)
    {
        ::close(fd);
        return -1;
    }
    return fd;
}

CStateFile::EResult CStateFile::Read(const std::string& path, std::string& text, size_t maxBytes)
{
    text.clear();
    {
        std::lock_guard lock(g_stateFileProblemMutex);
        if (const auto it = UnkeptTexts().find(path); it != UnkeptTexts().end())
        {
            text = it->second.substr(0, maxBytes);
            return kOk;
        }
    }
    EResult result = kOk;
    const int fd = Open(path, O_RDONLY, result);
    if (fd < 0)
        return result;
    char buffer[1024];
    while (text.size() < maxBytes)
    {
        const ssize_t n = ::read(fd, buffer, std::min(sizeof buffer, maxBytes - text.size()));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
        {
            result = StateFileFailed(kFailed, path + " cannot be read: " + StateFileErrorText(errno));
            text.clear();
            break;
        }
        if (n == 0)
            break;
        text.append(buffer, size_t(n));
    }
    ::close(fd);
    return result;
}

CStateFile::EResult CStateFile::Write(const std::string& path, const std::string& text)
{
    const EResult result = WriteFile(path, text);
    std::lock_guard lock(g_stateFileProblemMutex);
    if (result == kOk)
        UnkeptTexts().erase(path);
    else if (!path.empty())
        UnkeptTexts()[path] = text;
    return result;
}

CStateFile::EResult CStateFile::WriteFile(const std::string& path, const std::string& text)
{
    EResult result = kOk;
    const int fd = Open(path, O_WRONLY | O_CREAT, result);
    if (fd < 0)
        return result;
    int error = 0;
    for (size_t done = 0; done < text.size() && !error;)
    {
        const ssize_t n = ::pwrite(fd, text.data() + done, text.size() - done, off_t(done));
        if (n > 0)
            done += size_t(n);
        else if (n == 0)
            error = ENOSPC;
        else if (errno != EINTR)
            error = errno;
    }
    // Cut to the new length: a shorter text leaves nothing of the old one behind it.
    if (!error && ::ftruncate(fd, off_t(text.size())) != 0)
        error = errno;
    if (error)
    {
        // Some of the old text after some of the new could read as a valid state: an empty file reads as
        // damaged. Cutting a file to nothing needs no space.
        (void)::ftruncate(fd, 0);
        ::close(fd);
        if (error == ENOSPC || error == EDQUOT || error == EROFS)
            return StateFolderFailed(path, error);
        return StateFileFailed(kFailed, path + " cannot be written: " + StateFileErrorText(error));
    }
    ::close(fd);
    return kOk;
}

CStateFile::EResult CStateFile::Remove(const std::string& path)
{
    {
        std::lock_guard lock(g_stateFileProblemMutex);
        UnkeptTexts().erase(path);
    }
    if (path.empty())
        return StateFileFailed(kFailed, NoStateFolderText());
    struct stat st
    {
    };
    if (::lstat(path.c_str(), &st) != 0)
        return errno == ENOENT ? kOk : StateFolderFailed(path, errno);
    if (const EResult refused = StateFileRefused(path, st); refused != kOk)
        return refused;
    if (::unlink(path.c_str()) != 0 && errno != ENOENT)
        return StateFolderFailed(path, errno);
    return kOk;
}

std::string CStateFile::Problem()
{
    std::lock_guard lock(g_stateFileProblemMutex);
    return StateFileProblemText();
}

void CStateFile::ClearProblem()
{
    std::lock_guard lock(g_stateFileProblemMutex);
    StateFileProblemText().clear();
}
