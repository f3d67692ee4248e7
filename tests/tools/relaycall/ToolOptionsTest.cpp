// Values the simulated relay and the test caller cannot use are refused with a message and exit code 2, before
// anything is sent; a link held by another exchange of this computer is said as such.

#include "tests/tools/relaycall/RelayCallRun.h"

#include "platform/NamedLock.h"
#include "protocol/link/MessObj.h"
#include "tests/support/PtyFixture.h"
#include "tools/relaysim/RelaySim.h"
#include "tools/relaysim/UnitDataSets.h"

#include <gmock/gmock.h>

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

// Mended: relaycall sent a record with a firmware version of nan or 1e40 (read back as inf).
TEST(ToolOptions, RelayCallRefusesAFloatMemberNoRecordCanHold)
{
    UsePrivateLockFolder();
    CRelaySim sim(ELinkFamily::Kzr);
    std::string error;
    ASSERT_TRUE(sim.Start(&error)) << error;
    for (const char* value : {"nan", "NaN", "inf", "-infinity", "1e40", "-1e40", "5.4x", ""})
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
} // namespace
