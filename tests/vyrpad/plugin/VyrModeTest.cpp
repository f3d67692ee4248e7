/*
 * Exercises the plug-in's mode object without a relay behind it. GetVyrMode hands out one shared
 * object, so what a test sets through a connection, a catalog number or a password stays there
 * until Unload, and the fixture unloads at the end of a test. Connect passes in a made-up unit
 * record, from which the object takes its identity texts; the model code follows later, when
 * GetRelayType derives it from the catalog number. The capability, output and history checks build
 * on that order. One test stands apart from the fixture and checks that the program's and the
 * plug-in's string tables are kept separate.
 */
#include "vyrpad/plugin/VyrMode.h"
#include "resources/vyrpad/ResourceSwitch.h"
#include "vyrpad/link/VyrProtocolProxy.h"
#include "vyrpad/plugin/VyrHistorySource.h"
#include "vyrpad/records/VyrRecordStrings.h"
#include "vyrpad/shell/VyrModelRules.h"

#include "resources/quorel/QuorelResources.h"

#include "quorel/records/CommPortInfo.h"
#include "quorel/records/UnitInfo.h"

#include "platform/ResourceModule.h"
#include "tests/support/StringFaults.h"

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace
{
using namespace vyr;

// The plug-in's one mode object for a test, unloaded at its end as the program unloads it.
class VyrModeTest : public ::testing::Test
{
protected:
    // Without this the next test in the process would get the same object back, with the
    // connection, model code and password left in it.
    void TearDown() override { GetVyrMode()->Unload(); }

    // A unit record as a relay reported it.
    static CUnitInfo Unit(const char* catalog, float fFirmware, uint32_t dwSerial = 654321)
    {
        CUnitInfo unit;
        // Copies at most one character less than the array holds, so the last byte stays as the
        // record's construction left it.
        std::strncpy(unit.m_szCatalog, catalog, sizeof unit.m_szCatalog - 1);
        unit.m_fCpuVersion = fFirmware;
        unit.m_dwSerialNumber = dwSerial;
        return unit;
    }

    // Goes on line directly to a relay of that catalog number and firmware, as the program hands it over.
    CVyrMode& Connect(const char* catalog, float fFirmware, int nMode = CRelayMode::kConnectionDirect)
    {
        CVyrMode& mode = *GetVyrMode();
        m_port.m_nUnitAddress = 0x1A;
        CUnitInfo unit = Unit(catalog, fFirmware);
        // The expectation only records a failure; the mode object is returned either way and the
        // calling test runs on.
        EXPECT_EQ(mode.SetConnection(nMode, &m_port, &unit), 1);
        return mode;
    }

    // Passed to SetConnection by address. TearDown runs before the fixture's members are
    // destroyed, so the mode object is unloaded while the port record still exists.
    CCommPortInfo m_port;
};

// The state of a mode object that has just been created. It must be called before anything asks
// for a connection or sets a catalog number.
void ExpectDefaults(CVyrMode& mode)
{
    EXPECT_EQ(mode.GetCatalogNumber(), "--------------");
    EXPECT_EQ(mode.GetSerialNumberText(), "------");
    EXPECT_EQ(mode.GetUnitAddressText(), "---");
    EXPECT_EQ(mode.GetUnitNameText(), "--------");
    EXPECT_EQ(mode.GetFirmwareText(), "-----");
    // The number does not match its text: a fresh object shows dashes for the firmware, yet
    // calculates with 2.4.
    EXPECT_FLOAT_EQ(mode.GetFirmwareVersion(), 2.4f);
    EXPECT_EQ(mode.GetModelCode(), -1);
    EXPECT_EQ(mode.IsConnected(), 0);
    EXPECT_FALSE(mode.IsRemote());
    EXPECT_FALSE(mode.IsFileLoaded());
    EXPECT_EQ(mode.State().m_passwordMemory.m_bRemember, 0);
    EXPECT_EQ(mode.State().m_passwordMemory.m_strPassword, "");
    EXPECT_EQ(mode.GetActiveGroup(), kActivePrimary);
    EXPECT_EQ(mode.m_nExitRequest, 0);
    EXPECT_EQ(CVyrProtocolProxy::GetInstance(), &mode.GetProxy());
}

TEST_F(VyrModeTest, OneModeObjectUntilUnloadedThenAFreshOne)
{
    CVyrMode& mode = Connect("831T0402-61110", 2.5f);
    EXPECT_EQ(GetVyrMode(), &mode);
    // Derives model 3 from the T, so that the model code too has left its default of -1 before the
    // unload. The lines below do the same for the password and the file path.
    mode.GetRelayType();
    mode.State().m_passwordMemory.m_bRemember = 1;
    mode.State().m_passwordMemory.m_strPassword = "ABCD";
    mode.SetFilePath("/tmp/x.vyr");
    mode.SetActiveGroup(0x20);

    mode.Unload();
    // Has to be checked before GetVyrMode is called again, because that call creates a new mode
    // object together with its proxy.
    EXPECT_EQ(CVyrProtocolProxy::GetInstance(), nullptr) << "the proxy goes with the mode object";
    ExpectDefaults(*GetVyrMode());
}

TEST_F(VyrModeTest, TheConnectionBringsTheRelaysIdentity)
{
    CVyrMode& direct = Connect("831V0402-61110", 1.85f);
    EXPECT_EQ(direct.IsConnected(), 1);
    EXPECT_FALSE(direct.IsRemote());
    EXPECT_EQ(direct.GetCatalogNumber(), "831V0402-61110");
    EXPECT_EQ(direct.GetFirmwareText(), "V1.85");
    EXPECT_FLOAT_EQ(direct.GetFirmwareVersion(), 1.85f);
    EXPECT_EQ(direct.GetSerialNumberText(), "654321");
    // The address is shown as three hexadecimal digits with leading zeros: 0x1A becomes 01A.
    EXPECT_EQ(direct.GetUnitAddressText(), "01A");
    EXPECT_EQ(direct.GetProxy().GetMode(), CVyrProtocolProxy::kModeDirect);

    // The remote flag holds while the remote connection does; going off line clears both flags.
    CVyrMode& remote = Connect("831V0402-61110", 1.85f, CRelayMode::kConnectionRemote);
    // Both references name the same object, as nothing was unloaded in between; the second
    // connection simply replaced the first.
    EXPECT_EQ(remote.IsConnected(), 1);
    EXPECT_TRUE(remote.IsRemote());
    remote.GoOffline();
    EXPECT_EQ(remote.IsConnected(), 0);
    EXPECT_FALSE(remote.IsRemote());

    // Off line keeps the texts; a mode that is none of the three also fails.
    CUnitInfo other = Unit("731V0402-61110", 3.0f);
    // Goes on line again first, so that there is a connection to drop. The other record differs in
    // catalog number and firmware, which would show if the off line call took them over.
    Connect("831V0402-61110", 1.85f);
    EXPECT_EQ(remote.SetConnection(CRelayMode::kConnectionOffline, &m_port, &other), 1);
    EXPECT_EQ(remote.IsConnected(), 0);
    EXPECT_EQ(remote.GetCatalogNumber(), "831V0402-61110");
    EXPECT_EQ(remote.GetFirmwareText(), "V1.85");
    Connect("831V0402-61110", 1.85f);
    EXPECT_EQ(remote.SetConnection(3, &m_port, &other), 0);
    // Though the call reports failure with 0, it has still ended the connection made just before.
    EXPECT_EQ(remote.IsConnected(), 0);
    EXPECT_EQ(remote.GetCatalogNumber(), "831V0402-61110");

    // The serial number is the relay's 32-bit signed number.
    CUnitInfo high = Unit("831V0402-61110", 2.4f, 0xFFFFFFFFu);
    remote.SetConnection(CRelayMode::kConnectionDirect, &m_port, &high);
    EXPECT_EQ(remote.GetSerialNumberText(), "-1");
}

TEST_F(VyrModeTest, TheModelCodeIsKeptAndAnEmptyCatalogNumberKeepsIt)
{
    CVyrMode& mode = Connect("831Q0402-61110", 2.4f);
    // Connecting stores the catalog number but not the model. GetRelayType works the code out, 5
    // for the Q, and keeps it for GetModelCode.
    EXPECT_EQ(mode.GetModelCode(), -1) << "derived when asked";
    EXPECT_EQ(mode.GetRelayType(), 5);
    EXPECT_EQ(mode.GetModelCode(), 5);
    EXPECT_TRUE(mode.HasThreeWindings());
    EXPECT_TRUE(mode.HasVoltageInputs());
    EXPECT_EQ(mode.RecordContext().GetRelayType(), 5);

    mode.SetCatalogNumber("");
    // The two getters part here: GetRelayType answers -1 for the empty number, while the stored
    // code stays at 5 from the last number that had one.
    EXPECT_EQ(mode.GetRelayType(), -1);
    EXPECT_EQ(mode.GetModelCode(), 5) << "an empty catalog number leaves the code";
    mode.SetCatalogNumber("731V0402-61110");
    EXPECT_EQ(mode.GetRelayType(), 0);
    EXPECT_FALSE(mode.Is6100X());
}

TEST_F(VyrModeTest, TheProgrammableOutputsFollowTheModelOnceItIsKnown)
{
    // Mended: the outputs were set up once, for the unknown model, and kept the VYR6100X's timer row.
    CVyrMode& mode = *GetVyrMode();
    // The unknown model, -1, counts as a 6100X, so a fresh object has the same row as an 831
    // number.
    EXPECT_EQ(mode.GetPgmOutputs().m_index.m_anRow[0], 45);
    mode.SetCatalogNumber("731V0402-61110");
    // The call is made for its effect. Setting the catalog number does not derive the model;
    // asking for the relay type does, and the outputs follow.
    mode.GetRelayType();
    EXPECT_EQ(mode.GetPgmOutputs().m_index.m_anRow[0], 58);
    mode.SetCatalogNumber("831R0402-61110");
    mode.GetRelayType();
    EXPECT_EQ(mode.GetPgmOutputs().m_index.m_anRow[0], 45);
}

TEST_F(VyrModeTest, ControlCapabilitiesFollowModelAndFirmwareNotTheConnection)
{
    struct CRow
    {
        const char* m_pszCatalog;
        float m_fFirmware;
        // As 0 means no override, model 0 can be reached only through a 731 catalog number.
        int m_nModelOverride; // 0: the catalog's
        int m_nExpected;
    };
    // The limit depends on the model: model 10 needs 2.09, while models 0 and 2 pass from 1.02.
    // The rows sit on and just below each limit, in single precision as the relay reports it.
    const CRow rows[] = {
        {"831R0402-61110", 1.02f, 0, 1}, // mended: 1.02 was refused
        {"831R0402-61110", 1.01f, 0, 0},  {"831R0402-61110", 1.03f, 0, 1},  {"731V0402-61110", 1.02f, 0, 1},
        {"831R0402-61110", 2.08f, 10, 0}, {"831R0402-61110", 2.09f, 10, 1},
    };
    for (const CRow& row : rows)
    {
        CVyrMode& mode = Connect(row.m_pszCatalog, row.m_fFirmware);
        // Derives the model anew for the row. The object is shared by all rows, so an override of
        // 10 from the row before would otherwise remain.
        mode.GetRelayType();
        if (row.m_nModelOverride)
            mode.SetModelCode(row.m_nModelOverride);
        // Off line before asking, so that an answer of 1 can come only from model and firmware.
        mode.GoOffline();
        for (int nCan : {mode.CanForcePhysicalInputs(), mode.CanForceLogicalInputs(), mode.CanForcePhysicalOutputs(),
                         mode.CanSetClearUlos()})
            EXPECT_EQ(nCan, row.m_nExpected) << row.m_pszCatalog << " " << row.m_fFirmware;
    }
    // The resets and the waveform capture follow the connection.
    CVyrMode& mode = Connect("831R0402-61110", 2.4f);
    EXPECT_EQ(mode.CanResetTargetsAlarms(), 1);
    EXPECT_EQ(mode.CanStartWaveCapture(), 1);
    mode.GoOffline();
    EXPECT_EQ(mode.CanResetMaxMinDemand(), 0);
    EXPECT_EQ(mode.CanStopWaveCapture(), 0);
    // Without a settings sheet there is nothing to copy or paste.
    EXPECT_EQ(mode.CanCopy(), 0);
    EXPECT_EQ(mode.CanPaste(), 0);
    EXPECT_EQ(mode.PollMonitors(), 1);
}

TEST_F(VyrModeTest, UnitNameIsReadOnlyOnLine)
{
    CVyrMode& mode = *GetVyrMode();
    EXPECT_EQ(mode.ReadUnitName(0), "--------") << "off line: nothing read";
    EXPECT_EQ(mode.GetProxy().GetMode(), CVyrProtocolProxy::kModeOffline);
}

// Each table is read by its own lookup, whichever module the switch made current: a number the plug-in's table lacks
// used to be read from the program's table.
TEST(VyrResources, EachTableIsReadByItsOwnLookupWhateverTheSwitch)
{
    // The program's table as its element dialogs number their captions.
    CResourceModule& program = QuorelResources();
    const char* const programTexts[] = {"Select Curve", "Select Pickup Amps", "Select Time Dial/Delay", nullptr,
                                        "Select"};
    for (unsigned n = 0; n < 5; ++n)
    {
        // Adds a caption only where the program's table has none yet; a text already there is left
        // alone and becomes the expected one below. The null entry, 45003, is neither added nor
        // compared.
        if (programTexts[n] && !program.Strings().Contains(45000 + n))
        {
            ASSERT_TRUE(program.Strings().Parse(std::to_string(45000 + n) + "\t" + programTexts[n] + "\n"));
        }
    }
    // Read before any switch exists, as the yardstick for both passes.
    std::string outside[5];
    for (unsigned n = 0; n < 5; ++n)
        outside[n] = programTexts[n] ? LoadString(45000 + n) : "";

    // The same five numbers with other texts, so a lookup in the wrong table shows at once.
    const char* const plugInTexts[] = {"731V0402-61110", "831V0402-61110",
                                       "Entered too many characters inside the catalog number field.",
                                       "The catalog number is not completed.", "This is not a valid catalog number."};
    for (const bool bSwitched : {false, true})
    {
        // Left empty in the first pass. In the second it holds the switch until the end of the
        // loop body, so the lookups below run while it is in force.
        std::optional<CResourceSwitch> resources;
        if (bSwitched)
            resources.emplace();
        for (unsigned n = 0; n < 5; ++n)
        {
            EXPECT_EQ(LoadVyrString(45000 + n), plugInTexts[n]) << 45000 + n;
            if (programTexts[n])
            {
                EXPECT_EQ(LoadString(45000 + n), outside[n]) << 45000 + n;
            }
        }
        // Must be in place before the lookup of 232, whose fault it collects. Exactly one fault is
        // expected, and it names the plug-in's table.
        CStringFaultCatcher catcher;
        EXPECT_NE(LoadVyrString(232), "Failed to Go Online!") << "a number only the program's table has";
        EXPECT_EQ(catcher.Faults(), std::vector<std::string>{"string 232 is not in the Vyrpad string table"});
    }
}
} // namespace

namespace
{
TEST_F(VyrModeTest, HistoryFilesNameTheConnectedRelayAndThePluginsVersion)
{
    // GetRelayType is not called here, yet the history source carries the three-winding code for
    // the T: making the source must not depend on an earlier caller having derived the model.
    CVyrMode& mode = Connect("831T0402-61110", 2.5f);
    const CVyrHistorySource source = VyrHistorySourceOf(mode);
    EXPECT_EQ(source.m_nModelCode, kModel6100XThreeWindings);
    EXPECT_EQ(source.m_strCatalog, "831T0402-61110");
    EXPECT_FLOAT_EQ(source.m_fFirmware, 2.5f);
    EXPECT_EQ(source.m_strUnitName, mode.GetUnitNameText());
    EXPECT_EQ(source.m_strVersion, "3.01x") << "the plug-in's own version text, not the program's";
}
} // namespace
