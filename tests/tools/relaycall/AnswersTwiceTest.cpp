// relaycall, each call a new process, against relays that test how the link proves a line: one whose every answer
// comes late and a second time later still (no sequence number tells the copies apart), one that refuses only the
// clock read. Every value read is compared with the relay's own, read on a clean line first.

#include "tests/tools/relaycall/RelayCallRun.h"

#include "tests/support/PtyFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <string>
#include <vector>

namespace
{
struct CFamily
{
    const char* m_pszName;
    const char* m_pszLibrary;
    const char* m_pszCatalog;
    std::vector<std::string> m_calls;
};

const CFamily kKzr{
    "kzr", "KzrProtocol", "830R041261110", {"getclock", "getunrepcount", "getalarm", "getclock", "unitinfo"}};
const CFamily kVyr{
    "vyr", "VyrProtocol", "831TC40261110", {"getclock", "getvyrunrepcount", "getvyralarm", "getclock", "unitinfo"}};

std::vector<std::string> RelayArgs(const CFamily& family, const std::vector<std::string>& faults)
{
    std::vector<std::string> args = {"--family",  family.m_pszName,    "--unit",     "1",
                                     "--catalog", family.m_pszCatalog, "--firmware", "5.40"};
    args.insert(args.end(), faults.begin(), faults.end());
    return args;
}

CRelayCallRun Call(const CFamily& family, const std::string& port, const std::string& command)
{
    return RunRelayCall({"--library", family.m_pszLibrary, "--port", port, "--unit", "1", command});
}

// What each call prints against the same relay on a clean line.
std::map<std::string, std::string> CleanAnswers(const CFamily& family)
{
    std::map<std::string, std::string> answers;
    CRelaySimProcess relay(RelayArgs(family, {}));
    const std::string ready = relay.ReadLine();
    EXPECT_EQ(ready.rfind("PORT ", 0), 0u) << ready;
    ForgetLineOf(ready.substr(5));
    for (const std::string& command : family.m_calls)
    {
        const CRelayCallRun run = Call(family, ready.substr(5), command);
        EXPECT_EQ(run.m_nExit, 0) << command << ": " << run.m_strErr;
        EXPECT_NE(run.m_strOut.find("result=1"), std::string::npos) << run.m_strOut;
        answers[command] = run.m_strOut;
    }
    return answers;
}
} // namespace

// Fault mended: a relay that answered every frame twice (the copy 600 ms after the answer, the answer itself 1.2 s
// late) was identified as another relay: the clock read that proved the line was the request's own command, so the
// copy of the proof's answer passed for the request's, the call ended "in step" while the real answer was still
// coming, and the next process read that late clock answer as the relay's identity (catalog "-", serial 50331731).
// Each call is a new process; each gives the relay's own values or fails, never other values.
TEST(AnswersTwiceTest, EveryValueReadIsTheRelaysOwnOrTheCallFails)
{
    UsePrivateLockFolder();
    struct Row
    {
        const CFamily* m_pFamily;
        const char* m_pszLateMs;
        const char* m_pszCopyMs;
    } rows[] = {
        {&kKzr, "1200", "600"},
        {&kVyr, "1200", "600"},
        {&kKzr, "300", "1500"},
        {&kVyr, "2500", "300"},
    };
    std::map<const CFamily*, std::map<std::string, std::string>> clean;
    for (const CFamily* family : {&kKzr, &kVyr})
        clean[family] = CleanAnswers(*family);
    for (const Row& row : rows)
    {
        const CFamily& family = *row.m_pFamily;
        SCOPED_TRACE(std::string(family.m_pszName) + ", late " + row.m_pszLateMs + " ms, copy " + row.m_pszCopyMs +
                     " ms after");
        CRelaySimProcess relay(RelayArgs(family, {"--fault", "LateAnswer", "--every", "--delay", row.m_pszLateMs,
                                                  "--fault", "Twice", "--delay", row.m_pszCopyMs}));
        const std::string ready = relay.ReadLine();
        ASSERT_EQ(ready.rfind("PORT ", 0), 0u) << ready << relay.ErrorText();
        const std::string port = ready.substr(5);
        ForgetLineOf(port);
        int answered = 0;
        for (const std::string& command : family.m_calls)
        {
            const auto start = std::chrono::steady_clock::now();
            const CRelayCallRun run = Call(family, port, command);
            const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            SCOPED_TRACE(command + " took " + std::to_string(seconds) + " s");
            EXPECT_LT(seconds, 40.0);
            ASSERT_TRUE(run.m_nExit == 0 || run.m_nExit == 1) << run.m_nExit << " " << run.m_strErr;
            if (run.m_nExit == 0)
            {
                ++answered;
                EXPECT_EQ(run.m_strOut, clean[&family][command]) << "values the relay never had";
            }
            else
            {
                EXPECT_NE(run.m_strOut.find("result=0"), std::string::npos) << run.m_strOut;
            }
        }
        RecordProperty(std::string(family.m_pszName) + "-" + row.m_pszLateMs + "-" + row.m_pszCopyMs, answered);
    }
}

// Fault mended: after one garbled answer put the line out of step, a relay that refused, dropped or spoiled only the
// clock read was shut out for good (every later call failed, Connect said the unit was not connected) although it
// answered every other read. Another read proves the line: the relay's own identity at the latest on the second call.
TEST(AnswersTwiceTest, ARelayThatRefusesOnlyTheClockReadIsIdentifiedByTheSecondCallAtTheLatest)
{
    UsePrivateLockFolder();
    for (const CFamily* family : {&kKzr, &kVyr})
    {
        CRelaySimProcess clean(RelayArgs(*family, {}));
        const std::string cleanReady = clean.ReadLine();
        ASSERT_EQ(cleanReady.rfind("PORT ", 0), 0u) << cleanReady;
        ForgetLineOf(cleanReady.substr(5));
        const CRelayCallRun own = Call(*family, cleanReady.substr(5), "unitinfo");
        ASSERT_EQ(own.m_nExit, 0) << own.m_strErr;
        for (const char* refusal : {"RefuseClockNak", "RefuseClockDrop", "RefuseClockSpoil"})
        {
            SCOPED_TRACE(std::string(family->m_pszName) + ", " + refusal);
            CRelaySimProcess relay(RelayArgs(*family, {"--fault", "Garbage", "--count", "1", "--fault", refusal}));
            const std::string ready = relay.ReadLine();
            ASSERT_EQ(ready.rfind("PORT ", 0), 0u) << ready << relay.ErrorText();
            ForgetLineOf(ready.substr(5));
            CRelayCallRun run = Call(*family, ready.substr(5), "unitinfo");
            if (run.m_nExit != 0)
                run = Call(*family, ready.substr(5), "unitinfo");
            EXPECT_EQ(run.m_nExit, 0) << run.m_strErr;
            EXPECT_EQ(run.m_strOut, own.m_strOut);
            // And it stays in reach: the next call too.
            const CRelayCallRun next = Call(*family, ready.substr(5), "unitinfo");
            EXPECT_EQ(next.m_nExit, 0) << next.m_strErr;
            EXPECT_EQ(next.m_strOut, own.m_strOut);
        }
    }
}
