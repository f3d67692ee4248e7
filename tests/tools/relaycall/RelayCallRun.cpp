#include "RelayCallRun.h"

#include "platform/SharedLibrary.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

CRelayCallRun RunRelayCall(const std::vector<std::string>& args)
{
    const std::string program = CSharedLibrary::ProgramFolder() + "/relaycall";
    int out[2];
    if (::pipe(out) != 0)
        return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::vector<char*> argv = {const_cast<char*>(program.c_str())};
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = ::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    CRelayCallRun run;
    char buf[256];
    for (ssize_t n; (n = ::read(out[0], buf, sizeof buf)) > 0;)
        run.m_strOut.append(buf, size_t(n));
    ::close(out[0]);
    int status = 0;
    if (spawned == 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status))
        run.m_nExit = WEXITSTATUS(status);
    return run;
}
