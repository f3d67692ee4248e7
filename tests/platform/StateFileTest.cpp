#include "platform/StateFile.h"
#include "platform/NamedLock.h"
#include "tests/support/PtyFixture.h"
#include "tests/support/ScopedEnvironment.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace
{
using namespace std::chrono;

// What one call did in a child process of its own.
struct COutcome
{
    bool m_bReturned = false; // the call returned (the child was not ended by its alarm)
    int m_nResult = -1;
    std::string m_strProblem; // CStateFile::Problem() after the call
    std::string m_strText;    // what the call handed back
    milliseconds m_elapsed{};
};

// Runs call in a child process that an alarm ends after a few seconds: a call that waits (an open of a named pipe)
// fails the test instead of hanging it. The problem is cleared before the call.
COutcome RunBounded(const std::function<int(std::string& text)>& call)
{
    COutcome outcome;
    int ends[2];
    if (::pipe(ends) != 0)
        return outcome;
    const auto start = steady_clock::now();
    const pid_t pid = ::fork();
    if (pid == 0)
    {
        ::close(ends[0]);
        ::alarm(5);
        ::signal(SIGXFSZ, SIG_IGN); // a write past the file size limit fails with EFBIG instead
        CStateFile::ClearProblem();
        std::string text;
        const int result = call(text);
        const std::string report = std::to_string(result) + "\n" + CStateFile::Problem() + "\n" + text;
        const bool bSent = ::write(ends[1], report.data(), report.size()) == ssize_t(report.size());
        ::_exit(bSent ? 0 : 1);
    }
    ::close(ends[1]);
    std::string report;
    char buffer[512];
    // Ends with the child, by its alarm at the latest.
    for (ssize_t n; pid > 0 && (n = ::read(ends[0], buffer, sizeof buffer)) > 0;)
        report.append(buffer, size_t(n));
    ::close(ends[0]);
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid)
        return outcome;
    outcome.m_elapsed = duration_cast<milliseconds>(steady_clock::now() - start);
    outcome.m_bReturned = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    std::istringstream lines(report);
    std::string result;
    std::getline(lines, result);
    std::getline(lines, outcome.m_strProblem);
    outcome.m_strText.assign(std::istreambuf_iterator<char>(lines), {});
    outcome.m_nResult = result.empty() ? -1 : std::stoi(result);
    return outcome;
}

std::string FileText(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

mode_t TypeOf(const std::string& path)
{
    struct stat st
    {
    };
    return ::lstat(path.c_str(), &st) == 0 ? st.st_mode & S_IFMT : 0;
}

constexpr const char* kOldText = "quorel-line 1\n0 1.2.3 4 0 0\n";

// A named pipe put in place of a line's state file once blocked every relay call for ever in its open, and a
// folder or another kind of file under the name was not told.
TEST(StateFile, WhatStandsUnderTheNameIsToldAndNothingWaits)
{
    UsePrivateLockFolder();
    const std::string target = (fs::temp_directory_path() / ("quorel-state-target-" + std::to_string(::getpid())));
    int sock = -1;
    const struct
    {
        const char* m_pszKind; // as Problem() names it; nullptr for a regular file or none
        mode_t m_nType;        // what stands under the name before each call, 0 for nothing
        std::function<bool(const std::string& path)> m_arrange; // false: the case cannot be arranged here
    } rows[] = {
        {nullptr, 0, [](const std::string&) { return true; }},
        {nullptr, S_IFREG,
         [](const std::string& path)
         {
             std::ofstream(path, std::ios::binary) << kOldText;
             return ::chmod(path.c_str(), 0600) == 0;
         }},
        {"a named pipe", S_IFIFO, [](const std::string& path) { return ::mkfifo(path.c_str(), 0600) == 0; }},
        {"a folder", S_IFDIR, [](const std::string& path) { return ::mkdir(path.c_str(), 0700) == 0; }},
        {"a socket", S_IFSOCK,
         [&sock](const std::string& path)
         {
             if (sock >= 0)
                 ::close(sock);
             sock = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
             sockaddr_un address{};
             address.sun_family = AF_UNIX;
             path.copy(address.sun_path, sizeof address.sun_path - 1);
             return ::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 && ::listen(sock, 1) == 0;
         }},
        {"a symbolic link", S_IFLNK,
         [&target](const std::string& path)
         {
             std::ofstream(target, std::ios::binary) << kOldText;
             return ::symlink(target.c_str(), path.c_str()) == 0;
         }},
        {"a character device", S_IFCHR,
         [](const std::string& path)
         { return ::geteuid() == 0 && ::mknod(path.c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0; }},
    };
    const std::string name = "state-row";
    const std::string path = CStateFile::PathOf(name);
    ASSERT_EQ(path, CNamedLock::LockFilePath(name));
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.m_pszKind ? row.m_pszKind : row.m_nType ? "a regular file" : "nothing");
        const std::string problem = row.m_pszKind ? path + " is " + row.m_pszKind + ", not a regular file" : "";
        const struct
        {
            const char* m_pszCall;
            std::function<int(std::string&)> m_call;
            int m_nResult;  // with nothing or a regular file of the user under the name
            int m_nRefused; // with anything else there
        } calls[] = {
            {"Read", [&](std::string& text) { return int(CStateFile::Read(path, text)); },
             row.m_nType ? CStateFile::kOk : CStateFile::kMissing, CStateFile::kNotRegularFile},
            {"Write", [&](std::string&) { return int(CStateFile::Write(path, "quorel-line 1\n1\n")); }, CStateFile::kOk,
             CStateFile::kNotRegularFile},
            {"Remove", [&](std::string&) { return int(CStateFile::Remove(path)); }, CStateFile::kOk,
             CStateFile::kNotRegularFile},
            {"Lock", [&](std::string&) { return int(CNamedLock(name).Lock(0)); }, 1, 0},
        };
        for (const auto& call : calls)
        {
            SCOPED_TRACE(call.m_pszCall);
            fs::remove_all(path);
            fs::remove(target);
            if (!row.m_arrange(path))
            {
                std::printf("skipped: %s (needs root)\n", row.m_pszKind);
                break;
            }
            const COutcome outcome = RunBounded(call.m_call);
            ASSERT_TRUE(outcome.m_bReturned) << "the call waited";
            EXPECT_LT(outcome.m_elapsed, seconds(1));
            EXPECT_EQ(outcome.m_strProblem, problem);
            EXPECT_EQ(outcome.m_nResult, row.m_pszKind ? call.m_nRefused : call.m_nResult);
            const bool bReadsTheFile =
                row.m_nType == S_IFREG && call.m_nResult == CStateFile::kOk && std::string(call.m_pszCall) == "Read";
            EXPECT_EQ(outcome.m_strText, bReadsTheFile ? kOldText : "");
            if (row.m_pszKind)
            {
                EXPECT_EQ(TypeOf(path), row.m_nType) << "left as it was";
            }
            if (row.m_nType == S_IFLNK)
            {
                EXPECT_EQ(FileText(target), kOldText) << "nothing reached the link's target";
            }
        }
        if (sock >= 0)
            ::close(sock);
        sock = -1;
    }

    // What the calls did to a regular file of the user, or in its place.
    fs::remove_all(path);
    EXPECT_EQ(CStateFile::Write(path, "quorel-line 1\n1 long enough to be cut\n"), CStateFile::kOk);
    EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(CStateFile::Write(path, "quorel-line 1\n0\n"), CStateFile::kOk);
    std::string text;
    EXPECT_EQ(CStateFile::Read(path, text), CStateFile::kOk);
    EXPECT_EQ(text, "quorel-line 1\n0\n") << "a shorter text leaves nothing of the old one";
    EXPECT_EQ(CStateFile::Read(path, text, 7), CStateFile::kOk);
    EXPECT_EQ(text, "quorel-");
    EXPECT_EQ(CStateFile::Remove(path), CStateFile::kOk);
    EXPECT_FALSE(fs::exists(path));
    EXPECT_EQ(CStateFile::Remove(path), CStateFile::kOk) << "a missing file is removed";
    fs::remove(target);
}

TEST(StateFile, AWriteThatFailsLeavesNoHalfWrittenState)
{
    UsePrivateLockFolder();
    const std::string path = CStateFile::PathOf("state-cut");
    std::ofstream(path, std::ios::binary) << kOldText;
    const COutcome outcome = RunBounded(
        [&](std::string&)
        {
            // The new text outgrows what the file may hold after 16 bytes.
            const rlimit limit{16, 16};
            ::setrlimit(RLIMIT_FSIZE, &limit);
            return int(CStateFile::Write(path, "quorel-line 1\n1 9.9.9 77 1 123456789\n"));
        });
    ASSERT_TRUE(outcome.m_bReturned);
    EXPECT_EQ(outcome.m_nResult, CStateFile::kFailed);
    EXPECT_EQ(outcome.m_strProblem, path + " cannot be written: File too large");
    EXPECT_EQ(FileText(path), "") << "some of the old text after some of the new could read as a valid state";
    fs::remove(path);
}

// Fault mended: a state that could not be written was forgotten at once, so that the process read the file that
// was left (or none: "in step") at its next operation. The process keeps what it could not write, and reads it back
// until a write succeeds; the file then holds it.
TEST(StateFile, WhatCannotBeWrittenIsKeptByTheProcess)
{
    UsePrivateLockFolder();
    const std::string path = CStateFile::PathOf("state-kept");
    fs::remove(path);
    const COutcome outcome = RunBounded(
        [&](std::string& text)
        {
            const rlimit none{0, RLIM_INFINITY};
            ::setrlimit(RLIMIT_FSIZE, &none);
            ::signal(SIGXFSZ, SIG_IGN);
            const int written = int(CStateFile::Write(path, "kept\n"));
            std::string kept;
            const bool readBack = CStateFile::Read(path, kept) == CStateFile::kOk && kept == "kept\n";
            const rlimit any{RLIM_INFINITY, RLIM_INFINITY};
            ::setrlimit(RLIMIT_FSIZE, &any);
            const bool writtenLater = CStateFile::Write(path, "later\n") == CStateFile::kOk;
            CStateFile::Read(path, text);
            return written * 100 + (readBack ? 10 : 0) + (writtenLater ? 1 : 0);
        });
    ASSERT_TRUE(outcome.m_bReturned);
    EXPECT_EQ(outcome.m_nResult, CStateFile::kFailed * 100 + 11) << "failed, read back, then written";
    EXPECT_EQ(outcome.m_strText, "later\n");
    EXPECT_EQ(FileText(path), "later\n");
    fs::remove(path);
}

// Fault mended: a runtime folder that cannot hold the files made every relay operation fail without a word.
TEST(StateFile, AFolderThatCannotHoldTheFilesIsNamedByTheStateFilesAndTheLock)
{
    const fs::path root = fs::temp_directory_path() / ("quorel-badfolders-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root);
    const fs::path plain = root / "plain"; // a regular file where folders are looked for
    std::ofstream(plain) << "x";
    const fs::path closed = root / "closed";
    fs::create_directory(closed);
    fs::permissions(closed, fs::perms::owner_read | fs::perms::owner_exec);
    const std::string uid = std::to_string(::getuid());
    const struct
    {
        const char* m_pszCase;
        std::string m_strRuntime; // XDG_RUNTIME_DIR
        std::string m_strProblem; // what Problem() says
        bool m_bHeldOffByModes;   // permission bits alone refuse the files (not for root)
    } rows[] = {
        {"a folder that refuses new files, to root too", kUnwritableRuntimeFolder,
         std::string("the folder ") + kUnwritableRuntimeFolder +
             " cannot hold the relay link's files: No such file or directory",
         false},
        {"a folder of mode 0500", closed.string(),
         "the folder " + closed.string() + " cannot hold the relay link's files: Permission denied", true},
        {"no usable folder at all", (plain / "run").string(),
         "no folder can hold the relay link's files: " + (plain / "run").string() + ", " +
             (plain / ("quorel-" + uid)).string() + " and " + (plain / "cache/quorel-locks").string() +
             " are not folders of this user closed to others",
         false},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.m_pszCase);
        if (row.m_bHeldOffByModes && ::geteuid() == 0)
        {
            std::printf("skipped: %s (root writes there)\n", row.m_pszCase);
            continue;
        }
        CScopedEnvironment env({{"XDG_RUNTIME_DIR", row.m_strRuntime.c_str()},
                                {"TMPDIR", plain.c_str()},
                                {"XDG_CACHE_HOME", (plain / "cache").c_str()}});
        const COutcome written =
            RunBounded([](std::string&) { return int(CStateFile::Write(CStateFile::PathOf("line-x"), "x\n")); });
        ASSERT_TRUE(written.m_bReturned);
        EXPECT_EQ(written.m_nResult, CStateFile::kFailed);
        EXPECT_EQ(written.m_strProblem, row.m_strProblem);
        // The machine-wide lock fails at once, counted as a lock that could not be taken at all, not as a busy one.
        const COutcome locked = RunBounded(
            [](std::string& counts)
            {
                const bool bLocked = CNamedLock("Link").Lock(2000);
                counts = std::to_string(CNamedLock::FailedOpens("Link")) + " " +
                         std::to_string(CNamedLock::TimedOutWaits("Link"));
                return int(bLocked);
            });
        ASSERT_TRUE(locked.m_bReturned);
        EXPECT_EQ(locked.m_nResult, 0);
        EXPECT_LT(locked.m_elapsed, seconds(1));
        EXPECT_EQ(locked.m_strText, "1 0");
        EXPECT_EQ(locked.m_strProblem, written.m_strProblem);
    }
    fs::permissions(closed, fs::perms::owner_all);
    fs::remove_all(root);
}
} // namespace
