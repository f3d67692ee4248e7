// Values the simulated relay and the test caller cannot use are refused with a message and exit code 2, before
// anything is sent; a link held by another exchange of this computer is said as such, and so is a runtime folder
// that cannot hold the link's lock.

#include "tests/tools/relaycall/RelayCallBench.h"
#include "tools/relaycall/CallCommands.h"
#include "tools/relaycall/CallOptions.h"

#include "platform/NamedLock.h"
#include "protocol/link/MessObj.h"
#include "tests/support/PtyFixture.h"
#include "tests/support/ScopedEnvironment.h"
#include "tools/relaysim/RelaySim.h"
#include "tools/relaysim/SettingsDataSets.h"
#include "tools/relaysim/UnitDataSets.h"

#include <gmock/gmock.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace
{
using testing::HasSubstr;

// Mended: relaysim ran with some address for each of these.
TEST(ToolOptions, RelaySimRefusesAUnitAddressNoRelayHas)
{
    for (const char* unit : {"zz", "-1", "0", "000", "1000", "12345678901234567890", "1g", ""})
    {
        CRelaySimProcess relay({"--family", "kzr", "--unit", unit});
        const std::string line = relay.ReadLine();
        EXPECT_EQ(line, "") << unit;
        if (!line.empty())
            continue; // it runs: stopped as the object goes
        EXPECT_EQ(relay.Wait(), 2) << unit;
        EXPECT_THAT(relay.ErrorText(),
                    HasSubstr("relaysim: --unit takes the relay's unit address, 1 to FFF in hexadecimal, not \"" +
                              std::string(unit) + "\"\n"));
    }

    // The highest address is a relay's, and the relay answers there.
    UsePrivateLockFolder();
    CRelaySimProcess relay({"--family", "kzr", "--unit", "fff"});
    const std::string ready = relay.ReadLine();
    ASSERT_EQ(ready.rfind("PORT ", 0), 0u) << ready << relay.ErrorText();
    const CRelayCallRun run =
        RunRelayCall({"--library", "KzrProtocol", "--port", ready.substr(5), "--unit", "FFF", "commtest"});
    EXPECT_EQ(run.m_nExit, 0) << run.m_strOut << run.m_strErr;
}

// Mended: relaysim printed the usage alone for a value an option does not take.
TEST(ToolOptions, RelaySimNamesTheValueItRefusesAndWhatTheOptionTakes)
{
    const struct
    {
        std::vector<std::string> m_args;
        const char* m_pszMessage;
    } rows[] = {
        {{"--fault", "Stall", "--skip", "abc"},
         "--skip takes how many events the fault lets pass first, 0 to 2147483647, not \"abc\""},
        {{"--fault", "Stall", "--skip", "-3"},
         "--skip takes how many events the fault lets pass first, 0 to 2147483647, not \"-3\""},
        {{"--fault", "Stall", "--count", "0"},
         "--count takes how many events the fault spoils, 1 to 2147483647, not \"0\""},
        {{"--fault", "Stall", "--count", "-3"},
         "--count takes how many events the fault spoils, 1 to 2147483647, not \"-3\""},
        {{"--fault", "Stall", "--count", "2147483648"},
         "--count takes how many events the fault spoils, 1 to 2147483647, not \"2147483648\""},
        {{"--fault", "Stall", "--delay", "0"}, "--delay takes milliseconds, 1 to 600000, not \"0\""},
        {{"--fault", "LateAnswer", "--delay", "abc"}, "--delay takes milliseconds, 1 to 600000, not \"abc\""},
        {{"--fault", "LateAnswer", "--delay", "600001"}, "--delay takes milliseconds, 1 to 600000, not \"600001\""},
        {{"--fault", "LateAnswer", "--delay", " 5"}, "--delay takes milliseconds, 1 to 600000, not \" 5\""},
        {{"--count", "2"}, "--count shapes the fault before it: give --fault NAME first"},
        {{"--every"}, "--every shapes the fault before it: give --fault NAME first"},
        {{"--family", "KZR"}, "--family takes kzr or vyr, not \"KZR\""},
        {{"--password", "abc"}, "--password takes the relay's password, four ASCII characters, not \"abc\""},
        // Mended: two accented letters, four bytes, were taken as a password of four characters.
        {{"--password", "\u00E9\u00E9"},
         "--password takes the relay's password, four ASCII characters, not \"\u00E9\u00E9\""},
        {{"--password", "\u00E9\u00E9\u00E9\u00E9"},
         "--password takes the relay's password, four ASCII characters, not \"\u00E9\u00E9\u00E9\u00E9\""},
        {{"--catalog", "830r0412"},
         "--catalog takes the catalog number the relay reports, up to 15 digits and capital letters (a dash may "
         "follow the eighth), not \"830r0412\""},
        {{"--firmware", "5.999"},
         "--firmware takes the software version the relay reports, 0.01 to 25.40, not \"5.999\""},
        {{"--firmware", "0"}, "--firmware takes the software version the relay reports, 0.01 to 25.40, not \"0\""},
        {{"--active-group", "alternate3"},
         "--active-group takes primary, alternate1 or alternate2, not \"alternate3\""},
        {{"--modem", "ring"}, "--modem takes connect, busy, no-carrier or silent, not \"ring\""},
        {{"--fault", "Whisper"}, "--fault takes the name of a fault of the list below, not \"Whisper\""},
        {{"--unit"}, "--unit needs a value"},
        {{"--speed", "1"}, "unknown option --speed"},
    };
    for (const auto& row : rows)
    {
        const std::string args = testing::PrintToString(row.m_args);
        CRelaySimProcess relay(row.m_args);
        const std::string line = relay.ReadLine();
        EXPECT_EQ(line, "") << args;
        if (!line.empty())
            continue; // it runs: stopped as the object goes
        EXPECT_EQ(relay.Wait(), 2) << args;
        EXPECT_THAT(relay.ErrorText(), testing::StartsWith("relaysim: " + std::string(row.m_pszMessage) + "\nusage:"))
            << args;
    }

    // What each option takes still runs the relay: no event let pass, the longest delay, leading zeros.
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"--fault", "Stall", "--skip", "0", "--count", "1", "--delay", "600000"},
             {"--fault", "LateAnswer", "--every", "--skip", "007", "--count", "2147483647", "--delay", "1"},
             {"--unit", "0001", "--firmware", "25.40"},
         })
    {
        CRelaySimProcess relay(args);
        const std::string ready = relay.ReadLine();
        EXPECT_EQ(ready.rfind("PORT ", 0), 0u) << testing::PrintToString(args) << ready << relay.ErrorText();
    }
}

// Mended: relaycall took 0, -0 and addresses up to FFFF, of which 12 bits travel: 1001 and F001 reached relay 1.
TEST(ToolOptions, RelayCallRefusesAUnitAddressNoRelayHas)
{
    CRelayCallBench bench(ELinkFamily::Kzr);
    ASSERT_TRUE(bench.Start());
    CUnitDataSets::Install(bench.m_sim);
    for (const char* unit : {"0", "-0", "000", "1000", "1001", "F001", "FFFF", "0x1", "+1", " 1", "1 ", "1g", ""})
    {
        const CRelayCallRun run = RunRelayCall(bench.WithPort({"--unit", unit, "commtest"}));
        EXPECT_EQ(run.m_nExit, 2) << unit;
        EXPECT_EQ(run.m_strOut, "") << unit;
        EXPECT_THAT(run.m_strErr, HasSubstr("relaycall: --unit takes the relay's unit address, 1 to FFF in "
                                            "hexadecimal, not \"" +
                                            std::string(unit) + "\"\n"))
            << unit;
    }
    EXPECT_EQ(bench.m_sim.LogText(), "") << "nothing was sent";

    for (const char* unit : {"1", "001"})
    {
        const CRelayCallRun run = RunRelayCall(bench.WithPort({"--unit", unit, "commtest"}));
        EXPECT_EQ(run.m_nExit, 0) << unit << run.m_strErr;
    }
    CRelayCallBench highest(ELinkFamily::Kzr, 0xFFF);
    ASSERT_TRUE(highest.Start());
    CUnitDataSets::Install(highest.m_sim);
    const CRelayCallRun run = RunRelayCall(highest.WithPort({"--unit", "FFF", "commtest"}));
    EXPECT_EQ(run.m_nExit, 0) << run.m_strErr;
}

// Mended: --baud 9600abc, 9600.7 and " 9600" ran at 9600; 1e40 and 96OO were told as "cannot set up <port>:
// Invalid argument", as were data bits the port has not; "None, 88, 1" and "Even, 8, 10" ran as 8 bits and one
// stop bit.
TEST(ToolOptions, RelayCallRefusesALineThePortDoesNotRun)
{
    CRelayCallBench bench(ELinkFamily::Kzr);
    ASSERT_TRUE(bench.Start());
    CUnitDataSets::Install(bench.m_sim);
    for (const char* baud : {"9600abc", "9600.7", " 9600", "9600 ", "1e40", "96OO", "0", "-9600", "+9600", "9601",
                             "0x2580", "99999999999999999999", ""})
    {
        const CRelayCallRun run = RunRelayCall(bench.With({"--baud", baud, "commtest"}));
        EXPECT_EQ(run.m_nExit, 2) << baud;
        EXPECT_EQ(run.m_strOut, "") << baud;
        EXPECT_THAT(run.m_strErr, HasSubstr("relaycall: --baud takes a baud rate the port runs at (110, 300, 600, "
                                            "1200, 2400, 4800, 9600, 19200, 38400, 57600 or 115200), not \"" +
                                            std::string(baud) + "\"\n"))
            << baud;
    }
    for (const char* frame : {"None, 4, 1", "None, 9, 1", "None, 88, 1", "Even, 8, 10", "Even, 8, 1.5", "Even, 8, 0",
                              "Mark, 8, 1", "N, 8, 1", "8, 1", "None, 8", "None, 8, 1, 1", "None; 8; 1", ""})
    {
        const CRelayCallRun run = RunRelayCall(bench.With({"--frame", frame, "commtest"}));
        EXPECT_EQ(run.m_nExit, 2) << frame;
        EXPECT_EQ(run.m_strOut, "") << frame;
        EXPECT_THAT(run.m_strErr, HasSubstr("relaycall: --frame takes parity, data bits and stop bits as \"None, 8, "
                                            "1\" (None, Odd or Even; 5 to 8; 1 or 2), not \"" +
                                            std::string(frame) + "\"\n"))
            << frame;
    }
    EXPECT_EQ(bench.m_sim.LogText(), "") << "nothing was sent";

    for (const char* baud : {"9600", "019200", "115200"})
    {
        const CRelayCallRun run = RunRelayCall(bench.With({"--baud", baud, "commtest"}));
        EXPECT_EQ(run.m_nExit, 0) << baud << run.m_strErr;
    }
    for (const char* frame : {"None, 8, 2", "none,8,1", "None - 8 - 1"})
    {
        const CRelayCallRun run = RunRelayCall(bench.With({"--frame", frame, "commtest"}));
        EXPECT_EQ(run.m_nExit, 0) << frame << run.m_strErr;
    }
}

// Mended: an integer member with a leading zero was read in octal (m_alAlarm[0]=010 wrote 8).
TEST(ToolOptions, RelayCallReadsAnIntegerMemberInDecimalAsWritten)
{
    CRelayCallBench bench(ELinkFamily::Kzr);
    ASSERT_TRUE(bench.Start());
    CSettingsDataSets::Install(bench.m_sim);
    for (const char* value : {"08x", "1.5", " 10", "10 ", "0b1", "1e3", "0x", "-0x", "0x-5", "0x 5", "--5",
                              "2147483648", "-2147483649", "0x80000000", ""})
    {
        const CRelayCallRun run = bench.Run({"sendalarm", "--password", "    ", std::string("m_alAlarm[0]=") + value});
        EXPECT_EQ(run.m_nExit, 2) << value;
        EXPECT_EQ(run.m_strOut, "") << value;
        EXPECT_THAT(run.m_strErr, HasSubstr("relaycall: \"" + std::string(value) +
                                            "\" is not a value for m_alAlarm[0], which takes a whole number from "
                                            "-2147483648 to 2147483647, in decimal or after 0x in hexadecimal\n"))
            << value;
    }
    EXPECT_EQ(bench.m_sim.LogText(), "") << "nothing was sent";

    const CRelayCallRun sent = bench.Run({"sendalarm", "--password", "    ", "m_alAlarm[0]=010", "m_alAlarm[1]=08",
                                          "m_alAlarm[2]=0x10", "m_alAlarm[3]=+7", "m_alAlarm[4]=0"});
    EXPECT_EQ(sent.m_nExit, 0) << sent.m_strErr;
    const CRelayCallRun read = bench.Run({"getalarm"});
    EXPECT_EQ(read.m_nExit, 0) << read.m_strErr;
    EXPECT_THAT(read.m_strOut, HasSubstr("m_alAlarm[0]=10\nm_alAlarm[1]=8\nm_alAlarm[2]=16\nm_alAlarm[3]=7\n"
                                         "m_alAlarm[4]=0\n"));
}

// Mended: relaycall sent a record with a firmware version of nan or 1e40 (read back as inf), or of 0x10 or 0x1p3
// read as hexadecimal.
TEST(ToolOptions, RelayCallRefusesAFloatMemberNoRecordCanHold)
{
    UsePrivateLockFolder();
    CRelaySim sim(ELinkFamily::Kzr);
    std::string error;
    ASSERT_TRUE(sim.Start(&error)) << error;
    for (const char* value : {"nan", "NaN", "inf", "-infinity", "1e40", "-1e40", "5.4x", "", "0x10", "0x1p3", " 1.5",
                              "1.5 ", "1,5", "--1.5", "e5", "."})
    {
        const CRelayCallRun run = RunRelayCall({"--library", "KzrProtocol", "--port", sim.SlavePath(), "--unit", "1",
                                                "getconfig", std::string("m_fFirmware=") + value});
        EXPECT_EQ(run.m_nExit, 2) << value;
        EXPECT_EQ(run.m_strOut, "") << value;
        EXPECT_THAT(run.m_strErr, HasSubstr("relaycall: \"" + std::string(value) +
                                            "\" is not a value for m_fFirmware, which takes a decimal number "
                                            "within the range of a float\n"))
            << value;
    }
    EXPECT_EQ(sim.LogText(), "") << "nothing was sent";

    // A decimal number, also with an exponent, is taken.
    CSettingsDataSets::Install(sim);
    for (const auto& [value, printed] :
         {std::pair{"1.5", "1.5"}, {"-2.25", "-2.25"}, {"+0.5", "0.5"}, {"15e-1", "1.5"}})
    {
        const CRelayCallRun run = RunRelayCall({"--library", "KzrProtocol", "--port", sim.SlavePath(), "--unit", "1",
                                                "getconfig", std::string("m_fFirmware=") + value});
        EXPECT_EQ(run.m_nExit, 0) << value << run.m_strErr;
        EXPECT_THAT(run.m_strOut, HasSubstr(std::string("m_fFirmware=") + printed + "\n")) << value;
    }
}

// Mended: a write without a usable password (none, or not four characters) printed result=0 and exited 1, as if
// the relay had refused it, though the library had sent nothing.
TEST(ToolOptions, RelayCallRefusesAWriteWithoutAUsablePasswordBeforeSendingIt)
{
    CRelayCallBench bench(ELinkFamily::Kzr);
    ASSERT_TRUE(bench.Start());
    CSettingsDataSets::Install(bench.m_sim);
    const std::string takes = "the relay's password, four ASCII characters";
    const struct
    {
        Args m_args;
        std::string m_strMessage;
    } rows[] = {
        {{"sendalarm", "m_alAlarm[0]=77"}, "sendalarm writes to the relay and needs --password, " + takes},
        {{"setclock"}, "setclock writes to the relay and needs --password, " + takes},
        {{"dfrwcapstartstopwopasswd", "start=1"},
         "dfrwcapstartstopwopasswd writes to the relay and needs --password, " + takes},
        {{"sendalarm", "--password", "abc"}, "--password takes " + takes + ", not a text of 3 characters"},
        {{"sendalarm", "--password", "abcde"}, "--password takes " + takes + ", not a text of 5 characters"},
        {{"sendalarm", "--password", ""}, "--password takes " + takes + ", not an empty text"},
        {{"sendalarm", "--password", "  "}, "--password takes " + takes + ", not a text of 2 characters"},
        {{"sendalarm", "--password", "X"}, "--password takes " + takes + ", not a text of 1 character"},
        {{"sendalarm", "--password", "\u00E9\u00E9"}, "--password takes " + takes + ", not a text of 2 characters"},
        {{"sendalarm", "--password", "\u00C9T\u00C9S"},
         "--password takes " + takes + ", not four characters of which one or more is not ASCII"},
        {{"getalarm", "--password", "abc"}, "--password takes " + takes + ", not a text of 3 characters"},
        // Mended: the option=value form was an unknown option, printed whole with the password; an unknown option
        // at the end of the line was said to need a value. Nothing after an '=' is printed.
        {{"sendalarm", "--password=WXYZ", "m_alAlarm[0]=77"},
         "--password takes its value after a blank (--password TEXT), not after \"=\""},
        {{"sendalarm", "--password=", "m_alAlarm[0]=77"},
         "--password takes its value after a blank (--password TEXT), not after \"=\""},
        {{"getalarm", "--baud=19200"}, "--baud takes its value after a blank (--baud 9600), not after \"=\""},
        {{"sendalarm", "--WXYZ"}, "unknown option --WXYZ"},
        {{"sendalarm", "--pasword=WXYZ"}, "unknown option --pasword"},
    };
    for (const auto& row : rows)
    {
        const std::string args = testing::PrintToString(row.m_args);
        const CRelayCallRun run = bench.Run(row.m_args);
        EXPECT_EQ(run.m_nExit, 2) << args;
        EXPECT_EQ(run.m_strOut, "") << args;
        EXPECT_THAT(run.m_strErr, testing::StartsWith("relaycall: " + row.m_strMessage + "\nusage:")) << args;
    }
    // Reading the fault recorder's record 1 stops the recorder first, which needs the password.
    const CRelayCallRun dfr = bench.Run({"getdfrwcapconfig", "m_status.m_wRecordNumber=1"});
    EXPECT_EQ(dfr.m_nExit, 2);
    EXPECT_EQ(dfr.m_strErr,
              "relaycall: getdfrwcapconfig of record 1 stops the recorder first and needs --password, " + takes + "\n");
    EXPECT_EQ(bench.m_sim.LogText(), "") << "nothing was sent";

    // Four characters, blanks too (the simulated relay's password), are sent; a read and the commands without a
    // password need none.
    EXPECT_EQ(bench.Run({"sendalarm", "--password", "    ", "m_alAlarm[0]=77"}).m_nExit, 0);
    EXPECT_EQ(bench.Run({"getalarm"}).m_nExit, 0);
    for (const char* command : {"getalarm", "commtest", "wcapstartstop", "sendpointmap", "getdfrwcapconfig"})
        EXPECT_FALSE(CommandNeedsPassword(*FindCallCommand(command))) << command;
    for (const char* command : {"trip", "sendsettings", "sendvyralarm", "senddiffcurvedata", "dfrwcapstartstop"})
        EXPECT_TRUE(CommandNeedsPassword(*FindCallCommand(command))) << command;
}

// Mended: a text of ten accented letters was refused as longer than its field's 17 characters.
TEST(ToolOptions, RelayCallCountsTheCharactersOfATextItRefuses)
{
    const std::string tenAccented = "\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9";
    const struct
    {
        const char* m_pszCommand;
        std::string m_strValue;
        std::string m_strMessage;
    } rows[] = {
        {"getconfig", "m_szUnitName=" + tenAccented,
         "m_szUnitName holds at most 17 bytes, and the 10 characters given take 20 as UTF-8"},
        {"getconfig", "m_szUnitName=" + std::string(18, 'N'), "m_szUnitName holds at most 17 characters, not 18"},
        {"getconfig", "m_szUnitName=" + tenAccented + tenAccented, "m_szUnitName holds at most 17 characters, not 20"},
        {"getforcephys", "m_achForceCode[0]=\u00C9",
         "\"\u00C9\" is not a value for m_achForceCode[0], which takes one ASCII character"},
        {"getforcephys", "m_achForceCode[0]=EE",
         "\"EE\" is not a value for m_achForceCode[0], which takes one character"},
    };
    CRelayCallBench bench(ELinkFamily::Kzr);
    ASSERT_TRUE(bench.Start());
    for (const auto& row : rows)
    {
        const CRelayCallRun run = bench.Run({row.m_pszCommand, row.m_strValue});
        EXPECT_EQ(run.m_nExit, 2) << row.m_strValue;
        EXPECT_EQ(run.m_strOut, "") << row.m_strValue;
        EXPECT_EQ(run.m_strErr, "relaycall: " + row.m_strMessage + "\n") << row.m_strValue;
    }
    EXPECT_EQ(bench.m_sim.LogText(), "") << "nothing was sent";

    // Eight accented letters take 16 bytes of the 17.
    CSettingsDataSets::Install(bench.m_sim);
    const CRelayCallRun fits = bench.Run({"getconfig", "m_szUnitName=" + tenAccented.substr(0, 16)});
    EXPECT_EQ(fits.m_nExit, 0) << fits.m_strErr;
}

// Mended: with the link held by another exchange (a running Quorel), relaycall printed result=0 and nothing else.
TEST(ToolOptions, RelayCallSaysThatAnotherExchangeHoldsTheLink)
{
    UsePrivateLockFolder();
    CRelaySim sim(ELinkFamily::Kzr);
    std::string error;
    ASSERT_TRUE(sim.Start(&error)) << error;
    CUnitDataSets::Install(sim);
    const std::vector<std::string> call = {"--library", "KzrProtocol", "--port",  sim.SlavePath(),
                                           "--unit",    "1",           "unitinfo"};
    {
        CNamedLock otherExchange(CMessObj::kLockName);
        ASSERT_TRUE(otherExchange.Lock(0));
        const CRelayCallRun run = RunRelayCall(call);
        EXPECT_EQ(run.m_nExit, 2);
        EXPECT_EQ(run.m_strOut, "");
        EXPECT_EQ(run.m_strErr, "relaycall: another relay exchange on this computer is using the link; try again "
                                "when it has ended\n");
    }
    const CRelayCallRun run = RunRelayCall(call);
    EXPECT_EQ(run.m_nExit, 0) << run.m_strErr;
    EXPECT_THAT(run.m_strOut, HasSubstr("result=1\n"));
    EXPECT_EQ(run.m_strErr, "");
}

// Mended: with a runtime folder that could not hold the link's lock, every call failed in a fraction of a second
// with result=0 and nothing else, as if the relay had not answered.
TEST(ToolOptions, RelayCallSaysWhyTheRuntimeFolderCannotHoldTheLinksLock)
{
    UsePrivateLockFolder();
    CRelaySim sim(ELinkFamily::Kzr);
    std::string error;
    ASSERT_TRUE(sim.Start(&error)) << error;
    CUnitDataSets::Install(sim);
    const std::filesystem::path plain =
        std::filesystem::temp_directory_path() / ("quorel-plain-" + std::to_string(::getpid()));
    std::ofstream(plain) << "x"; // a regular file where folders are looked for
    const struct
    {
        std::string m_strRuntime; // XDG_RUNTIME_DIR
        std::string m_strProblem; // what it says
    } rows[] = {
        {kUnwritableRuntimeFolder, std::string("the folder ") + kUnwritableRuntimeFolder +
                                       " cannot hold the relay link's files: No such file or directory"},
        {(plain / "run").string(), "no folder can hold the relay link's files: " + (plain / "run").string() + ", " +
                                       (plain / ("quorel-" + std::to_string(::getuid()))).string() + " and " +
                                       (plain / "quorel-locks").string() +
                                       " are not folders of this user closed to others"},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.m_strRuntime);
        CScopedEnvironment env({{"XDG_RUNTIME_DIR", row.m_strRuntime.c_str()},
                                {"TMPDIR", plain.c_str()},
                                {"XDG_CACHE_HOME", plain.c_str()}});
        const auto start = std::chrono::steady_clock::now();
        const CRelayCallRun run =
            RunRelayCall({"--library", "KzrProtocol", "--port", sim.SlavePath(), "--unit", "1", "unitinfo"});
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
        EXPECT_EQ(run.m_nExit, 2) << "the call could not be made";
        EXPECT_EQ(run.m_strOut, "");
        EXPECT_EQ(run.m_strErr, "relaycall: " + row.m_strProblem + "\n");
    }
    EXPECT_EQ(sim.LogText(), "") << "nothing was sent";
    std::filesystem::remove(plain);
}
} // namespace
