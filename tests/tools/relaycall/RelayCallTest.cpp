#include "tools/relaycall/CallOptions.h"
#include "tools/relaycall/MemberPrinter.h"
#include "tools/relaycall/RecordMembers.h"

#include "platform/SharedLibrary.h"
#include "tests/support/FrameText.h"
#include "tests/support/PtyFixture.h"
#include "tools/relaysim/DfrDataSets.h"
#include "tools/relaysim/HistoryDataSets.h"
#include "tools/relaysim/LogicBlockDataSets.h"
#include "tools/relaysim/UnitDataSets.h"
#include "tools/relaysim/WaveCaptureDataSets.h"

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

TEST(RecordMembersTest, SetsMembersByNameAndPrintsThemAll)
{
    int32_t count = 0;
    uint32_t mask = 0;
    float firmware = 0;
    int32_t values[3] = {};
    int32_t table[2][3] = {};
    char names[2][5] = {"AB", "CD"};
    CRecordMembers members;
    members.Int("m_nCount", &count);
    members.UInt("m_dwMask", &mask);
    members.Float("m_fFirmware", &firmware);
    members.Int("m_alValue", values, 3);
    members.Table("m_aalTable", table[0], 2, 3);
    members.Text("m_aszName", names[0], 5, 2);
    std::string error;
    ASSERT_TRUE(members.Assign({{"m_nCount", "-7"},
                                {"m_dwMask", "0xFF470000"},
                                {"m_fFirmware", "5.2"},
                                {"m_alValue[2]", "300"},
                                {"m_aalTable[1][0]", "9"},
                                {"m_aszName[1]", "WXYZ"}},
                               error))
        << error;
    std::ostringstream out;
    CMemberPrinter printer(out);
    members.Print(printer);
    EXPECT_EQ(out.str(), "m_nCount=-7\n"
                         "m_dwMask=4282843136\n"
                         "m_fFirmware=5.2\n"
                         "m_alValue[0]=0\nm_alValue[1]=0\nm_alValue[2]=300\n"
                         "m_aalTable[0][0]=0\nm_aalTable[0][1]=0\nm_aalTable[0][2]=0\n"
                         "m_aalTable[1][0]=9\nm_aalTable[1][1]=0\nm_aalTable[1][2]=0\n"
                         "m_aszName[0]=\"AB\"\nm_aszName[1]=\"WXYZ\"\n");

    const std::pair<std::string, std::string> refused[] = {
        {"m_nOther", "1"},      {"m_alValue", "1"},         {"m_alValue[3]", "1"}, {"m_nCount[0]", "1"},
        {"m_aalTable[1]", "1"}, {"m_aalTable[0][3]", "1"},  {"m_alValue[x]", "1"}, {"m_nCount", "12a"},
        {"m_nCount", ""},       {"m_nCount", "4294967296"}, {"m_dwMask", "-1"},    {"m_aszName[0]", "FIVE5"},
        {"m_fFirmware", "V5"},
    };
    for (const auto& value : refused)
    {
        EXPECT_FALSE(members.Assign({value}, error)) << value.first << "=" << value.second;
        EXPECT_FALSE(error.empty());
    }
    EXPECT_STREQ(names[0], "AB") << "a refused text leaves the field";
}

TEST(RelayCallTest, SendsARecordFromItsMembersAndReadsItBack)
{
    UsePrivateLockFolder();
    CRelaySim sim(ELinkFamily::Kzr, 1);
    sim.SetPassword("AB D");
    ASSERT_TRUE(sim.Start());
    auto blocks = CLogicBlockDataSets::Install(sim);
    const Args common = {"--library", "KzrProtocol", "--port", sim.SlavePath(), "--unit", "1"};
    auto with = [&](Args rest)
    {
        Args args = common;
        args.insert(args.end(), rest.begin(), rest.end());
        return args;
    };

    CRun run = RunRelayCall(with({"sendbrkrfail", "m_alBft[2]=260", "m_alBft[7]=70"}));
    EXPECT_EQ(run.m_nExit, 1) << "no password: the export refuses";
    EXPECT_THAT(sim.Log(), ::testing::IsEmpty());

    run = RunRelayCall(with({"sendbrkrfail", "--password", "AB D", "m_alBft[2]=260", "m_alBft[7]=70"}));
    EXPECT_EQ(run.m_nExit, 0) << run.m_strOut;
    run = RunRelayCall(with({"getbrkrfail"}));
    EXPECT_EQ(run.m_nExit, 0);
    EXPECT_EQ(run.m_strOut, "m_alBft[0]=0\nm_alBft[1]=0\nm_alBft[2]=250\nm_alBft[3]=0\nm_alBft[4]=0\n"
                            "m_alBft[5]=0\nm_alBft[6]=0\nm_alBft[7]=70\nm_alBft[8]=0\nresult=1\n");

    run = RunRelayCall(with({"senduliocfg", "--password", "AB D", "m_nUlioConfig=0x1234"}));
    EXPECT_EQ(run.m_nExit, 0);
    run = RunRelayCall(with({"getuloutputnames", "m_fFirmware=5.2"}));
    EXPECT_EQ(run.m_nExit, 0);
    EXPECT_THAT(run.m_strOut, ::testing::StartsWith("m_fFirmware=5.2\nm_nUlioConfig=4660\n"));
    EXPECT_THAT(run.m_strOut, ::testing::HasSubstr("m_aszUloName[15]=\"\"\nresult=1\n"));

    sim.ClearLog();
    run = RunRelayCall(with({"getusernames", "--password", "AB D"}));
    EXPECT_EQ(run.m_nExit, 2) << "the names record carries no password";
    run = RunRelayCall(with({"sendglobreg", "--password", "AB D", "m_alRegister[32]=1"}));
    EXPECT_EQ(run.m_nExit, 2);
    EXPECT_THAT(sim.Log(), ::testing::IsEmpty());
    sim.Stop();
}
TEST(RelayCallTest, HistoryAndOscillographyExportsWithTheirArguments)
{
    UsePrivateLockFolder();
    CRelaySim sim(ELinkFamily::Kzr, 1);
    sim.SetPassword("ABCD");
    ASSERT_TRUE(sim.Start());
    CHistoryDataSets::Install(sim)->FillSample();
    auto capture = CWaveCaptureDataSets::Install(sim);
    CDfrDataSets::Install(sim)->FillSample();
    const Args common = {"--library", "KzrProtocol", "--port", sim.SlavePath(), "--unit", "1"};
    struct CRow
    {
        Args m_args;
        int m_nExit;
        std::vector<const char*> m_out; // lines the output holds
    } rows[] = {
        {{"getfaultsumm", "m_nRecordNumber=99", "m_bFirstRead=1"},
         0,
         {"m_nSequence=3\n", "m_values.m_alCurrent[0]=1200\n"}},
        {{"getoperrec", "m_nRecordNumber=2"}, 0, {"m_nSequence=3\n", "m_szTime=\"09:20:30.40\"\n"}},
        {{"getunrepcount"}, 0, {"m_nFaultRecords=1\nm_nOperationRecords=2\n"}},
        {{"reportloadprofilehead"}, 0, {"m_szUnitName=\"FEEDER 12\"\n"}},
        {{"wcapstartstop", "start=1"}, 0, {"result=1\n"}},
        {{"getdfrwcapconfigheaders", "--password", "ABCD", "m_fFirmware=5.41", "m_status.m_wRecordNumber=2"},
         0,
         {"m_status.m_wRecordsStored=2\n", "m_status.m_wDay=7\n"}},
        {{"getcontrolandrecordstat", "firmware=5.41", "third=1"}, 0, {"status=2\n"}},
        {{"dfrhtonl", "value=0x01020304"}, 0, {"value=67305985\nresult=1\n"}},
        {{"dfrntohs", "value=0xA1B2"}, 0, {"value=45729\n"}},
        // Values an export does not take, or that do not fit, call nothing.
        {{"dfrntohs", "value=0x10000"}, 2, {}},
        {{"wcapstartstop", "--password", "ABCD", "start=1"}, 2, {}},
        {{"getdfrwcapstat", "m_data.m_anSample[0]=40000"}, 2, {}},
        {{"getcontrolandrecordstat", "fourth=1"}, 2, {}},
    };
    for (const CRow& row : rows)
    {
        SCOPED_TRACE(::testing::PrintToString(row.m_args));
        Args args = common;
        args.insert(args.end(), row.m_args.begin(), row.m_args.end());
        sim.ClearLog();
        const CRun run = RunRelayCall(args);
        EXPECT_EQ(run.m_nExit, row.m_nExit) << run.m_strOut;
        for (const char* line : row.m_out)
            EXPECT_THAT(run.m_strOut, ::testing::HasSubstr(line));
        if (row.m_nExit == 2)
        {
            EXPECT_THAT(sim.Log(), ::testing::IsEmpty());
        }
    }
    EXPECT_TRUE(capture->Running());
    sim.Stop();
}
} // namespace
