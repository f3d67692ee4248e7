#pragma once

#include <cstdio>
#include <string>
#include <sys/types.h>
#include <vector>

// relaycall run as a program from the tests' own folder: its exit code and what it printed on its output and on
// its error output.
struct CRelayCallRun
{
    int m_nExit = -1; // -1 when it could not be started or did not exit by itself
    std::string m_strOut;
    std::string m_strErr;
};

// runtimeFolder, when given, is the child's XDG_RUNTIME_DIR (where the link keeps its lock and what it knows of each
// line); otherwise it has the test's own.
CRelayCallRun RunRelayCall(const std::vector<std::string>& args, const std::string& runtimeFolder = {});

// relaycall started as RunRelayCall starts it and sent signal (SIGKILL, SIGINT) killMs after it started, unless it
// ended before: what it printed, and its exit code, 128 + the signal's number when a signal ended it (-1 when it
// did not end within a few seconds more and had to be killed).
CRelayCallRun RunRelayCallKilled(const std::vector<std::string>& args, int signal, int killMs,
                                 const std::string& runtimeFolder = {});

// Waits at most waitMs for a child to end; one still running then is killed (SIGKILL) and reaped. Its exit code,
// 128 + the signal's number when a signal ended it, or -1 when it had to be killed or could not be waited for.
int WaitForChild(pid_t pid, int waitMs);

// relaysim run as a program from the tests' own folder, its output read through a pipe, its error output kept
// for ErrorText. Stopped (SIGTERM) when the object goes; one that does not end within a few seconds is killed.
class CRelaySimProcess
{
public:
    explicit CRelaySimProcess(const std::vector<std::string>& args);
    ~CRelaySimProcess();
    CRelaySimProcess(const CRelaySimProcess&) = delete;
    CRelaySimProcess& operator=(const CRelaySimProcess&) = delete;

    // The next line of its output without the line end; empty at the end.
    std::string ReadLine();
    // Its exit code once it ended by itself within waitMs; -1 otherwise (it is then killed).
    int Wait(int waitMs = kWaitMs);
    // Sends it a signal (SIGTERM, SIGINT) and waits as Wait does; a relay stopped by SIGSTOP is let go on to take it.
    int Stop(int signal, int waitMs = kWaitMs);
    // Sends it a signal without waiting: SIGSTOP stops the relay as a whole, SIGCONT lets it go on.
    void Signal(int signal);

    static constexpr int kWaitMs = 30000;
    // What it wrote on its error output so far.
    std::string ErrorText() const;

private:
    pid_t m_pid = -1;
    int m_nExit = -1;
    std::FILE* m_pOut = nullptr;
    std::FILE* m_pErr = nullptr; // an unnamed temporary file
};
