#include "RelayCallRun.h"

#include "platform/SharedLibrary.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <string_view>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace
{
// The test's environment, with XDG_RUNTIME_DIR set to runtimeFolder unless that is empty.
std::vector<std::string> ToolEnvironment(const std::string& runtimeFolder)
{
    constexpr std::string_view kRuntimeVariable = "XDG_RUNTIME_DIR=";
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        if (runtimeFolder.empty() || !std::string_view(*e).starts_with(kRuntimeVariable))
            env.emplace_back(*e);
    if (!runtimeFolder.empty())
        env.push_back(std::string(kRuntimeVariable) + runtimeFolder);
    return env;
}

// Spawns a program of the tests' own folder with its output into a pipe (read end in out) and its error output
// into err, with runtimeFolder as its XDG_RUNTIME_DIR when given. The process id, or -1.
pid_t SpawnTool(const char* name, const std::vector<std::string>& args, int& out, std::FILE* err,
                const std::string& runtimeFolder = {})
{
    const std::string program = CSharedLibrary::ProgramFolder() + "/" + name;
    int pipeEnds[2];
    out = -1;
    // Close-on-exec: a tool spawned meanwhile by another thread of the test must not hold the write end, or the
    // reader would see the end of this tool's output only when that one ends.
    if (::pipe2(pipeEnds, O_CLOEXEC) != 0)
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
    std::vector<std::string> env = ToolEnvironment(runtimeFolder);
    std::vector<char*> envp;
    for (std::string& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    pid_t pid = -1;
    if (::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data()) != 0)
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

namespace
{
// relaycall run to its end, or sent killSignal killMs after it started (killSignal 0: never). Its exit code as
// WaitForChild gives it.
CRelayCallRun RunRelayCallUntil(const std::vector<std::string>& args, const std::string& runtimeFolder, int killSignal,
                                int killMs)
{
    std::FILE* err = std::tmpfile();
    int out = -1;
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = SpawnTool("relaycall", args, out, err, runtimeFolder);
    CRelayCallRun run;
    // Every call ends within a few minutes even against a relay that never answers; one still running then hangs.
    constexpr int kCallMs = 240000;
    // A killed call ends at once: a few seconds more let a loaded machine deliver the signal.
    constexpr int kKilledCallMs = 10000;
    auto deadline = start + std::chrono::milliseconds(kCallMs);
    const auto killAt = start + std::chrono::milliseconds(killMs);
    bool bKilled = killSignal == 0;
    char buf[256];
    while (out >= 0)
    {
        const auto now = std::chrono::steady_clock::now();
        if (!bKilled && now >= killAt)
        {
            ::kill(pid, killSignal);
            bKilled = true;
            deadline = now + std::chrono::milliseconds(kKilledCallMs);
        }
        const auto until = bKilled ? deadline : std::min(deadline, killAt);
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - now).count();
        pollfd readable{out, POLLIN, 0};
        const int ready = left > 0 ? ::poll(&readable, 1, int(left)) : 0;
        if (ready < 0 || (ready == 0 && bKilled))
            break;
        if (ready == 0)
            continue; // time to send the signal
        const ssize_t n = ::read(out, buf, sizeof buf);
        if (n <= 0)
            break;
        run.m_strOut.append(buf, size_t(n));
    }
    if (out >= 0)
        ::close(out);
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    run.m_nExit = WaitForChild(pid, int(std::max<std::chrono::milliseconds::rep>(left.count(), 0)));
    run.m_strErr = FileText(err);
    if (err)
        std::fclose(err);
    return run;
}
} // namespace

CRelayCallRun RunRelayCall(const std::vector<std::string>& args, const std::string& runtimeFolder)
{
    CRelayCallRun run = RunRelayCallUntil(args, runtimeFolder, 0, 0);
    if (run.m_nExit >= 128)
        run.m_nExit = -1;
    return run;
}

CRelayCallRun RunRelayCallKilled(const std::vector<std::string>& args, int signal, int killMs,
                                 const std::string& runtimeFolder)
{
    return RunRelayCallUntil(args, runtimeFolder, signal, killMs);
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
    {
        ::kill(m_pid, signal);
        ::kill(m_pid, SIGCONT);
    }
    return Wait(waitMs);
}

void CRelaySimProcess::Signal(int signal)
{
    if (m_pid > 0 && m_nExit < 0)
        ::kill(m_pid, signal);
}

std::string CRelaySimProcess::ErrorText() const
{
    return FileText(m_pErr);
}
