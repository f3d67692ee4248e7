#include "tools/relaycall/CallOptions.h"
#include "tools/relaycall/MemberPrinter.h"
#include "tools/relaycall/MemberValues.h"

#include "platform/SharedLibrary.h"
#include "tests/support/FrameText.h"
#include "tests/support/PtyFixture.h"
#include "tools/relaysim/MeteringDataSets.h"
#include "tools/relaysim/PortDataSets.h"
#include "tools/relaysim/UnitDataSets.h"

#include <gmock/gmock.h>

#include <fcntl.h>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace
{
using Args = std::vector<std::string>;

Args WithCommon(Args rest)
{
    Args args = {"--library", "KzrProtocol", "--port", "/dev/pts/99", "--unit", "1F"};
    args.insert(args.end(), rest.begin(), rest.end());
    return args;
}

TEST(CallOptionsTest, ParsesTheCommandLine)
{
    CCallOptions options;
    std::string error;
    ASSERT_TRUE(ParseCallOptions(WithCommon({"commtest"}), options, error)) << error;
    EXPECT_EQ(options.m_strLibrary, "KzrProtocol");
    EXPECT_EQ(options.m_strPort, "/dev/pts/99");
    EXPECT_EQ(options.m_nUnitAddress, 0x1F);
    EXPECT_EQ(options.m_strCommand, "commtest");
    EXPECT_EQ(options.m_strBaud, "9600");
    EXPECT_EQ(options.m_strFrame, "None, 8, 1");
    EXPECT_FALSE(options.m_bPassword);

    ASSERT_TRUE(ParseCallOptions(WithCommon({"--baud", "19200", "resettargalm", "--frame", "Even, 7, 1", "--password",
                                             "AB D", "m_nHour=12", "name[2]=a=b"}),
                                 options, error))
        << error;
    EXPECT_EQ(options.m_strBaud, "19200");
    EXPECT_EQ(options.m_strFrame, "Even, 7, 1");
    EXPECT_TRUE(options.m_bPassword);
    EXPECT_EQ(options.m_strPassword, "AB D");
    using Value = std::pair<std::string, std::string>;
    EXPECT_THAT(options.m_values, ::testing::ElementsAre(Value{"m_nHour", "12"}, Value{"name[2]", "a=b"}));
}

TEST(CallOptionsTest, RefusesWhatItCannotCall)
{
    const Args rows[] = {
        {"--port", "/dev/x", "--unit", "1", "commtest"},
        {"--library", "../lib/KzrProtocol", "--port", "/dev/x", "--unit", "1", "commtest"},
        {"--library", "libKzrProtocol.so", "--port", "/dev/x", "--unit", "1", "commtest"},
        {"--library", "KzrProtocol", "--unit", "1", "commtest"},
        {"--library", "KzrProtocol", "--port", "/dev/x", "commtest"},
        WithCommon({}),
        WithCommon({"dance"}),
        WithCommon({"commtest", "resettargalm"}),
        WithCommon({"commtest", "=5"}),
        WithCommon({"commtest", "--speed", "1"}),
        WithCommon({"commtest", "--baud"}),
        {"--library", "KzrProtocol", "--port", "/dev/x", "--unit", "G1", "commtest"},
        {"--library", "KzrProtocol", "--port", "/dev/x", "--unit", "10000", "commtest"},
        {"--library", "KzrProtocol", "--port", "/dev/x", "--unit", "-1", "commtest"},
    };
    for (const Args& args : rows)
    {
        CCallOptions options;
        std::string error;
        EXPECT_FALSE(ParseCallOptions(args, options, error)) << ::testing::PrintToString(args);
        EXPECT_FALSE(error.empty());
    }
}

TEST(MemberPrinterTest, MembersArraysAndQuotedTexts)
{
    std::ostringstream out;
    CMemberPrinter printer(out);
    printer.Print("m_nProductId", int64_t(-2));
    printer.Print("m_fCpuVersion", double(2.91f));
    printer.PrintText("m_szProduct", "KZR6100/6100X");
    printer.PrintText("m_strText", std::string_view("say \"hi\"\\\x01\xE9", 11));
    const char field[4] = {'A', 'B', 'C', 'D'}; // a full field without its zero
    printer.PrintText("m_szShort", field, sizeof field);
    printer.PrintText("m_szEnded", "AB\0CD", 5);
    printer.PrintElement("m_alDateTime", 5, 2003);
    EXPECT_EQ(out.str(), "m_nProductId=-2\n"
                         "m_fCpuVersion=2.91\n"
                         "m_szProduct=\"KZR6100/6100X\"\n"
                         "m_strText=\"say \\\"hi\\\"\\\\\\x01\\xE9\"\n"
                         "m_szShort=\"ABCD\"\n"
                         "m_szEnded=\"AB\"\n"
                         "m_alDateTime[5]=2003\n");
}

// relaycall run as a program against a simulated relay on a pseudo-terminal.
struct CRun
{
    int m_nExit = -1;
    std::string m_strOut;
};

CRun RunRelayCall(const Args& args)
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
    CRun run;
    char buf[256];
    for (ssize_t n; (n = ::read(out[0], buf, sizeof buf)) > 0;)
        run.m_strOut.append(buf, size_t(n));
    ::close(out[0]);
    int status = 0;
    if (spawned == 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status))
        run.m_nExit = WEXITSTATUS(status);
    return run;
}

TEST(RelayCallTest, CallsTheExportOnTheRelayAndExitsWithItsResult)
{
    UsePrivateLockFolder();
    struct Row
    {
        const char* m_pszLibrary;
        ELinkFamily m_eFamily;
        int m_nRelayAddress;
        Args m_args; // after --library and --port
        int m_nExit;
        const char* m_pszOut;
        CRelayCommand m_command; // the command frame sent, to the address of --unit
        int m_nUnit;
    } rows[] = {
        {"KzrProtocol", ELinkFamily::Kzr, 1, {"--unit", "1", "commtest"}, 0, "result=1\n", {0, 0}, 1},
        {"VyrProtocol", ELinkFamily::Vyr, 0x2A, {"--unit", "2a", "resettargalm"}, 0, "result=1\n", {0, 5}, 0x2A},
        {"KzrProtocol",
         ELinkFamily::Kzr,
         1,
         {"--unit", "1", "--baud", "19200", "resetpeakdemand"},
         0,
         "result=1\n",
         {0, 6},
         1},
        {"KzrProtocol",
         ELinkFamily::Kzr,
         1,
         {"--unit", "2", "--baud", "19200", "commtest"},
         1,
         "result=0\n",
         {0, 0},
         2},
        // Nothing is sent when relaycall cannot call as asked.
        {"KzrProtocol", ELinkFamily::Kzr, 1, {"--unit", "1", "commtest", "m_n=1"}, 2, "", {}, -1},
        {"KzrProtocol", ELinkFamily::Kzr, 1, {"--unit", "1", "--frame", "8, 1", "commtest"}, 2, "", {}, -1},
        {"KzrProtocol", ELinkFamily::Kzr, 1, {"--unit", "1", "--baud", "0", "commtest"}, 2, "", {}, -1},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(::testing::PrintToString(row.m_args));
        CRelaySim sim(row.m_eFamily, row.m_nRelayAddress);
        std::string error;
        ASSERT_TRUE(sim.Start(&error)) << error;
        auto unit = CUnitDataSets::Install(sim);

        Args args = {"--library", row.m_pszLibrary, "--port", sim.SlavePath()};
        args.insert(args.end(), row.m_args.begin(), row.m_args.end());
        const CRun run = RunRelayCall(args);
        EXPECT_EQ(run.m_nExit, row.m_nExit);
        EXPECT_EQ(run.m_strOut, row.m_pszOut);
        const auto frames = Frames(sim);
        if (row.m_nUnit < 0)
        {
            EXPECT_THAT(frames, ::testing::IsEmpty());
        }
        else
        {
            EXPECT_EQ(CommandFramesSent(sim), 1u) << sim.LogText();
            ASSERT_FALSE(frames.empty());
            EXPECT_EQ(frames.front(), ">" + CommandFrame(row.m_command, row.m_nUnit, row.m_eFamily));
        }
        sim.Stop();
    }
}

TEST(RelayCallTest, ResetReachesTheRelay)
{
    UsePrivateLockFolder();
    CRelaySim sim(ELinkFamily::Kzr, 1);
    ASSERT_TRUE(sim.Start());
    auto unit = CUnitDataSets::Install(sim);
    const CRun run =
        RunRelayCall({"--library", "KzrProtocol", "--port", sim.SlavePath(), "--unit", "001", "resettargalm"});
    EXPECT_EQ(run.m_nExit, 0);
    EXPECT_THAT(Frames(sim), ::testing::ElementsAre(">" + CommandFrame({0, 5}), kAckFrame));
    EXPECT_EQ(unit->Control().m_nTargetResets, 1);
}
TEST(MemberValuesTest, TakesNumbersTextsAndElementsAndRefusesTheRest)
{
    CCallOptions options;
    options.m_values = {{"m_nA", "0x123"}, {"m_nB", "-5"},         {"m_fC", "5.41"}, {"m_an[1]", "7"},
                        {"m_sz", "ABC"},   {"m_dw", "0xFFFFFFFF"}, {"m_ach[2]", "E"}};
    CMemberValues values(options);
    int32_t a = 0, b = 0, elements[3] = {};
    uint32_t dw = 0;
    float c = 0;
    char text[4] = {}, codes[3] = {'N', 'N', 'N'};
    values.Take("m_nA", a);
    values.Take("m_nB", b);
    values.Take("m_fC", c);
    values.TakeArray("m_an", elements, 3);
    values.TakeText("m_sz", text, sizeof text);
    values.Take("m_dw", dw);
    values.TakeArray("m_ach", codes, 3);
    std::string error;
    ASSERT_TRUE(values.Finish(error)) << error;
    EXPECT_EQ(a, 0x123);
    EXPECT_EQ(b, -5);
    EXPECT_FLOAT_EQ(c, 5.41f);
    EXPECT_THAT(elements, ::testing::ElementsAre(0, 7, 0));
    EXPECT_STREQ(text, "ABC");
    EXPECT_EQ(dw, 0xFFFFFFFFu);
    EXPECT_EQ(std::string(codes, 3), "NNE");

    const std::vector<std::pair<std::string, std::string>> bad[] = {
        {{"m_nA", "12x"}},  {{"m_nA", ""}},    {{"m_nA", "0x100000000"}}, {{"m_sz", "ABCD"}},
        {{"m_an[3]", "1"}}, {{"m_none", "1"}}, {{"m_fC", "five"}},        {{"m_ach[0]", "EE"}},
    };
    for (const auto& pairs : bad)
    {
        CCallOptions badOptions;
        badOptions.m_values = pairs;
        CMemberValues refused(badOptions);
        refused.Take("m_nA", a);
        refused.Take("m_fC", c);
        refused.TakeText("m_sz", text, sizeof text);
        refused.TakeArray("m_an", elements, 3);
        refused.TakeArray("m_ach", codes, 3);
        std::string why;
        EXPECT_FALSE(refused.Finish(why)) << pairs[0].first << "=" << pairs[0].second;
        EXPECT_FALSE(why.empty());
    }
}

TEST(RelayCallTest, PortSettingsMeteringAndTheirValues)
{
    UsePrivateLockFolder();
    CRelaySim sim(ELinkFamily::Kzr, 1);
    ASSERT_TRUE(sim.Start());
    sim.SetPassword("ABCD");
    CPortDataSets::Install(sim);
    auto metering = CMeteringDataSets::Install(sim);
    CMeteringDataSets::CLoad load;
    load.m_anCurrents[0] = 321;
    load.m_nPowerFactor = 0xDF;
    metering->SetLoad(load);
    CMeteringDataSets::CPeaks peaks;
    peaks.m_aPeak[0] = {17, 3, 7, 14, 9, 5};
    metering->SetPeaks(false, peaks);
    const Args common = {"--library", "KzrProtocol", "--port", sim.SlavePath()};
    const auto run = [&](Args rest)
    {
        Args args = common;
        args.insert(args.end(), rest.begin(), rest.end());
        return RunRelayCall(args);
    };

    CRun sent = run({"--unit", "1", "sendcomm", "--password", "ABCD", "m_nUnitAddress=0x123", "m_anParameter[2]=9"});
    EXPECT_EQ(sent.m_nExit, 0) << sent.m_strOut;
    EXPECT_EQ(sent.m_strOut, "result=1\n");
    EXPECT_EQ(sim.UnitAddress(), 0x123);

    CRun read = run({"--unit", "123", "getcomm"});
    EXPECT_EQ(read.m_nExit, 0);
    EXPECT_THAT(read.m_strOut, ::testing::HasSubstr("m_nUnitAddress=291\nm_nFrontPortCode=68\n"));
    EXPECT_THAT(read.m_strOut, ::testing::HasSubstr("m_anParameter[2]=9\n"));
    EXPECT_THAT(read.m_strOut, ::testing::EndsWith("result=1\n"));

    CRun values = run({"--unit", "123", "getloadmetervals", "m_RelayType=1", "m_Firmware=5.2"});
    EXPECT_EQ(values.m_nExit, 0);
    EXPECT_THAT(values.m_strOut, ::testing::HasSubstr("m_Firmware=5.2\n"));
    EXPECT_THAT(values.m_strOut, ::testing::HasSubstr("m_IA=321\n"));
    EXPECT_THAT(values.m_strOut, ::testing::HasSubstr("m_PowerFactor=0.95\nm_Leading=0\n"));

    CRun minimum = run({"--unit", "123", "getpeakvals", "m_Maximum=0"});
    EXPECT_THAT(minimum.m_strOut, ::testing::HasSubstr("m_Peak[0].m_Value=17\nm_Peak[0].m_Date=\"07/14/2003\"\n"
                                                       "m_Peak[0].m_Time=\"09:05\"\n"));

    sim.ClearLog();
    for (const Args& refused : {Args{"--unit", "123", "senddnpparams", "m_nParams[0]=1"},
                                Args{"--unit", "123", "getpqmsettings", "--password", "ABCD"},
                                Args{"--unit", "123", "sendpqmsettings", "--password", "ABCD", "m_Nothing=1"}})
    {
        const CRun none = run(refused);
        EXPECT_EQ(none.m_nExit, 2) << ::testing::PrintToString(refused);
    }
    EXPECT_THAT(Frames(sim), ::testing::IsEmpty());
}
} // namespace
