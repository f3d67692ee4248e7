// relaycall, each call a new process, on lines whose state the link keeps from one process to the next: a call killed
// in the middle of an exchange, a runtime folder that holds the link's lock but takes no new file, and relays that
// refuse some or all of the reads that prove a line. Every value read is compared whole with the relay's own, read on
// a clean line first: a call gives the relay's own values or fails, never other values. The rows of a table run side
// by side, each with a relay and a runtime folder of its own, so that no row waits for another's lock.

#include "tests/tools/relaycall/RelayCallRun.h"

#include "platform/NamedLock.h"
#include "protocol/link/MessObj.h"
#include "tests/support/ScopedEnvironment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <sys/mount.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace
{
using Clock = std::chrono::steady_clock;

struct CFamily
{
    const char* m_pszName;
    const char* m_pszLibrary;
    const char* m_pszCatalog;
    const char* m_pszAlarmRead;
    const char* m_pszSettingsRead;
    const char* m_pszSettingsWrite; // carries the password
};

const CFamily kKzr{"kzr", "KzrProtocol", "830R041261110", "getalarm", "getconfig", "sendconfig"};
const CFamily kVyr{"vyr", "VyrProtocol", "831TC40261110", "getvyralarm", "getvyrconfig", "sendvyrconfig"};

// The simulated relay's password unless it is given another.
constexpr const char* kRelayPassword = "    ";
// A relay that answers every request late, past the moment a call is killed.
constexpr const char* kLateMs = "800";
// The longest a call may take: a few attempts of a frame's read time-out, a proof and a pause, never a wait for what
// the relay owes.
constexpr double kLongestCallSeconds = 40.0;
// What Connect tells of a unit that never answered; a relay that answered is not told so.
constexpr const char* kNotConnectedText = "Please make sure that the unit is connected.";
// What relaycall says on its error output of a relay that answered but whose line could not be proved.
// Said of a relay that answered in the call, or on the line within the last minute.
constexpr const char* kUnprovedLineText = "its answers could not be proved to be in step with the requests";
// How it begins when bytes came in the call, and when nothing came in the call but the relay was heard lately.
constexpr const char* kHeardNowText = "relaycall: the relay answered, but its answers could not be proved";
constexpr const char* kHeardLatelyText = "relaycall: nothing came now; the relay answered on this line within the last "
                                         "minute, but its answers could not be proved";

// A private folder in the temporary folder (mode 0700), removed with all it holds when the object goes.
class CPrivateFolder
{
public:
    CPrivateFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "quorel-line-XXXXXX").string();
        if (::mkdtemp(pattern.data()))
            m_strPath = pattern;
    }
    ~CPrivateFolder()
    {
        std::error_code ignored;
        if (!m_strPath.empty())
            std::filesystem::remove_all(m_strPath, ignored);
    }
    CPrivateFolder(const CPrivateFolder&) = delete;
    CPrivateFolder& operator=(const CPrivateFolder&) = delete;
    const std::string& Path() const { return m_strPath; }

private:
    std::string m_strPath;
};

// A runtime folder that holds the link's lock file and can take no new file: a small file system of its own whose
// inodes are all taken, the lock file's among them. Unmounted and removed when the object goes. Error() says why
// it could not be had (mounting needs the right to, which a test run as root in a container may lack).
class CFullRuntimeFolder
{
public:
    explicit CFullRuntimeFolder(const std::string& lockFileName)
    {
        if (m_folder.Path().empty())
        {
            m_strError = std::string("no temporary folder: ") + std::strerror(errno);
            return;
        }
        if (::mount("tmpfs", m_folder.Path().c_str(), "tmpfs", MS_NOSUID | MS_NODEV | MS_NOEXEC,
                    "size=256k,nr_inodes=8,mode=0700") != 0)
        {
            m_strError = "cannot mount a small file system on " + m_folder.Path() + ": " + std::strerror(errno);
            return;
        }
        m_bMounted = true;
        const int lock = ::open((m_folder.Path() + "/" + lockFileName).c_str(), O_CREAT | O_EXCL | O_WRONLY, 0600);
        if (lock < 0)
        {
            m_strError = "cannot create the link's lock file: " + std::string(std::strerror(errno));
            return;
        }
        ::close(lock);
        // Every inode left goes to a file of its own; a few more than the file system has, to be sure it is full.
        int error = 0;
        for (int i = 0; i < 64 && error != ENOSPC; ++i)
        {
            const int fd =
                ::open((m_folder.Path() + "/taken-" + std::to_string(i)).c_str(), O_CREAT | O_EXCL | O_WRONLY, 0600);
            error = fd < 0 ? errno : 0;
            if (fd >= 0)
                ::close(fd);
        }
        if (error != ENOSPC)
            m_strError = "the small file system on " + m_folder.Path() + " still takes new files";
    }
    ~CFullRuntimeFolder()
    {
        if (m_bMounted && ::umount2(m_folder.Path().c_str(), 0) != 0)
            ::umount2(m_folder.Path().c_str(), MNT_DETACH);
    }
    CFullRuntimeFolder(const CFullRuntimeFolder&) = delete;
    CFullRuntimeFolder& operator=(const CFullRuntimeFolder&) = delete;

    const std::string& Path() const { return m_folder.Path(); }
    const std::string& Error() const { return m_strError; }

private:
    CPrivateFolder m_folder; // removed after the file system on it is gone
    bool m_bMounted = false;
    std::string m_strError;
};

// How a row puts the line out of step before (or during) the calls it checks.
enum class EUpset
{
    KilledCall, // a relay that answers every request kLateMs late, and a call killed m_nMs into it
    Garbage,    // the relay's first frame is garbage
    Stall,      // the relay stops m_nMs at the third frame of the first call's first exchange, then answers all
    Stop,       // the relay process is stopped (SIGSTOP) as the first call starts and goes on (SIGCONT) m_nMs later
};

struct CUpset
{
    EUpset m_eKind;
    int m_nMs;
    int m_nSignal = 0;            // KilledCall: SIGKILL or SIGINT
    const char* m_pszKilled = {}; // KilledCall: the command killed
};

std::string UpsetText(const CUpset& upset)
{
    switch (upset.m_eKind)
    {
    case EUpset::KilledCall:
        return std::string(upset.m_pszKilled) + " killed by " + sigabbrev_np(upset.m_nSignal) + " after " +
               std::to_string(upset.m_nMs) + " ms";
    case EUpset::Garbage:
        return "a garbled answer";
    case EUpset::Stall:
        return "a stall of " + std::to_string(upset.m_nMs) + " ms";
    case EUpset::Stop:
        return "a stop of " + std::to_string(upset.m_nMs) + " ms";
    }
    return {};
}

std::vector<std::string> CallArgs(const CFamily& family, const std::string& port, const std::string& command)
{
    std::vector<std::string> args = {"--library", family.m_pszLibrary, "--port", port, "--unit", "1", command};
    if (command == family.m_pszSettingsWrite)
        args.insert(args.end(), {"--password", kRelayPassword});
    return args;
}

// What one row's calls gave, in order, each with its command and the time it took; or why the row could not run.
struct CRowRun
{
    std::string m_strSetup;
    std::vector<std::string> m_commands;
    std::vector<CRelayCallRun> m_runs;
    std::vector<double> m_seconds;
};

// A row's relay, started with the family's identity and relayMore, and the calls a row makes to it, each a new
// process with the row's runtime folder; what they gave goes to the row.
class CRowLine
{
public:
    CRowLine(const CFamily& family, const std::vector<std::string>& relayMore, const std::string& runtimeFolder,
             CRowRun& row)
        : m_family(family), m_strRuntime(runtimeFolder), m_row(row), m_relay(RelayArgs(family, relayMore))
    {
        const std::string ready = m_relay.ReadLine();
        if (ready.rfind("PORT ", 0) == 0)
            m_strPort = ready.substr(5);
        else
            m_row.m_strSetup = "relaysim did not start: " + ready + m_relay.ErrorText();
    }

    bool Started() const { return !m_strPort.empty(); }
    CRelaySimProcess& Relay() { return m_relay; }

    // Makes the call; with stopMs, the relay is stopped (SIGSTOP) as the call starts and goes on stopMs later.
    const CRelayCallRun& Call(const std::string& command, int stopMs = 0)
    {
        std::thread resume;
        if (stopMs > 0)
        {
            m_relay.Signal(SIGSTOP);
            resume = std::thread(
                [this, stopMs]
                {
                    std::this_thread::sleep_for(std::chrono::milliseconds(stopMs));
                    m_relay.Signal(SIGCONT);
                });
        }
        const auto start = Clock::now();
        m_row.m_runs.push_back(RunRelayCall(CallArgs(m_family, m_strPort, command), m_strRuntime));
        m_row.m_seconds.push_back(std::chrono::duration<double>(Clock::now() - start).count());
        m_row.m_commands.push_back(command);
        if (resume.joinable())
            resume.join();
        return m_row.m_runs.back();
    }

    // A call of command killed by signal killMs after it started; not one of the row's calls.
    void Kill(const std::string& command, int signal, int killMs)
    {
        RunRelayCallKilled(CallArgs(m_family, m_strPort, command), signal, killMs, m_strRuntime);
    }

private:
    static std::vector<std::string> RelayArgs(const CFamily& family, const std::vector<std::string>& more)
    {
        std::vector<std::string> args = {"--family",  family.m_pszName,    "--unit",     "1",
                                         "--catalog", family.m_pszCatalog, "--firmware", "5.40"};
        args.insert(args.end(), more.begin(), more.end());
        return args;
    }

    const CFamily& m_family;
    std::string m_strRuntime;
    CRowRun& m_row;
    CRelaySimProcess m_relay;
    std::string m_strPort;
};

// The relay's options for an upset that a fault of its own makes.
std::vector<std::string> UpsetFault(const CUpset& upset)
{
    switch (upset.m_eKind)
    {
    case EUpset::KilledCall:
        return {"--fault", "LateAnswer", "--every", "--delay", kLateMs};
    case EUpset::Garbage:
        return {"--fault", "Garbage", "--count", "1"};
    case EUpset::Stall:
        return {"--fault", "Stall", "--every", "--skip", "2", "--count", "1", "--delay", std::to_string(upset.m_nMs)};
    case EUpset::Stop:
        return {};
    }
    return {};
}

// Starts the relay of a row (its family, the upset's fault, relayMore), upsets the line and makes the calls, each a
// new process with runtimeFolder as its runtime folder.
CRowRun RunRow(const CFamily& family, const CUpset& upset, const std::vector<std::string>& relayMore,
               const std::vector<std::string>& calls, const std::string& runtimeFolder)
{
    std::vector<std::string> relayArgs = UpsetFault(upset);
    relayArgs.insert(relayArgs.end(), relayMore.begin(), relayMore.end());
    CRowRun row;
    CRowLine line(family, relayArgs, runtimeFolder, row);
    if (!line.Started())
        return row;
    if (upset.m_eKind == EUpset::KilledCall)
        line.Kill(upset.m_pszKilled, upset.m_nSignal, upset.m_nMs);
    for (size_t i = 0; i < calls.size(); ++i)
        line.Call(calls[i], i == 0 && upset.m_eKind == EUpset::Stop ? upset.m_nMs : 0);
    return row;
}

// Runs work(i) for every row i, a few rows at a time: the rows' relays and calls spend their time waiting.
template <class Work> void RunSideBySide(size_t rows, Work work, size_t atOnce = 8)
{
    std::atomic<size_t> next{0};
    std::vector<std::thread> threads;
    for (size_t t = 0; t < std::min(rows, atOnce); ++t)
        threads.emplace_back(
            [&]
            {
                for (size_t i; (i = next++) < rows;)
                    work(i);
            });
    for (std::thread& thread : threads)
        thread.join();
}

// What each command prints against a relay of the family on a clean line.
std::map<std::string, std::string> CleanAnswers(const CFamily& family, const std::vector<std::string>& commands)
{
    CPrivateFolder runtime;
    std::map<std::string, std::string> answers;
    CRelaySimProcess relay(
        {"--family", family.m_pszName, "--unit", "1", "--catalog", family.m_pszCatalog, "--firmware", "5.40"});
    const std::string ready = relay.ReadLine();
    EXPECT_EQ(ready.rfind("PORT ", 0), 0u) << ready;
    for (const std::string& command : commands)
    {
        const CRelayCallRun run = RunRelayCall(CallArgs(family, ready.substr(5), command), runtime.Path());
        EXPECT_EQ(run.m_nExit, 0) << family.m_pszName << " " << command << ": " << run.m_strErr;
        answers[command] = run.m_strOut;
    }
    return answers;
}

// Prints what a row's calls gave, one line, for the figures of a run.
void PrintRow(const std::string& name, const CRowRun& row)
{
    std::string text;
    for (size_t i = 0; i < row.m_runs.size(); ++i)
        text += " " + std::to_string(row.m_runs[i].m_nExit) + "/" + std::to_string(row.m_seconds[i]).substr(0, 4) + "s";
    std::printf("[ relaycall] %s: exit/time%s\n", name.c_str(), text.c_str());
}

// A call that gives values gives the relay's own; one that fails says result=0 with exit 1 (or, exitTwo, exit 2
// for a link it could not take). Each ends in its time.
void ExpectOwnValuesOrFailure(const CRelayCallRun& run, double seconds, const std::string& own, bool exitTwo = false)
{
    EXPECT_LT(seconds, kLongestCallSeconds);
    if (run.m_nExit == 0)
    {
        EXPECT_EQ(run.m_strOut, own) << "values the relay never had";
    }
    else
    {
        EXPECT_TRUE(run.m_nExit == 1 || (exitTwo && run.m_nExit == 2)) << run.m_nExit << " " << run.m_strErr;
    }
}

// The test process's own runtime folder, a private one, for the names the link gives its files there.
class LineStateTest : public ::testing::Test
{
protected:
    CPrivateFolder m_runtime;
    CScopedEnvironment m_environment{{"XDG_RUNTIME_DIR", m_runtime.Path().c_str()}};
};

// Fault mended: the line's state was kept only when the outermost operation ended, so a call killed in the middle
// of an exchange left "in step, nothing owed", and the next process read the late answer as its own (unitinfo said
// m_nProductId=19 m_szProduct=" " after a resettargalm killed 0.2 s in). After a call killed by SIGKILL or SIGINT at
// points of its exchanges, each later call gives the relay's own values or fails; the relay's own identity comes by
// its second read at the latest, and the alarm read after it too.
TEST_F(LineStateTest, KilledCallsLeaveALineTheNextCallsDistrust)
{
    struct Row
    {
        const CFamily* m_pFamily;
        CUpset m_upset;
    };
    std::vector<Row> rows;
    const std::pair<int, int> kills[] = {{SIGKILL, 250}, {SIGINT, 400},   {SIGKILL, 600},
                                         {SIGINT, 800},  {SIGKILL, 1000}, {SIGINT, 1500}};
    for (const CFamily* family : {&kKzr, &kVyr})
        for (const char* killed :
             {"resettargalm", family->m_pszAlarmRead, family->m_pszSettingsRead, family->m_pszSettingsWrite})
            for (const auto& [signal, ms] : kills)
                rows.push_back({family, {EUpset::KilledCall, ms, signal, killed}});

    std::map<const CFamily*, std::map<std::string, std::string>> clean;
    for (const CFamily* family : {&kKzr, &kVyr})
        clean[family] = CleanAnswers(*family, {"unitinfo", family->m_pszAlarmRead});
    std::vector<CRowRun> runs(rows.size());
    RunSideBySide(rows.size(),
                  [&](size_t i)
                  {
                      CPrivateFolder runtime;
                      const CFamily& family = *rows[i].m_pFamily;
                      runs[i] = RunRow(family, rows[i].m_upset, {},
                                       {"unitinfo", family.m_pszAlarmRead, "unitinfo", family.m_pszAlarmRead},
                                       runtime.Path());
                  });
    int firstCallsFailed = 0;
    for (size_t i = 0; i < rows.size(); ++i)
    {
        const CFamily& family = *rows[i].m_pFamily;
        const std::string name = std::string(family.m_pszName) + ", " + UpsetText(rows[i].m_upset);
        SCOPED_TRACE(name);
        PrintRow(name, runs[i]);
        ASSERT_EQ(runs[i].m_strSetup, "");
        for (size_t call = 0; call < runs[i].m_runs.size(); ++call)
        {
            const CRelayCallRun& run = runs[i].m_runs[call];
            const std::string command = call % 2 ? family.m_pszAlarmRead : "unitinfo";
            SCOPED_TRACE("call " + std::to_string(call + 1) + " after: " + command);
            ExpectOwnValuesOrFailure(run, runs[i].m_seconds[call], clean[&family][command]);
            if (call >= 2)
            {
                EXPECT_EQ(run.m_nExit, 0) << "the relay's late answers have come: " << run.m_strErr;
            }
        }
        firstCallsFailed += runs[i].m_runs[0].m_nExit != 0;
    }
    RecordProperty("rows", int(rows.size()));
    RecordProperty("first-calls-failed", firstCallsFailed);
}

// A runtime folder that holds the link's lock but can take no new file (a full file system, no inode left) cannot
// keep the line's state: the link trusts nothing it cannot keep, and every call tells on its error output that the
// state could not be kept, naming the folder, also when it succeeds. After a killed call and after a relay that
// stopped 12 s in the middle of a read, each call gives the relay's own values or is a told failure.
TEST_F(LineStateTest, AFullRuntimeFolderIsToldOnEveryCall)
{
    const std::string lockPath = CNamedLock::LockFilePath(CMessObj::kLockName);
    const std::string lockFileName = lockPath.substr(lockPath.rfind('/') + 1);
    struct Row
    {
        const CFamily* m_pFamily;
        CUpset m_upset;
    } rows[] = {
        {&kKzr, {EUpset::KilledCall, 400, SIGKILL, "resettargalm"}},
        {&kVyr, {EUpset::KilledCall, 600, SIGINT, "sendvyrconfig"}},
        {&kKzr, {EUpset::Stall, 12000}},
        {&kVyr, {EUpset::Stop, 12000}},
    };
    // One file system a row, so that no row's calls wait for another's lock; all gone when the test ends.
    std::vector<std::unique_ptr<CFullRuntimeFolder>> folders;
    for (size_t i = 0; i < std::size(rows); ++i)
    {
        folders.push_back(std::make_unique<CFullRuntimeFolder>(lockFileName));
        if (!folders.back()->Error().empty())
            GTEST_SKIP() << folders.back()->Error();
    }
    std::map<const CFamily*, std::map<std::string, std::string>> clean;
    for (const CFamily* family : {&kKzr, &kVyr})
        clean[family] = CleanAnswers(*family, {"unitinfo", family->m_pszAlarmRead});
    std::vector<CRowRun> runs(std::size(rows));
    RunSideBySide(std::size(rows),
                  [&](size_t i)
                  {
                      const CFamily& family = *rows[i].m_pFamily;
                      runs[i] = RunRow(family, rows[i].m_upset, {},
                                       {"unitinfo", family.m_pszAlarmRead, "unitinfo", family.m_pszAlarmRead},
                                       folders[i]->Path());
                  });
    for (size_t i = 0; i < std::size(rows); ++i)
    {
        const CFamily& family = *rows[i].m_pFamily;
        const std::string name = std::string(family.m_pszName) + ", full runtime folder, " + UpsetText(rows[i].m_upset);
        SCOPED_TRACE(name);
        PrintRow(name, runs[i]);
        ASSERT_EQ(runs[i].m_strSetup, "");
        for (size_t call = 0; call < runs[i].m_runs.size(); ++call)
        {
            const CRelayCallRun& run = runs[i].m_runs[call];
            const std::string command = call % 2 ? family.m_pszAlarmRead : "unitinfo";
            SCOPED_TRACE("call " + std::to_string(call + 1) + ": " + command);
            ExpectOwnValuesOrFailure(run, runs[i].m_seconds[call], clean[&family][command], true);
            EXPECT_NE(run.m_strErr.find(folders[i]->Path()), std::string::npos)
                << "the folder that cannot keep the line's state, told with exit " << run.m_nExit << ": \""
                << run.m_strErr << "\"";
        }
    }
}

// The four reads that prove a line, as relaysim's --refuse names them: the clock, the master trip outputs, breaker
// failure and the port settings.
constexpr const char* kProofReads[] = {"3-4-14", "3-3-3", "3-3-4", "3-3-1"};

// The proof reads of the bits of mask, as relaysim's --refuse takes them.
std::string ProofReadsOf(unsigned mask)
{
    std::string list;
    for (unsigned k = 0; k < std::size(kProofReads); ++k)
        if (mask & (1u << k))
            list += (list.empty() ? "" : ",") + std::string(kProofReads[k]);
    return list;
}

struct CRefusalRow
{
    const CFamily* m_pFamily;
    std::string m_strRefused;
    const char* m_pszHow;
    CUpset m_upset;
};

std::string RefusalRowText(const CRefusalRow& row)
{
    return std::string(row.m_pFamily->m_pszName) + ", " + row.m_strRefused + " refused (" + row.m_pszHow + "), " +
           UpsetText(row.m_upset);
}

// Runs the rows, each with calls unitinfo calls (the first one upset) and a runtime folder of its own.
std::vector<CRowRun> RunRefusalRows(const std::vector<CRefusalRow>& rows, size_t calls)
{
    std::vector<CRowRun> runs(rows.size());
    RunSideBySide(rows.size(),
                  [&](size_t i)
                  {
                      CPrivateFolder runtime;
                      runs[i] = RunRow(*rows[i].m_pFamily, rows[i].m_upset,
                                       {"--refuse", rows[i].m_strRefused, "--refuse-how", rows[i].m_pszHow},
                                       std::vector<std::string>(calls, "unitinfo"), runtime.Path());
                  });
    return runs;
}

// Fault mended: after a garbled answer, a stall or a stop put the line out of step, a relay that refused two or
// three of the four proof reads (a refusal frame or silence) was shut out: every later call failed although the
// relay answered the other proof reads. Any two and any three refused, it gives its own identity by the second call
// at the latest, and the call after that too.
TEST_F(LineStateTest, ARelayThatRefusesTwoOrThreeProofReadsIsProved)
{
    const CUpset upsets[] = {{EUpset::Garbage, 0}, {EUpset::Stall, 3000}, {EUpset::Stop, 3000}};
    std::vector<CRefusalRow> rows;
    for (const char* how : {"nak", "drop"})
    {
        // Every two and every three of the four; the families and the upsets take turns, so that each family meets
        // each upset with each way of refusing.
        const unsigned h = std::string(how) == "nak" ? 0 : 1;
        unsigned s = 0;
        for (unsigned mask = 0; mask < 16; ++mask)
            if (const int refused = std::popcount(mask); refused == 2 || refused == 3)
            {
                rows.push_back({(s + h) % 2 ? &kVyr : &kKzr, ProofReadsOf(mask), how, upsets[(s + 2 * h) % 3]});
                ++s;
            }
    }
    std::map<const CFamily*, std::string> own;
    for (const CFamily* family : {&kKzr, &kVyr})
        own[family] = CleanAnswers(*family, {"unitinfo"})["unitinfo"];
    const std::vector<CRowRun> runs = RunRefusalRows(rows, 3);
    int firstCallsFailed = 0;
    for (size_t i = 0; i < rows.size(); ++i)
    {
        SCOPED_TRACE(RefusalRowText(rows[i]));
        PrintRow(RefusalRowText(rows[i]), runs[i]);
        ASSERT_EQ(runs[i].m_strSetup, "");
        for (size_t call = 0; call < runs[i].m_runs.size(); ++call)
        {
            const CRelayCallRun& run = runs[i].m_runs[call];
            SCOPED_TRACE("unitinfo call " + std::to_string(call + 1));
            ExpectOwnValuesOrFailure(run, runs[i].m_seconds[call], own[rows[i].m_pFamily]);
            if (call >= 1)
            {
                EXPECT_EQ(run.m_nExit, 0) << run.m_strErr;
            }
        }
        firstCallsFailed += runs[i].m_runs[0].m_nExit != 0;
    }
    RecordProperty("rows", int(rows.size()));
    RecordProperty("first-calls-failed", firstCallsFailed);
}

// A relay that refuses all four proof reads after a garbled answer cannot be proved: the call fails and says so, every
// later call too, and a relay that answered is not told to be not connected. Fault mended: a call in which not a byte
// came (every proof refused by silence, after the garbled answer's call) was told "the relay answered"; each call now
// says what is true of it: the relay answered in this call (the garbled answer, the refusal frames), or nothing came
// now and it answered on this line within the last minute.
TEST_F(LineStateTest, ARelayThatRefusesEveryProofReadIsToldSo)
{
    std::vector<CRefusalRow> rows;
    for (const CFamily* family : {&kKzr, &kVyr})
        for (const char* how : {"nak", "drop"})
            rows.push_back({family, ProofReadsOf(0xF), how, {EUpset::Garbage, 0}});
    const std::vector<CRowRun> runs = RunRefusalRows(rows, 3);
    for (size_t i = 0; i < rows.size(); ++i)
    {
        SCOPED_TRACE(RefusalRowText(rows[i]));
        PrintRow(RefusalRowText(rows[i]), runs[i]);
        ASSERT_EQ(runs[i].m_strSetup, "");
        for (size_t call = 0; call < runs[i].m_runs.size(); ++call)
        {
            const CRelayCallRun& run = runs[i].m_runs[call];
            SCOPED_TRACE("unitinfo call " + std::to_string(call + 1));
            EXPECT_LT(runs[i].m_seconds[call], kLongestCallSeconds);
            EXPECT_EQ(run.m_nExit, 1) << run.m_strOut << run.m_strErr;
            EXPECT_NE(run.m_strOut.find("result=0"), std::string::npos) << run.m_strOut;
            EXPECT_EQ((run.m_strOut + run.m_strErr).find(kNotConnectedText), std::string::npos) << run.m_strErr;
            EXPECT_NE(run.m_strErr.find(kUnprovedLineText), std::string::npos) << "told: \"" << run.m_strErr << "\"";
            // Bytes come in the call of the garbled answer, and in every call to a relay that refuses with a frame.
            const bool bBytesCame = call == 0 || std::string(rows[i].m_pszHow) == "nak";
            EXPECT_NE(run.m_strErr.find(bBytesCame ? kHeardNowText : kHeardLatelyText), std::string::npos)
                << "told: \"" << run.m_strErr << "\"";
        }
    }
}

// The read that each proof kind's command serves, as relaycall names it (the same export in both families).
constexpr const char* kProofKindReads[] = {"getclock", "getmtripoutputs", "getbrkrfail", "getcomm"};

// Fault mended: on a relay that refused three of the four proof reads, the read of the one kind it answers failed on
// every call after a garbled answer, a stall or a stop (its own command was ruled out as its proof, and every other
// kind was refused), while unitinfo and the alarm read passed. Any three refused, by a refusal frame or by silence,
// both families: the read of the kind left gives the relay's own values by its second call, and unitinfo and the
// alarm read after it.
TEST_F(LineStateTest, ARelayThatRefusesThreeProofReadsGivesTheReadOfTheKindLeft)
{
    const CUpset upsets[] = {{EUpset::Garbage, 0}, {EUpset::Stall, 3000}, {EUpset::Stop, 3000}};
    struct Row
    {
        CRefusalRow m_refusal;
        const char* m_pszLeftRead;
    };
    // The families and the upsets take turns, so that each family meets each upset.
    std::vector<Row> rows;
    for (const char* how : {"nak", "drop"})
        for (unsigned left = 0; left < std::size(kProofReads); ++left)
            for (const CFamily* family : {&kKzr, &kVyr})
                rows.push_back({{family, ProofReadsOf(0xFu & ~(1u << left)), how, upsets[rows.size() % 3]},
                                kProofKindReads[left]});
    std::map<const CFamily*, std::map<std::string, std::string>> clean;
    for (const CFamily* family : {&kKzr, &kVyr})
    {
        std::vector<std::string> reads(std::begin(kProofKindReads), std::end(kProofKindReads));
        reads.insert(reads.end(), {"unitinfo", family->m_pszAlarmRead});
        clean[family] = CleanAnswers(*family, reads);
    }
    std::vector<CRowRun> runs(rows.size());
    RunSideBySide(rows.size(),
                  [&](size_t i)
                  {
                      CPrivateFolder runtime;
                      const CRefusalRow& row = rows[i].m_refusal;
                      runs[i] = RunRow(
                          *row.m_pFamily, row.m_upset, {"--refuse", row.m_strRefused, "--refuse-how", row.m_pszHow},
                          {rows[i].m_pszLeftRead, rows[i].m_pszLeftRead, "unitinfo", row.m_pFamily->m_pszAlarmRead},
                          runtime.Path());
                  });
    for (size_t i = 0; i < rows.size(); ++i)
    {
        const std::string name = RefusalRowText(rows[i].m_refusal);
        SCOPED_TRACE(name);
        PrintRow(name, runs[i]);
        ASSERT_EQ(runs[i].m_strSetup, "");
        for (size_t call = 0; call < runs[i].m_runs.size(); ++call)
        {
            const CRelayCallRun& run = runs[i].m_runs[call];
            const std::string& command = runs[i].m_commands[call];
            SCOPED_TRACE("call " + std::to_string(call + 1) + ": " + command);
            ExpectOwnValuesOrFailure(run, runs[i].m_seconds[call], clean[rows[i].m_refusal.m_pFamily][command]);
            if (call >= 1)
            {
                EXPECT_EQ(run.m_nExit, 0) << run.m_strErr;
            }
        }
    }
}

// Fault mended: on a relay that refused three proof reads by silence, every call after a garbled answer proved the
// line anew and waited out the silence of refused kinds first: unitinfo took some seven times a clean call's time for
// as long as calls followed within a minute. Six unitinfo calls one after the other, each triple refused, both
// families: from the third call on, each gives the relay's own identity within twice the time of a call to a relay
// that refuses nothing, made beside them (the slowest of those after the first, so that a busy machine, which slows
// some calls of every row, does not make the bound).
TEST_F(LineStateTest, ARelayThatRefusesThreeProofReadsBySilenceIsSoonAsQuickAsACleanOne)
{
    constexpr size_t kCalls = 6;
    struct Row
    {
        const CFamily* m_pFamily;
        std::string m_strRefused; // empty: the clean relay the others are measured against
    };
    std::vector<Row> rows;
    for (const CFamily* family : {&kKzr, &kVyr})
    {
        rows.push_back({family, ""});
        for (unsigned left = 0; left < std::size(kProofReads); ++left)
            rows.push_back({family, ProofReadsOf(0xFu & ~(1u << left))});
    }
    std::vector<CRowRun> runs(rows.size());
    RunSideBySide(
        rows.size(),
        [&](size_t i)
        {
            CPrivateFolder runtime;
            std::vector<std::string> relayMore;
            if (!rows[i].m_strRefused.empty())
                relayMore = {"--fault",      "Garbage", "--count", "1", "--refuse", rows[i].m_strRefused,
                             "--refuse-how", "drop"};
            CRowLine line(*rows[i].m_pFamily, relayMore, runtime.Path(), runs[i]);
            for (size_t call = 0; line.Started() && call < kCalls; ++call)
                line.Call("unitinfo");
        },
        rows.size());
    // A clean call's time: the slowest of the clean relay's calls after its first.
    std::map<const CFamily*, double> cleanSeconds;
    std::map<const CFamily*, std::string> own;
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].m_strRefused.empty())
        {
            SCOPED_TRACE(std::string(rows[i].m_pFamily->m_pszName) + ", clean");
            PrintRow(std::string(rows[i].m_pFamily->m_pszName) + ", clean", runs[i]);
            ASSERT_EQ(runs[i].m_strSetup, "");
            for (const CRelayCallRun& run : runs[i].m_runs)
                ASSERT_EQ(run.m_nExit, 0) << run.m_strErr;
            cleanSeconds[rows[i].m_pFamily] = *std::max_element(runs[i].m_seconds.begin() + 1, runs[i].m_seconds.end());
            own[rows[i].m_pFamily] = runs[i].m_runs[0].m_strOut;
        }
    for (size_t i = 0; i < rows.size(); ++i)
    {
        if (rows[i].m_strRefused.empty())
            continue;
        const std::string name = std::string(rows[i].m_pFamily->m_pszName) + ", " + rows[i].m_strRefused +
                                 " refused (drop), a garbled answer";
        SCOPED_TRACE(name);
        PrintRow(name, runs[i]);
        ASSERT_EQ(runs[i].m_strSetup, "");
        const double bound = 2 * cleanSeconds[rows[i].m_pFamily];
        for (size_t call = 0; call < runs[i].m_runs.size(); ++call)
        {
            const CRelayCallRun& run = runs[i].m_runs[call];
            SCOPED_TRACE("unitinfo call " + std::to_string(call + 1));
            ExpectOwnValuesOrFailure(run, runs[i].m_seconds[call], own[rows[i].m_pFamily]);
            if (call >= 2)
            {
                EXPECT_EQ(run.m_nExit, 0) << run.m_strErr;
                EXPECT_LE(runs[i].m_seconds[call], bound) << "twice a clean call's " << bound / 2 << " s";
            }
        }
    }
}

// A relay that loses every read for a while (silent for forty frames after its first four) is back on the first call
// after it answers again, as it always was: each call gives the relay's own values or fails, and from the first call
// after the first one that heard the relay again (it succeeds, or says that the relay answered in it), every call
// succeeds.
TEST_F(LineStateTest, ARelayThatLosesReadsForAWhileIsBackOnTheFirstCallAfterItAnswers)
{
    constexpr size_t kCalls = 7;
    const CFamily* const families[] = {&kKzr, &kVyr};
    std::map<const CFamily*, std::map<std::string, std::string>> clean;
    for (const CFamily* family : families)
        clean[family] = CleanAnswers(*family, {"unitinfo", family->m_pszAlarmRead});
    std::vector<CRowRun> runs(std::size(families));
    RunSideBySide(std::size(families),
                  [&](size_t i)
                  {
                      CPrivateFolder runtime;
                      CRowLine line(*families[i], {"--fault", "Silence", "--skip", "4", "--count", "40"},
                                    runtime.Path(), runs[i]);
                      for (size_t call = 0; line.Started() && call < kCalls; ++call)
                          line.Call(call % 2 ? families[i]->m_pszAlarmRead : "unitinfo");
                  });
    for (size_t i = 0; i < std::size(families); ++i)
    {
        const CFamily& family = *families[i];
        const std::string name = std::string(family.m_pszName) + ", silent for forty frames after four";
        SCOPED_TRACE(name);
        PrintRow(name, runs[i]);
        ASSERT_EQ(runs[i].m_strSetup, "");
        size_t heardAgain = 0;
        for (size_t call = 0; call < runs[i].m_runs.size(); ++call)
        {
            const CRelayCallRun& run = runs[i].m_runs[call];
            const std::string& command = runs[i].m_commands[call];
            SCOPED_TRACE("call " + std::to_string(call + 1) + ": " + command);
            ExpectOwnValuesOrFailure(run, runs[i].m_seconds[call], clean[&family][command]);
            if (heardAgain > 0 && call > heardAgain)
            {
                EXPECT_EQ(run.m_nExit, 0)
                    << "the relay answers again since call " << heardAgain + 1 << ": " << run.m_strErr;
            }
            if (heardAgain == 0 && call > 0 &&
                (run.m_nExit == 0 || run.m_strErr.find(kHeardNowText) != std::string::npos))
                heardAgain = call;
        }
        EXPECT_GT(heardAgain, 0u) << "the relay was never heard again";
        EXPECT_LT(heardAgain + 1, runs[i].m_runs.size()) << "no call after the relay was heard again";
    }
}
} // namespace
