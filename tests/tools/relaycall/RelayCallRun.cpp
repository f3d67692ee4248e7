#include "RelayCallRun.h"

#include "platform/SharedLibrary.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace
{
// Spawns a program of the tests' own folder with its output into a pipe (read end in out) and its error output
// into err. The process id, or -1.
pid_t SpawnTool(const char* name, const std::vector<std::string>& args, int& out, std::FILE* err)
{
    const std::string program = CSharedLibrary::ProgramFolder() + "/" + name;
    int pipeEnds[2];
    out = -1;
    if (::pipe(pipeEnds) != 0)
        return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    if (err)
        posix_spawn_file_actions_adddup2(&actions, ::fileno(err), STDERR_FILENO);
    std::vector<char*> argv = {const_cast<char*>(program.c_str())};
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = -1;
    if (::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ) != 0)
        pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[1]);
    out = pipeEnds[0];
    return pid;
}

std::string FileText(std::FILE* file)
{
    std::string text;
    if (!file)
        return text;
    std::fflush(file);
    std::rewind(file);
    char buf[256];
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, file)) > 0;)
        text.append(buf, n);
    return text;
}
} // namespace

int WaitForChild(pid_t pid, int waitMs)
{
    if (pid <= 0)
        return -1;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
    for (;;)
    {
        int status = 0;
        const pid_t ended = ::waitpid(pid, &status, WNOHANG);
        if (ended == pid)
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        if (ended < 0)
            return -1;
        if (std::chrono::steady_clock::now() >= deadline)
            break;
        ::poll(nullptr, 0, 10);
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    return -1;
}

CRelayCallRun RunRelayCall(const std::vector<std::string>& args)
{
    std::FILE* err = std::tmpfile();
    int out = -1;
    const pid_t pid = SpawnTool("relaycall", args, out, err);
    CRelayCallRun run;
    // Every call ends within a few minutes even against a relay that never answers; one still running then hangs.
    constexpr int kCallMs = 240000;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kCallMs);
    char buf[256];
    while (out >= 0)
    {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd readable{out, POLLIN, 0};
        if (left.count() <= 0 || ::poll(&readable, 1, int(left.count())) <= 0)
            break;
        const ssize_t n = ::read(out, buf, sizeof buf);
        if (n <= 0)
            break;
        run.m_strOut.append(buf, size_t(n));
    }
    if (out >= 0)
        ::close(out);
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    const int exitCode = WaitForChild(pid, int(std::max<std::chrono::milliseconds::rep>(left.count(), 0)));
    run.m_nExit = exitCode < 128 ? exitCode : -1;
    run.m_strErr = FileText(err);
    if (err)
        std::fclose(err);
    return run;
}

CRelaySimProcess::CRelaySimProcess(const std::vector<std::string>& args) : m_pErr(std::tmpfile())
{
    int out = -1;
    m_pid = SpawnTool("relaysim", args, out, m_pErr);
    if (out >= 0)
        m_pOut = ::fdopen(out, "r");
}

CRelaySimProcess::~CRelaySimProcess()
{
    if (m_pid > 0 && m_nExit < 0)
        Stop(SIGTERM, 5000);
    if (m_pOut)
        std::fclose(m_pOut);
    if (m_pErr)
        std::fclose(m_pErr);
}

std::string CRelaySimProcess::ReadLine()
{
    char line[512];
    if (!m_pOut || !std::fgets(line, sizeof line, m_pOut))
        return {};
    std::string text = line;
    if (!text.empty() && text.back() == '\n')
        text.pop_back();
    return text;
}

int CRelaySimProcess::Wait(int waitMs)
{
    if (m_pid > 0 && m_nExit < 0)
    {
        m_nExit = WaitForChild(m_pid, waitMs);
        m_pid = -1; // reaped, or killed and reaped
    }
    return m_nExit;
}

int CRelaySimProcess::Stop(int signal, int waitMs)
{
    if (m_pid > 0 && m_nExit < 0)
        ::kill(m_pid, signal);
    return Wait(waitMs);
}

std::string CRelaySimProcess::ErrorText() const
{
    return FileText(m_pErr);
}
