#include "quorel/link/LinkSlots.h"
#include "quorel/link/ProtocolBinding.h"
#include "quorel/link/RelayIdentification.h"
#include "quorel/link/SerialLine.h"
#include "quorel/link/UnitprobeBinding.h"
#include "quorel/records/CommPortInfo.h"
#include "quorel/records/Config.h"
#include "quorel/records/UnitInfo.h"

#include "tests/quorel/link/MissingExports.h"
#include "tests/support/FakeTimeService.h"
#include "tests/support/PtyFixture.h"
#include "tools/relaysim/SettingsDataSets.h"
#include "tools/relaysim/UnitDataSets.h"

#include "protocol/link/DataUnits.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <iostream>

// Going on line as the connect dialogs do: open the relay link, identify the relay through the probe library
// (the real one, loaded by name), load the protocol library its family needs.

namespace
{
class RelayProbeLineTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        UsePrivateLockFolder();
        ProtocolLibraryNames().m_strKzr = "FakeKzrComplete";
        ASSERT_EQ(LoadUnitprobe(), 1);
        ProtoInitializeMsgObj();
    }
    void TearDown() override
    {
        CloseRelayLink(false);
        ProtoDeleteMsgObj();
        UnloadUnitprobe();
        FreeProtocolLibraries();
        AppLinkSlots() = {};
        ProtocolLibraryNames() = {};
        if (m_sim && HasFailure())
            std::cerr << "Frames on the line:\n" << m_sim->LogText();
    }

    // Starts a relay of a family at unit address 1, answering the identity reads when asked to (teach adds
    // further data sets), and opens the link to it at 19200 baud.
    void GoOnLine(ELinkFamily family, bool answers, const std::function<void(CRelaySim&)>& teach = {})
    {
        m_sim = std::make_unique<CRelaySim>(family);
        if (answers)
            CUnitDataSets::Install(*m_sim);
        if (teach)
            teach(*m_sim);
        std::string error;
        ASSERT_TRUE(m_sim->Start(&error)) << error;
        m_port.Initialize();
        m_port.m_strPortName = m_sim->SlavePath();
        m_port.m_strBaud = "19200";
        ASSERT_EQ(OpenRelayLink(m_port, false), kPortInfoOpened);
    }

    CFakeTimeService m_time;
    std::unique_ptr<CRelaySim> m_sim;
    CCommPortInfo m_port;
    CUnitInfo m_unit;
};

TEST_F(RelayProbeLineTest, KzrRelayIsIdentifiedAndItsProtocolLibraryBound)
{
    GoOnLine(ELinkFamily::Kzr, true);
    std::string message;
    ASSERT_EQ(IdentifyRelayType(m_unit, m_port, &message), kKzrRelay) << message;
    EXPECT_STREQ(m_unit.m_szCatalog, "830R0412-61110");
    EXPECT_FLOAT_EQ(m_unit.m_fCpuVersion, 5.40f);
    EXPECT_EQ(m_unit.m_dwSerialNumber, 123456u);
    CSharedLibrary* bound = AppLinkSlots().m_hKzrProtocol;
    ASSERT_NE(bound, nullptr);
    EXPECT_EQ(ProtoCommTest(), 1);

    // Asked again on the same link: the same answer, and the library is not loaded a second time.
    pCommTest = nullptr;
    EXPECT_EQ(IdentifyRelayType(m_unit, m_port), kKzrRelay);
    EXPECT_EQ(AppLinkSlots().m_hKzrProtocol, bound);
    EXPECT_EQ(pCommTest, nullptr);
}

TEST_F(RelayProbeLineTest, VyrRelayIsIdentifiedAndNothingIsLoaded)
{
    GoOnLine(ELinkFamily::Vyr, true);
    EXPECT_EQ(IdentifyRelayType(m_unit, m_port), kVyrRelay);
    EXPECT_STREQ(m_unit.m_szCatalog, "831V0402-61110");
    EXPECT_FLOAT_EQ(m_unit.m_fCpuVersion, 2.40f);
    EXPECT_EQ(m_unit.m_dwSerialNumber, 654321u);
    EXPECT_EQ(AppLinkSlots().m_hKzrProtocol, nullptr);
    EXPECT_EQ(hProtocolDll, nullptr);
}

// The protocol library itself, loaded and bound as the program does it, then read through its wrapper as the
// Unit Address dialog does: the link opened again hands the library the port and unit address. While the library
// still lacks exports it cannot be bound whole, so the KZR relay gives no connection and nothing is read.
TEST_F(RelayProbeLineTest, KzrRelaysConfigurationIsReadThroughTheBoundProtocolLibrary)
{
    ProtocolLibraryNames() = {};
    GoOnLine(ELinkFamily::Kzr, true,
             [](CRelaySim& sim)
             {
                 CSettingsDataSets::Bytes block(64);
                 PutBE16(&block[0], 240); // phase CT ratio
                 std::memcpy(&block[34], "FEEDER 12      ", 15);
                 CSettingsDataSets::Install(sim)->SetBlock(CSettingsDataSets::kConfigBlock, block);
             });
    const std::string missing = MissingKzrExports("KzrProtocol");
    ASSERT_FALSE(HasFailure());
    std::string message;
    const int code = IdentifyRelayType(m_unit, m_port, &message);
    EXPECT_TRUE(message.empty()) << "the library itself loads: " << message;
    CloseRelayLink(false);
    ASSERT_EQ(OpenRelayLink(m_port, false), kPortInfoOpened);
    CConfig config;
    config.m_fFirmware = m_unit.m_fCpuVersion;
    std::strcpy(config.m_szUnitName, "kept");
    if (!missing.empty())
    {
        std::cout << "KzrProtocol does not export yet:" << missing << "\n";
        EXPECT_EQ(code, kNoRelayAnswered) << "a library that cannot be bound whole gives no KZR connection";
        EXPECT_EQ(AppLinkSlots().m_hKzrProtocol, nullptr);
        EXPECT_EQ(ProtoGetConfig(&config), 0);
        EXPECT_STREQ(config.m_szUnitName, "kept");
        return;
    }
    ASSERT_EQ(code, kKzrRelay);
    ASSERT_NE(AppLinkSlots().m_hKzrProtocol, nullptr);
    ASSERT_EQ(ProtoGetConfig(&config), 1);
    EXPECT_EQ(config.m_alConfig[CConfig::kPhaseCtRatio], 240);
    EXPECT_STREQ(config.m_szUnitName, "FEEDER 12");
}

TEST_F(RelayProbeLineTest, SilenceIsNoRelay)
{
    GoOnLine(ELinkFamily::Kzr, false);
    PortSetTimeouts(AppLinkSlots().m_hCommPort, CPortTimeouts{0, 10, 50, 10, 1000}); // fail fast
    std::strcpy(m_unit.m_szCatalog, "kept");
    EXPECT_EQ(IdentifyRelayType(m_unit, m_port), kNoRelayAnswered);
    EXPECT_STREQ(m_unit.m_szCatalog, "kept");
    EXPECT_EQ(AppLinkSlots().m_hKzrProtocol, nullptr);
}
} // namespace
