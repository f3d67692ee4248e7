/*
 * Puts its own rename and unlink in front of the C library's and lets a test arm a fault in them.
 * The arming functions store counters or a callback in the globals below, and the two replacements
 * use them up call by call. Kills are armed in a forked child, while failures and the callback act
 * in the calling process.
 */
#include "RenameFaults.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <stdio.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

namespace
{
int g_nKillAtRename = 0;
int g_nKillAtUnlink = 0;
int g_nFailAt = 0;
int g_nFailCount = 0;
int g_nFailError = 0;
std::string g_strBeforeOnto;
std::function<void()> g_beforeOnto;

bool RunKilled(int& nKillAt, int n, const std::function<void()>& work)
{
    const pid_t child = ::fork();
    if (child < 0)
        return false;
    if (child == 0)
    {
        // Set after the fork, so the parent's counter stays as it was.
        nKillAt = n;
        work();
        ::_exit(0);
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child)
        return false;
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}
} // namespace

// Found before the C library's by every library of the program (the program's own symbols come first).
extern "C" __attribute__((visibility("default"))) int rename(const char* from, const char* to) noexcept
{
    // The paths are compared as text: another spelling of the same file does not match.
    if (g_beforeOnto && g_strBeforeOnto == to)
    {
        // Disarmed first: the work may rename onto the same path.
        const std::function<void()> work = std::exchange(g_beforeOnto, nullptr);
        // Runs before the counters are looked at, so renames made by the work count towards an
        // armed kill or failure.
        work();
    }
    if (g_nKillAtRename > 0 && --g_nKillAtRename == 0)
        ::kill(::getpid(), SIGKILL);
    if (g_nFailAt > 0 && --g_nFailAt == 0)
    {
        // FailRename(2, e, 3): the first rename works, the second fails and leaves count 2, the
        // third leaves 1, the fourth leaves 0 and does not rearm, so the fifth works.
        if (--g_nFailCount > 0)
            g_nFailAt = 1;
        errno = g_nFailError;
        return -1;
    }
    // renameat is a separate symbol, so this does not call back into the replacement.
    return ::renameat(AT_FDCWD, from, AT_FDCWD, to);
}

extern "C" __attribute__((visibility("default"))) int unlink(const char* path) noexcept
{
    if (g_nKillAtUnlink > 0 && --g_nKillAtUnlink == 0)
        ::kill(::getpid(), SIGKILL);
    return ::unlinkat(AT_FDCWD, path, 0);
}

namespace RenameFaults
{
bool RunKilledAtRename(int n, const std::function<void()>& work)
{
    return RunKilled(g_nKillAtRename, n, work);
}

bool RunKilledAtUnlink(int n, const std::function<void()>& work)
{
    return RunKilled(g_nKillAtUnlink, n, work);
}

void FailRename(int n, int error, int count)
{
    g_nFailAt = n;
    g_nFailCount = count;
    g_nFailError = error;
}

void RunBeforeRenameOnto(const std::string& to, std::function<void()> work)
{
    g_strBeforeOnto = to;
    g_beforeOnto = std::move(work);
}
} // namespace RenameFaults
