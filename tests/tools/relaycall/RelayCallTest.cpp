/*
 * Checks relaycall in two layers. The option parser, the member printer and the record members are
 * called directly, with text going in and values or text coming out. The RelayCallTest cases run
 * the program itself, most of them against a simulated relay, and compare its exit code and output
 * with the frames the relay logged and the state it ended in. For a call on the relay, exit code 0
 * goes with result=1 and exit code 1 with result=0, while 2 means the command line was refused
 * before a frame was sent.
 */
#include "tests/tools/relaycall/RelayCallBench.h"
#include "tools/relaycall/CallOptions.h"
#include "tools/relaycall/MemberPrinter.h"
#include "tools/relaycall/RecordMembers.h"

#include "platform/SharedLibrary.h"
#include "tests/support/FrameText.h"
#include "tests/support/PtyFixture.h"
#include "tools/relaysim/ForcingDataSets.h"
#include "tools/relaysim/LogicBlockDataSets.h"
#include "tools/relaysim/MeteringDataSets.h"
#include "tools/relaysim/PortDataSets.h"
#include "tools/relaysim/UnitDataSets.h"
#include "tools/relaysim/VyrBlockDataSets.h"

#include <gmock/gmock.h>

#include <sstream>

namespace
{
TEST(CallOptionsTest, ParsesTheCommandLine)
{
    CCallOptions options;
    std::string error;
    // With only the common options and a command given, this parse pins the defaults: 9600 baud,
    // frame "None, 8, 1" and no password.
    ASSERT_TRUE(ParseCallOptions(WithCommon({"commtest"}), options, error)) << error;
    EXPECT_EQ(options.m_strLibrary, "KzrProtocol");
    EXPECT_EQ(options.m_strPort, "/dev/pts/99");
    // The unit is hexadecimal without a prefix: "1F" is 31.
    EXPECT_EQ(options.m_nUnitAddress, 0x1F);
    EXPECT_EQ(options.m_strCommand, "commtest");
    EXPECT_EQ(options.m_strBaud, "9600");
    EXPECT_EQ(options.m_strFrame, "None, 8, 1");
    EXPECT_FALSE(options.m_bPassword);

    // Options may stand before or after the command, and an argument with an equals sign is taken
    // as a member value.
    ASSERT_TRUE(ParseCallOptions(WithCommon({"--baud", "19200", "resettargalm", "--frame", "Even, 7, 1", "--password",
                                             "AB D", "m_nHour=12", "name[2]=a=b"}),
                                 options, error))
        << error;
    EXPECT_EQ(options.m_strBaud, "19200");
    EXPECT_EQ(options.m_strFrame, "Even, 7, 1");
    EXPECT_EQ(options.m_line.m_nBaud, 19200u);
    EXPECT_EQ(options.m_line.m_cParity, 'E');
    EXPECT_EQ(options.m_line.m_nDataBits, 7);
    EXPECT_EQ(options.m_line.m_nStopBits, 1);
    EXPECT_TRUE(options.m_bPassword);
    EXPECT_EQ(options.m_strPassword, "AB D");
    using Value = std::pair<std::string, std::string>;
    // A value is split at its first equals sign, so "name[2]=a=b" gives the name "name[2]" and the
    // value "a=b". The order of the command line is kept.
    EXPECT_THAT(options.m_values, ::testing::ElementsAre(Value{"m_nHour", "12"}, Value{"name[2]", "a=b"}));

    // The frame is also accepted in lower case and with dashes: "odd - 5 - 2" gives O, 5 and 2, as
    // "Even, 7, 1" gave E, 7 and 1.
    ASSERT_TRUE(ParseCallOptions(WithCommon({"commtest", "--frame", "odd - 5 - 2"}), options, error)) << error;
    EXPECT_EQ(options.m_line.m_cParity, 'O');
    EXPECT_EQ(options.m_line.m_nDataBits, 5);
    EXPECT_EQ(options.m_line.m_nStopBits, 2);
}

TEST(CallOptionsTest, RefusesWhatItCannotCall)
{
    // In order: no library, a library given as a path, one given as a file name, no port, no unit,
    // no command, an unknown command, two commands, a value without a name, an unknown option, an
    // option without its value, and three bad units. Of these, G1 is not hexadecimal, 10000 is
    // 65536 and so needs more than 16 bits, and -1 is negative.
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
        // Both are new for each row, so a message left by an earlier row cannot satisfy the check
        // that error is filled.
        CCallOptions options;
        std::string error;
        EXPECT_FALSE(ParseCallOptions(args, options, error)) << ::testing::PrintToString(args);
        EXPECT_FALSE(error.empty());
    }
}

TEST(MemberPrinterTest, MembersArraysAndQuotedTexts)
{
    // One stream collects all the prints and is compared as a whole, so their order and line ends
    // count too.
    std::ostringstream out;
    CMemberPrinter printer(out);
    printer.Print("m_nProductId", int64_t(-2));
    // 2.91f widened to double is about 2.91000009; the expected 2.91 shows that the digits beyond
    // a float's precision are not printed.
    printer.Print("m_fCpuVersion", double(2.91f));
    printer.PrintText("m_szProduct", "KZR6100/6100X");
    // The length 11 covers the 8 characters of say "hi", the backslash and the bytes 0x01 and
    // 0xE9. Quotes and the backslash come out behind a backslash, the last two bytes as \x01 and
    // \xE9.
    printer.PrintText("m_strText", std::string_view("say \"hi\"\\\x01\xE9", 11));
    const char field[4] = {'A', 'B', 'C', 'D'}; // a full field without its zero
    // Only the size ends this text: a search for a zero would run past the array.
    printer.PrintText("m_szShort", field, sizeof field);
    // The opposite case: five bytes are given, but the zero at index 2 ends the text and CD is not
    // printed.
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

TEST(RelayCallTest, CallsTheExportOnTheRelayAndExitsWithItsResult)
{
    // RunRelayCall gives its child the test's own environment here, so the lock folder has to be
    // chosen before the first run.
    UsePrivateLockFolder();
    // m_nRelayAddress is where the simulator listens and m_nUnit where the command frame must go.
    // In the fourth row they are 1 and 2, so no relay has the address called and the call ends
    // with result=0 and exit code 1. A negative m_nUnit marks a row that must not send anything;
    // its m_command is then not looked at.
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
        // Each row has a relay of its own, so the log holds that row's frames alone.
        CRelaySim sim(row.m_eFamily, row.m_nRelayAddress);
        std::string error;
        ASSERT_TRUE(sim.Start(&error)) << error;
        ForgetLineOf(sim.SlavePath()); // each row on a fresh relay's line in step
        auto unit = CUnitDataSets::Install(sim);

        // Only the library and the port go in front, because each row brings its own --unit.
        Args args = {"--library", row.m_pszLibrary, "--port", sim.SlavePath()};
        args.insert(args.end(), row.m_args.begin(), row.m_args.end());
        const CRelayCallRun run = RunRelayCall(args);
        EXPECT_EQ(run.m_nExit, row.m_nExit);
        EXPECT_EQ(run.m_strOut, row.m_pszOut);
        const auto frames = Frames(sim);
        if (row.m_nUnit < 0)
        {
            EXPECT_THAT(frames, ::testing::IsEmpty());
        }
        else
        {
            // One command frame is expected in the failing row too, where the address called is
            // not the relay's.
            EXPECT_EQ(CommandFramesSent(sim), 1u) << sim.LogText();
            // This has to end the test when it fails, since front() on an empty list is undefined.
            ASSERT_FALSE(frames.empty());
            // The > marks a frame going from relaycall to the relay. Only the first frame is
            // compared here; what follows it differs between rows that succeed and the one that
            // fails.
            EXPECT_EQ(frames.front(), ">" + CommandFrame(row.m_command, row.m_nUnit, row.m_eFamily));
        }
        sim.Stop();
    }
}

TEST(RelayCallTest, ResetReachesTheRelay)
{
    CRelayCallBench bench(ELinkFamily::Kzr);
    CRelaySim& sim = bench.m_sim;
    ASSERT_TRUE(bench.Start());
    auto unit = CUnitDataSets::Install(sim);
    // WithPort leaves the unit to the caller, which lets the test write it as 001: leading zeros
    // still name address 1.
    const CRelayCallRun run = RunRelayCall(bench.WithPort({"--unit", "001", "resettargalm"}));
    EXPECT_EQ(run.m_nExit, 0);
    // The list is exact, so a repeated command or an extra frame would fail the test.
    EXPECT_THAT(Frames(sim), ::testing::ElementsAre(">" + CommandFrame({0, 5}), kAckFrame));
    // The frames show only that the command was acknowledged; the simulator's own counter shows
    // that the reset was carried out, and once.
    EXPECT_EQ(unit->Control().m_nTargetResets, 1);
}

// It used to take --help for an option without its value and say so before the usage.
TEST(RelayCallTest, HelpPrintsTheUsageAlone)
{
    // No library, port, unit or command is given, so help has to be answered without the options
    // that a call requires.
    const CRelayCallRun run = RunRelayCall({"--help"});
    EXPECT_EQ(run.m_nExit, 0);
    EXPECT_TRUE(run.m_strOut.starts_with("usage: relaycall")) << run.m_strOut;
}

TEST(RecordMembersTest, SetsMembersByNameAndPrintsThemAll)
{
    int32_t count = 0;
    uint32_t mask = 0;
    float firmware = 0;
    int32_t values[3] = {};
    int32_t table[2][3] = {};
    char names[2][5] = {"AB", "CD"};
    // The members refer to the variables above: Assign writes into them and Print reads them, so
    // they have to outlive this object.
    CRecordMembers members;
    members.Int("m_nCount", &count);
    members.UInt("m_dwMask", &mask);
    members.Float("m_fFirmware", &firmware);
    members.Int("m_alValue", values, 3);
    // The table is passed as a pointer to its first int with 2 rows of 3 columns, so
    // m_aalTable[1][0] is the fourth int in memory.
    members.Table("m_aalTable", table[0], 2, 3);
    // The width comes before the count here: two fields of 5 bytes, each with room for 4
    // characters and the ending zero.
    members.Text("m_aszName", names[0], 5, 2);
    std::string error;
    // Numbers may be decimal or hexadecimal with 0x. WXYZ is the longest text that a 5-byte field
    // can take.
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
    // Members appear in the order they were registered, with arrays element by element and tables
    // row by row. Elements that Assign did not name are printed with what they held before, such
    // as "AB". The mask 0xFF470000 comes out in decimal as 4282843136.
    EXPECT_EQ(out.str(), "m_nCount=-7\n"
                         "m_dwMask=4282843136\n"
                         "m_fFirmware=5.2\n"
                         "m_alValue[0]=0\nm_alValue[1]=0\nm_alValue[2]=300\n"
                         "m_aalTable[0][0]=0\nm_aalTable[0][1]=0\nm_aalTable[0][2]=0\n"
                         "m_aalTable[1][0]=9\nm_aalTable[1][1]=0\nm_aalTable[1][2]=0\n"
                         "m_aszName[0]=\"AB\"\nm_aszName[1]=\"WXYZ\"\n");

    // In order: an unknown name, an array without an index, index 3 in an array of 3, an index on
    // a single value, a table with one index, column 3 of 3, an index that is no number, trailing
    // letters, an empty number, 4294967296, which is 2 to the power 32 and does not fit 32 bits, a
    // negative value for an unsigned member, five characters that leave no room for the zero, and
    // a text that is no float.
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
    CRelayCallBench bench(ELinkFamily::Kzr);
    CRelaySim& sim = bench.m_sim;
    sim.SetPassword("AB D");
    ASSERT_TRUE(bench.Start());
    auto blocks = CLogicBlockDataSets::Install(sim);

    // A send record needs the relay's password, and its absence is noticed before the line is
    // used: the log has to stay empty.
    CRelayCallRun run = bench.Run({"sendbrkrfail", "m_alBft[2]=260", "m_alBft[7]=70"});
    EXPECT_EQ(run.m_nExit, 2) << "no password: refused before anything is sent";
    EXPECT_THAT(sim.Log(), ::testing::IsEmpty());

    run = bench.Run({"sendbrkrfail", "--password", "AB D", "m_alBft[2]=260", "m_alBft[7]=70"});
    EXPECT_EQ(run.m_nExit, 0) << run.m_strOut;
    run = bench.Run({"getbrkrfail"});
    EXPECT_EQ(run.m_nExit, 0);
    // The relay does not hand back each value as sent: 260 reads as 250, while 70 stays 70. The
    // seven members that were not named read as 0.
    EXPECT_EQ(run.m_strOut, "m_alBft[0]=0\nm_alBft[1]=0\nm_alBft[2]=250\nm_alBft[3]=0\nm_alBft[4]=0\n"
                            "m_alBft[5]=0\nm_alBft[6]=0\nm_alBft[7]=70\nm_alBft[8]=0\nresult=1\n");

    run = bench.Run({"senduliocfg", "--password", "AB D", "m_nUlioConfig=0x1234"});
    EXPECT_EQ(run.m_nExit, 0);
    run = bench.Run({"getuloutputnames", "m_fFirmware=5.2"});
    EXPECT_EQ(run.m_nExit, 0);
    // m_fFirmware is given to a get command as input and printed back with the values read. 4660
    // is the 0x1234 that the call before wrote, now in decimal.
    EXPECT_THAT(run.m_strOut, ::testing::StartsWith("m_fFirmware=5.2\nm_nUlioConfig=4660\n"));
    // The last name is followed directly by the result line, so index 15 ends the list.
    EXPECT_THAT(run.m_strOut, ::testing::HasSubstr("m_aszUloName[15]=\"\"\nresult=1\n"));

    // The log still holds the frames of the calls above; once it is cleared, the final check
    // speaks for the two refused calls alone.
    sim.ClearLog();
    run = bench.Run({"getusernames", "--password", "AB D"});
    EXPECT_EQ(run.m_nExit, 2) << "the names record carries no password";
    run = bench.Run({"sendglobreg", "--password", "AB D", "m_alRegister[32]=1"});
    EXPECT_EQ(run.m_nExit, 2);
    EXPECT_THAT(sim.Log(), ::testing::IsEmpty());
    sim.Stop();
}

TEST(RecordMembersTest, NarrowValuesCodesAndASecretThatIsNeverPrinted)
{
    uint16_t selector[2] = {};
    uint8_t mac[2] = {};
    char codes[3] = {'N', 'N', 'N'};
    char authentication[8] = {};
    CRecordMembers members;
    members.UInt16("m_awSelector", selector, 2);
    members.Byte("m_abMac", mac, 2);
    // Each code is a single character without an ending zero, yet it is printed as a quoted text
    // of one character.
    members.Char("m_achCode", codes, 3);
    // A secret can be set like a text, but Print leaves out the whole line, its name included, so
    // the expected output ends with the codes.
    members.SecretText("m_szAuthentication", authentication, sizeof authentication);
    std::string error;
    ASSERT_TRUE(members.Assign({{"m_awSelector[1]", "0xFFFF"},
                                {"m_abMac[0]", "255"},
                                {"m_achCode[2]", "E"},
                                {"m_szAuthentication", "secret1"}},
                               error))
        << error;
    EXPECT_STREQ(authentication, "secret1");
    std::ostringstream out;
    CMemberPrinter printer(out);
    members.Print(printer);
    EXPECT_EQ(out.str(), "m_awSelector[0]=0\nm_awSelector[1]=65535\n"
                         "m_abMac[0]=255\nm_abMac[1]=0\n"
                         "m_achCode[0]=\"N\"\nm_achCode[1]=\"N\"\nm_achCode[2]=\"E\"\n");
    // 65536 and 256 are one above what 16 and 8 bits hold and would become 0 if they were simply
    // cut down. A code takes exactly one character, so both "EE" and an empty value are refused.
    // The eight characters of 12345678 would leave no room for the zero in the 8-byte field.
    for (const std::pair<std::string, std::string>& bad :
         {std::pair<std::string, std::string>{"m_awSelector[0]", "65536"},
          {"m_abMac[1]", "256"},
          {"m_abMac[0]", "-1"},
          {"m_achCode[0]", "EE"},
          {"m_achCode[0]", ""},
          {"m_szAuthentication", "12345678"}})
    {
        EXPECT_FALSE(members.Assign({bad}, error)) << bad.first << "=" << bad.second;
    }
    EXPECT_EQ(selector[0], 0);
    // A refused secret must leave the earlier one whole, not partly overwritten.
    EXPECT_STREQ(authentication, "secret1");
}

TEST(RelayCallTest, PortSettingsMeteringAndTheirValues)
{
    CRelayCallBench bench(ELinkFamily::Kzr);
    CRelaySim& sim = bench.m_sim;
    ASSERT_TRUE(bench.Start());
    sim.SetPassword("ABCD");
    CPortDataSets::Install(sim);
    auto metering = CMeteringDataSets::Install(sim);
    CMeteringDataSets::CLoad load;
    load.m_anCurrents[0] = 321;
    load.m_nPowerFactor = 0xDF;
    metering->SetLoad(load);
    CMeteringDataSets::CPeaks peaks;
    // The value comes first, then year, month, day, hour and minute: 17 on 07/14/2003 at 09:05,
    // with the year counted from 2000.
    peaks.m_aPeak[0] = {17, 3, 7, 14, 9, 5};
    // false stores these as the minimum set, which getpeakvals reads when m_Maximum is 0.
    metering->SetPeaks(false, peaks);
    // The relay's address changes during this test, while the bench's own Run would keep calling
    // unit 1. This helper leaves --unit to each call.
    const auto run = [&](Args rest) { return RunRelayCall(bench.WithPort(std::move(rest))); };

    // This call goes to address 1 and moves the relay to 0x123, so the calls after it have to use
    // --unit 123.
    CRelayCallRun sent = run({"--unit", "1", "sendcomm", "--password", "ABCD", "m_nUnitAddress=0x123",
                              "m_nFrontPortCode=0x44", "m_anParameter[2]=9"});
    EXPECT_EQ(sent.m_nExit, 0) << sent.m_strOut;
    EXPECT_THAT(sent.m_strOut, ::testing::EndsWith("result=1\n"));
    EXPECT_EQ(sim.UnitAddress(), 0x123);

    CRelayCallRun read = run({"--unit", "123", "getcomm"});
    EXPECT_EQ(read.m_nExit, 0);
    // Values are accepted in hexadecimal but printed in decimal: 0x123 is 291 and 0x44 is 68.
    EXPECT_THAT(read.m_strOut, ::testing::HasSubstr("m_nUnitAddress=291\nm_nFrontPortCode=68\n"));
    EXPECT_THAT(read.m_strOut, ::testing::HasSubstr("m_anParameter[2]=9\n"));
    EXPECT_THAT(read.m_strOut, ::testing::EndsWith("result=1\n"));

    CRelayCallRun values = run({"--unit", "123", "getloadmetervals", "m_RelayType=1", "m_Firmware=5.2"});
    EXPECT_EQ(values.m_nExit, 0);
    EXPECT_THAT(values.m_strOut, ::testing::HasSubstr("m_Firmware=5.2\n"));
    EXPECT_THAT(values.m_strOut, ::testing::HasSubstr("m_IA=321\n"));
    // The power factor is printed converted, not as stored: the simulator's 0xDF appears as 0.95
    // with m_Leading at 0.
    EXPECT_THAT(values.m_strOut, ::testing::HasSubstr("m_PowerFactor=0.95\nm_Leading=0\n"));

    CRelayCallRun minimum = run({"--unit", "123", "getpeakvals", "m_Maximum=0"});
    EXPECT_THAT(minimum.m_strOut, ::testing::HasSubstr("m_Peak[0].m_Value=17\nm_Peak[0].m_Date=\"07/14/2003\"\n"
                                                       "m_Peak[0].m_Time=\"09:05\"\n"));

    CForcingDataSets::Install(sim);
    CRelayCallRun forced = run({"--unit", "123", "sendforcephys", "--password", "ABCD", "m_nRelayType=5",
                                "m_achForceCode[0]=E", "m_achForceCode[1]=D"});
    EXPECT_EQ(forced.m_nExit, 0) << forced.m_strOut;
    // Code i belongs to bit i + 2 of the masks. 1020 is bits 2 to 9, the ones that can be forced
    // for this relay type; 12 is bits 2 and 3, forced by the codes at 0 and 1; 4 is bit 2 alone,
    // because E sets the state bit and D leaves it clear.
    EXPECT_THAT(forced.m_strOut, ::testing::HasSubstr("m_dwIncludedMask=1020\nm_dwForcedMask=12\nm_dwStateMask=4\n"));
    CRelayCallRun codes = run({"--unit", "123", "getforcephys", "m_nRelayType=5"});
    // The codes are read back from the relay in a new call, and one that was not forced comes back
    // as an empty text.
    EXPECT_THAT(codes.m_strOut,
                ::testing::HasSubstr("m_achForceCode[0]=\"E\"\nm_achForceCode[1]=\"D\"\nm_achForceCode[2]=\"\"\n"));

    sim.ClearLog();
    // In order: a send without --password, a password given to getucasettings, a member that does
    // not exist, and a code of two characters.
    for (const Args& refused : {Args{"--unit", "123", "senddnpparamsettings", "m_nParams[0]=1"},
                                Args{"--unit", "123", "getucasettings", "--password", "ABCD"},
                                Args{"--unit", "123", "sendpqmsettings", "--password", "ABCD", "m_Nothing=1"},
                                Args{"--unit", "123", "sendfliinfo", "--password", "ABCD", "m_achForceCode[0]=EE"}})
    {
        const CRelayCallRun none = run(refused);
        EXPECT_EQ(none.m_nExit, 2) << ::testing::PrintToString(refused);
    }
    EXPECT_THAT(Frames(sim), ::testing::IsEmpty());
}

TEST(RelayCallTest, CallsTheVyrExportsWithThePluginsRecords)
{
    CRelayCallBench bench(ELinkFamily::Vyr);
    CRelaySim& sim = bench.m_sim;
    sim.SetPassword("AB D");
    ASSERT_TRUE(bench.Start());
    auto blocks = CVyrBlockDataSets::Install(sim);

    CRelayCallRun alarm = bench.Run({"sendvyralarm", "--password", "AB D", "m_nRelayType=3", "m_alAlarm[16]=77"});
    EXPECT_EQ(alarm.m_nExit, 0) << alarm.m_strOut;
    // The word is read from the simulator itself, so a wrong address used alike by the send and
    // get commands would still be noticed.
    EXPECT_EQ(sim.Word(0x0F05), 77) << "the third-winding thresholds of model 3";
    // The relay type is given again because each call is a process of its own with a new record.
    alarm = bench.Run({"getvyralarm", "m_nRelayType=3"});
    EXPECT_EQ(alarm.m_nExit, 0);
    EXPECT_THAT(alarm.m_strOut, ::testing::HasSubstr("m_alAlarm[16]=77\n"));

    // The user logical I/O exports of VyrProtocol take the plug-in's record.
    sim.SetWord(0x0785, 0x0102);
    const CRelayCallRun names = bench.Run({"getuloutputnames"});
    EXPECT_EQ(names.m_nExit, 0);
    // The configuration word comes first. 0x0102 is 258, whereas swapped bytes would give 513.
    EXPECT_THAT(names.m_strOut, ::testing::StartsWith("m_nConfigWord=258\n"));
    sim.Stop();
}
} // namespace
