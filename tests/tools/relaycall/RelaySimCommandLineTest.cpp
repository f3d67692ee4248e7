// The simulated relay as a program: its faults switched on from the command line, relaycall against it.

#include "tests/tools/relaycall/RelayCallRun.h"

#include "platform/SharedLibrary.h"
#include "protocol/link/DataUnits.h"
#include "protocol/link/FrameCodec.h"
#include "protocol/link/LinkSettings.h"
#include "protocol/link/MessObj.h"
#include "tests/support/ArrivedFrames.h"
#include "tests/support/PtyFixture.h"
#include "tools/relaysim/RelaySim.h"
#include "tools/relaysim/UnitDataSets.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace
{
TEST(RelaySimCommandLine, HelpListsEveryFault)
{
    CRelaySimProcess help({"--help"});
    std::string text;
    for (std::string line; !(line = help.ReadLine()).empty();)
        text += line + "\n";
    EXPECT_EQ(help.Wait(), 0);
    const char* names[] = {"Silence",        "NonAck",          "BadChecksum",     "StrayAck",     "LateAnswer",
                           "SlowBytes",      "Garbage",         "ShortFrame",      "LowerCaseHex", "WrongEcho",
                           "WrongBlockSum",  "RefusePassword",  "Trickle",         "Stall",        "Twice",
                           "RefuseClockNak", "RefuseClockDrop", "RefuseClockSpoil"};
    ASSERT_EQ(CRelaySim::FaultNames().size(), std::size(names));
    for (const char* name : names)
        EXPECT_NE(text.find("\n  " + std::string(name) + "\n"), std::string::npos) << name << " in\n" << text;
    EXPECT_NE(text.find("--count N"), std::string::npos);
    EXPECT_NE(text.find("--every"), std::string::npos);
    EXPECT_NE(text.find("--delay MS"), std::string::npos);
    EXPECT_NE(text.find("[--refuse COMMAND[,COMMAND]... [--refuse-how nak|drop]]"), std::string::npos);

    const std::vector<std::string> refused[] = {
        {"--fault", "Whisper"},
        {"--fault", "silence"},
        {"--count", "2"},
        {"--every"},
        {"--fault", "Silence", "--count", "0"},
        {"--fault", "LateAnswer", "--delay", "x"},
        // Refused reads: commands written 3-3-4, reads of the family alone, answered by a refusal or nothing.
        {"--refuse", "3-3"},
        {"--refuse", "3-3-4,"},
        {"--refuse", "3-1-3"},
        {"--refuse", "3-3-4", "--refuse-how", "late"},
        {"--refuse-how", "drop"},
    };
    for (const auto& args : refused)
    {
        CRelaySimProcess run(args);
        EXPECT_EQ(run.ReadLine(), "") << args[0];
        EXPECT_EQ(run.Wait(), 2) << args[0];
    }
}

// Fault mended: a stop signal that reached the relay's own thread, or came just before the main thread went to
// sleep, left relaysim running for ever (and the test that started it waiting). SIGTERM and SIGINT sent the moment
// the port is named, round after round, each end it at once with exit code 0.
TEST(RelaySimCommandLine, EndsOnEveryStopSignalAtOnce)
{
    UsePrivateLockFolder();
    for (int round = 0; round < 40; ++round)
    {
        const int signal = round % 2 ? SIGINT : SIGTERM;
        CRelaySimProcess relay({"--family", round % 4 < 2 ? "kzr" : "vyr", "--unit", "1"});
        const std::string ready = relay.ReadLine();
        ASSERT_EQ(ready.rfind("PORT ", 0), 0u) << ready;
        ASSERT_EQ(relay.Stop(signal, 5000), 0) << "round " << round << ", " << strsignal(signal);
    }
}

// Fault mended: a relay that stalled in every exchange had its late answers taken for the answers of the retries:
// relaycall said result=1 with a catalog number and versions the relay never had, also when the stall outlasted
// every wait of the link (7.5 s and more: "R0412611-10", CPU 26.14). Stalled after its first answer frame, it
// fails; stalled before it, it gives the relay's own identity; stalled longer than any wait, either, and never
// another identity; answering every frame twice, either too.
TEST(RelaySimCommandLine, AUnitThatStallsInEveryExchangeIsReadRightOrNotAtAll)
{
    UsePrivateLockFolder();
    constexpr int kEither = -1;
    struct Row
    {
        const char* m_pszFamily;
        const char* m_pszLibrary;
        const char* m_pszFault;
        const char* m_pszSkip;
        const char* m_pszDelay;
        int m_nExit;
    } rows[] = {
        {"vyr", "VyrProtocol", "Stall", "2", "1600", 1},
        // Still stopped when the request goes again: its late answer is that request's answer, or, when the proof
        // reads before it are each answered after their search ended, the call fails.
        {"kzr", "KzrProtocol", "Stall", "1", "2500", kEither},
        {"kzr", "KzrProtocol", "Stall", "2", "7500", kEither},
        {"vyr", "VyrProtocol", "Stall", "4", "9000", kEither},
        {"kzr", "KzrProtocol", "Stall", "6", "15000", kEither},
        {"vyr", "VyrProtocol", "Stall", "3", "30000", kEither},
        {"vyr", "VyrProtocol", "LateAnswer", "0", "500", kEither},
        {"kzr", "KzrProtocol", "LateAnswer", "0", "500", kEither},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(std::string(row.m_pszFamily) + ", " + row.m_pszFault + ", skip " + row.m_pszSkip + ", " +
                     row.m_pszDelay + " ms");
        const std::string catalog = std::string(row.m_pszFamily) == "vyr" ? "831TC40261110" : "830R041261110";
        CRelaySimProcess relay({"--family", row.m_pszFamily, "--unit", "1", "--catalog", catalog, "--firmware", "3.22",
                                "--fault", row.m_pszFault, "--every", "--skip", row.m_pszSkip, "--delay",
                                row.m_pszDelay});
        const std::string ready = relay.ReadLine();
        ASSERT_EQ(ready.rfind("PORT ", 0), 0u) << ready;
        // A new relay, on a pseudo-terminal that may have the number of an earlier row's, whose relay left answers
        // owed on its line.
        ForgetLineOf(ready.substr(5));
        // 19200 baud: a frame's read gives up after 1.3 s, before the relay resumes.
        const auto start = std::chrono::steady_clock::now();
        const CRelayCallRun run = RunRelayCall(
            {"--library", row.m_pszLibrary, "--port", ready.substr(5), "--baud", "19200", "--unit", "1", "unitinfo"});
        const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::printf("[ relaycall] %s %s skip %s %s ms: exit %d after %.1f s\n", row.m_pszFamily, row.m_pszFault,
                    row.m_pszSkip, row.m_pszDelay, run.m_nExit, seconds);
        if (row.m_nExit != kEither)
        {
            EXPECT_EQ(run.m_nExit, row.m_nExit) << run.m_strOut << run.m_strErr;
        }
        // The two reads of the identity, each at most four attempts of a frame's read time-out, a search for the
        // proof read's answer and a pause: never a wait for what the relay owes.
        EXPECT_LT(seconds, 2 * 4 * (1.3 + 2.0 + 0.6) + 2.0);
        const std::string dashed = catalog.substr(0, 8) + "-" + catalog.substr(8);
        if (run.m_nExit == 0)
        {
            for (const std::string& line : {"m_szCatalog=\"" + dashed + "\"\n", std::string("m_fCpuVersion=3.22\n")})
                EXPECT_NE(run.m_strOut.find(line), std::string::npos) << line << " in\n" << run.m_strOut;
        }
        else
        {
            EXPECT_EQ(run.m_nExit, 1) << run.m_strErr;
            EXPECT_NE(run.m_strOut.find("result=0"), std::string::npos) << run.m_strOut;
        }
    }
}

// Without --count a clock refusal spoils every clock read; --refuse refuses every read of the commands it names, with
// one refusal frame or, with --refuse-how drop, none. The relay answers every other request.
TEST(RelaySimCommandLine, ARefusedReadIsRefusedEveryTime)
{
    UsePrivateLockFolder();
    const struct
    {
        std::vector<std::string> m_args;
        ELinkFamily m_eFamily;
        std::vector<CRelayCommand> m_refused;
        bool m_bNak; // one refusal frame; otherwise nothing
        CRelayCommand m_answered;
        size_t m_nUnits;
    } rows[] = {
        {{"--fault", "RefuseClockDrop"}, ELinkFamily::Kzr, {{4, 14}}, false, {3, 3}, 5},
        {{"--family", "vyr", "--refuse", "3-3-4,3-3-1"}, ELinkFamily::Vyr, {{3, 4}, {3, 1}}, true, {4, 14}, 4},
        {{"--refuse", "3-3-3,3-4-14", "--refuse-how", "drop"}, ELinkFamily::Kzr, {{3, 3}, {4, 14}}, false, {3, 4}, 7},
    };
    const uint8_t refusalUnit[kUnitSize] = {0x15, 0x00, 0x00};
    uint8_t refusal[kFrameSize];
    EncodeDataFrame(refusalUnit, refusal);
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.m_args[1]);
        CRelaySimProcess relay(row.m_args);
        const std::string ready = relay.ReadLine();
        ASSERT_EQ(ready.rfind("PORT ", 0), 0u) << ready;
        const int port = OpenTestPort(ready.substr(5), 150);
        ASSERT_NE(port, kInvalidPortHandle);
        for (int read = 0; read < 3; ++read)
            for (const CRelayCommand& command : row.m_refused)
            {
                ASSERT_TRUE(SendCommandFrames(port, {command}, 1, row.m_eFamily));
                const std::vector<CArrivedFrame> frames = ReadArrivedFrames(port, 2, 300);
                ASSERT_EQ(frames.size(), row.m_bNak ? 1u : 0u) << "read " << read << "\n" << ArrivedText(frames);
                if (row.m_bNak)
                {
                    EXPECT_EQ(frames[0].m_bytes, CRelaySim::Bytes(refusal, refusal + kFrameSize));
                }
            }
        ASSERT_TRUE(SendCommandFrames(port, {row.m_answered}, 1, row.m_eFamily));
        const std::vector<CArrivedFrame> frames = ReadArrivedFrames(port, row.m_nUnits, 1000);
        const std::optional<CRelaySim::Bytes> reply = ArrivedUnits(frames, 0, row.m_nUnits);
        PortClose(port);
        ASSERT_TRUE(reply) << ArrivedText(frames);
        EXPECT_EQ(reply->at(1), row.m_answered.CodeByte());
        EXPECT_TRUE(CheckBlockSum(*reply));
    }
}

// A line that sends twice sends each copy --delay MS after its frame.
TEST(RelaySimCommandLine, TwiceTakesItsDelay)
{
    UsePrivateLockFolder();
    CRelaySimProcess relay({"--fault", "Twice", "--delay", "1500"});
    const std::string ready = relay.ReadLine();
    ASSERT_EQ(ready.rfind("PORT ", 0), 0u) << ready;
    const int port = OpenTestPort(ready.substr(5), 150);
    ASSERT_NE(port, kInvalidPortHandle);
    ASSERT_TRUE(SendCommandFrames(port, {{4, 14}}));
    const std::vector<CArrivedFrame> frames = ReadArrivedFrames(port, 8, 2500);
    PortClose(port);
    ASSERT_EQ(frames.size(), 8u) << ArrivedText(frames);
    for (size_t i = 0; i < 4; ++i)
    {
        EXPECT_EQ(frames[4 + i].m_bytes, frames[i].m_bytes) << "unit " << i;
        EXPECT_GE(MsBetween(frames[i].m_at, frames[4 + i].m_at), 1500 - 5) << "unit " << i;
        EXPECT_LE(MsBetween(frames[i].m_at, frames[4 + i].m_at), 1500 + 150) << "unit " << i;
    }
}

// A silent relay: relaycall gives up after its attempts, within the port's time-outs, and says the export
// returned 0.
TEST(RelaySimCommandLine, RelayCallAgainstASilentRelayEndsWithExitOne)
{
    UsePrivateLockFolder();
    CRelaySimProcess relay({"--family", "kzr", "--unit", "1", "--fault", "Silence"});
    const std::string ready = relay.ReadLine();
    ASSERT_EQ(ready.rfind("PORT ", 0), 0u) << ready;
    const std::string port = ready.substr(5);

    const auto start = std::chrono::steady_clock::now();
    const CRelayCallRun run =
        RunRelayCall({"--library", "KzrProtocol", "--port", port, "--baud", "19200", "--unit", "1", "commtest"});
    const auto elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(run.m_nExit, 1) << run.m_strOut;
    // Every attempt waits at most the read deadline of one frame.
    const auto deadline =
        std::chrono::milliseconds(CMessObj::kRetryAttempts * (LinkTimeoutConstantMs(19200) + 100 * kFrameSize));
    EXPECT_LT(elapsed, deadline + std::chrono::seconds(1));
}
// --firmware gives the relay another software version, which its rear communication software reports too: 5.99
// with a DNP catalog number is what the DNP 3.0 windows need. A version no relay reports is refused.
TEST(RelaySimCommandLine, FirmwareOptionSetsTheVersionsTheRelayReports)
{
    UsePrivateLockFolder();
    CRelaySimProcess relay({"--family", "kzr", "--catalog", "830R0412-61111", "--firmware", "5.99"});
    const std::string ready = relay.ReadLine();
    ASSERT_EQ(ready.rfind("PORT ", 0), 0u) << ready;
    const CRelayCallRun run =
        RunRelayCall({"--library", "KzrProtocol", "--port", ready.substr(5), "--unit", "1", "unitinfo"});
    EXPECT_EQ(run.m_nExit, 0) << run.m_strOut;
    for (const char* line : {"m_szCatalog=\"830R0412-61111\"\n", "m_fCpuVersion=5.99\n", "m_fRearCommVersion=6\n"})
        EXPECT_NE(run.m_strOut.find(line), std::string::npos) << line << " in\n" << run.m_strOut;

    const std::pair<const char*, std::optional<uint16_t>> versions[] = {
        {"5.99", 599}, {"6", 600},    {"2.4", 240},  {"0.01", 1}, {"25.40", 2540},
        {"0", {}},     {"25.41", {}}, {"5.999", {}}, {"5.", {}},  {".5", {}},
        {"-5", {}},    {"5,99", {}},  {"", {}},      {"100", {}}, {"5.9x", {}},
    };
    for (const auto& [text, hundredths] : versions)
        EXPECT_EQ(CUnitDataSets::FirmwareHundredths(text), hundredths) << text;
    for (const char* refused : {"0", "5.999", "x"})
    {
        CRelaySimProcess refusing({"--firmware", refused});
        EXPECT_EQ(refusing.ReadLine(), "") << refused;
        EXPECT_EQ(refusing.Wait(), 2) << refused;
    }
    CRelaySimProcess help({"--help"});
    std::string text;
    for (std::string line; !(line = help.ReadLine()).empty();)
        text += line + "\n";
    EXPECT_NE(text.find("[--firmware VERSION]"), std::string::npos) << text;
}
} // namespace
