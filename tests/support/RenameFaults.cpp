#include "RenameFaults.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <stdio.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
int g_nKillAt = 0;
int g_nFailAt = 0;
int g_nFailError = 0;
} // namespace

// Found before the C library's by every library of the program (the program's own symbols come first).
extern "C" __attribute__((visibility("default"))) int rename(const char* from, const char* to) noexcept
{
    if (g_nKillAt > 0 && --g_nKillAt == 0)
        ::kill(::getpid(), SIGKILL);
    if (g_nFailAt > 0 && --g_nFailAt == 0)
    {
        errno = g_nFailError;
        return -1;
    }
    return ::renameat(AT_FDCWD, from, AT_FDCWD, to);
}

namespace RenameFaults
{
bool RunKilledAtRename(int n, const std::function<void()>& work)
{
    const pid_t child = ::fork();
    if (child < 0)
        return false;
    if (child == 0)
    {
        g_nKillAt = n;
        work();
        ::_exit(0);
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child)
        return false;
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

void FailRename(int n, int error)
{
    g_nFailAt = n;
    g_nFailError = error;
}
} // namespace RenameFaults
