#include "LineState.h"

#include "platform/NamedLock.h"
#include "platform/SerialPort.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace
{
constexpr const char* kLineStateMagic = "quorel-line 1";

// Which opening of which port of which process the counts belong to.
std::string OpeningOf(int handle)
{
    return std::to_string(::getpid()) + "." + std::to_string(PortOpening(handle)) + "." + std::to_string(handle);
}
} // namespace

std::string LineStatePath(int handle)
{
    struct stat st = {};
    if (handle < 0 || ::fstat(handle, &st) != 0)
        return {};
    // A character device by its device number (another device of the same number is proved, not trusted); anything
    // else (a pipe, a socket) by its file system and inode.
    const std::string key =
        S_ISCHR(st.st_mode)
            ? "c" + std::to_string(unsigned(major(st.st_rdev))) + "-" + std::to_string(unsigned(minor(st.st_rdev)))
            : "f" + std::to_string((unsigned long long)st.st_dev) + "-" + std::to_string((unsigned long long)st.st_ino);
    return CNamedLock::LockFilePath("line-" + key);
}

CLineState LoadLineState(int handle)
{
    CLineState state;
    const std::string path = LineStatePath(handle);
    if (path.empty())
        return state;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return state; // a line nobody has spoken on yet
    char text[256] = {};
    const ssize_t got = ::read(fd, text, sizeof text - 1);
    ::close(fd);
    char magic[32] = {};
    char opening[96] = {};
    int inStep = 0;
    int proofOwed = 0;
    long long owed = 0;
    long long proofSent = 0;
    if (got <= 0 ||
        std::sscanf(text, "%31[^\n]\n%d %95s %lld %d %lld", magic, &inStep, opening, &owed, &proofOwed, &proofSent) !=
            6 ||
        std::strcmp(magic, kLineStateMagic) != 0)
    {
        state.m_bInStep = false; // damaged: whatever was on the line is unknown, so it is proved again
        return state;
    }
    state.m_bInStep = inStep != 0;
    // What an earlier opening of the port was owed dies with it.
    if (OpeningOf(handle) == opening)
    {
        state.m_nOwedFrames = owed > 0 ? owed : 0;
        state.m_bProofOwed = proofOwed != 0;
        state.m_nProofSentMs = proofSent;
    }
    return state;
}

void StoreLineState(int handle, const CLineState& state)
{
    const std::string path = LineStatePath(handle);
    if (path.empty())
        return;
    char text[256];
    const int length =
        std::snprintf(text, sizeof text, "%s\n%d %s %lld %d %lld\n", kLineStateMagic, state.m_bInStep ? 1 : 0,
                      OpeningOf(handle).c_str(), state.m_nOwedFrames, state.m_bProofOwed ? 1 : 0, state.m_nProofSentMs);
    if (length <= 0 || size_t(length) >= sizeof text)
        return;
    // O_NOFOLLOW: a link planted under the file's name must not make us write another file.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return;
    if (::pwrite(fd, text, size_t(length), 0) == length)
        (void)::ftruncate(fd, length);
    ::close(fd);
}
