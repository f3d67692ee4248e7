/*
 * Identifies a relay through a scripted probe and checks which protocol library is then loaded,
 * kept or dropped. Identify sets the answer and calls IdentifyRelayType, which hands the probe the
 * port and unit address, then fills the slots in AppLinkSlots according to the code. A KZR and an
 * LMOX library take turns being bound, so several tests run a chain of answers whose order
 * matters.
 */
#include "quorel/link/RelayIdentification.h"
#include "quorel/link/LinkSlots.h"
#include "quorel/link/ProtocolBinding.h"
#include "quorel/link/UnitprobeBinding.h"
#include "quorel/records/CommPortInfo.h"
#include "quorel/records/UnitInfo.h"

#include "platform/SharedLibrary.h"

#include <gtest/gtest.h>

// What happens to the protocol libraries after each answer of the probe. The probe is a scripted stand-in here
// (its pointers are set directly); the real probe library answers over a line in the line tests.

namespace
{
int g_nAnswer = 0;
// The starting -2 differs from the 42 and 0x2A that the fixture supplies, so a setter that was
// never called shows.
int g_hProbePort = -2;
int g_nProbeAddress = -2;
CUnitInfo* g_pProbeUnit = nullptr;

// Only the address of the unit is kept; the record is not filled, so these tests say nothing about
// its contents.
int ScriptedWhoAreYou(CUnitInfo* unit, void*)
{
    g_pProbeUnit = unit;
    return g_nAnswer;
}
int RecordPort(int handle)
{
    g_hProbePort = handle;
    return handle;
}
int RecordAddress(int address)
{
    g_nProbeAddress = address;
    return address;
}

class RelayIdentificationTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ProtocolLibraryNames().m_strKzr = "FakeKzrComplete";
        ProtocolLibraryNames().m_strLmox = "FakeLmoxProtocol";
        pWhoAreYou = &ScriptedWhoAreYou;
        pSetTypeCommPortHandle = &RecordPort;
        pSetTypeUnitAddress = &RecordAddress;
        m_port.Initialize();
        m_port.m_nUnitAddress = 0x2A;
        AppLinkSlots().m_hCommPort = 42; // the probe is only handed the number here; nothing is opened
    }
    void TearDown() override
    {
        // The probe pointers lead to functions of this test, so they are cleared here apart from
        // the libraries that were really loaded.
        ClearUnitprobePointers();
        FreeProtocolLibraries();
        AppLinkSlots() = {};
        ProtocolLibraryNames() = {};
    }
    int Identify(int answer, std::string* message = nullptr)
    {
        g_nAnswer = answer;
        return IdentifyRelayType(m_unit, m_port, message);
    }

    CUnitInfo m_unit;
    CCommPortInfo m_port;
};

TEST_F(RelayIdentificationTest, ProbeIsHandedThePortAndUnitAddress)
{
    EXPECT_EQ(Identify(kVyrRelay), kVyrRelay);
    EXPECT_EQ(g_hProbePort, 42);
    EXPECT_EQ(g_nProbeAddress, 0x2A);
    EXPECT_EQ(g_pProbeUnit, &m_unit);
    EXPECT_EQ(AppLinkSlots().m_hKzrProtocol, nullptr) << "a VYR answer loads nothing";
    EXPECT_EQ(hProtocolDll, nullptr);
}

TEST_F(RelayIdentificationTest, KzrAnswerLoadsTheProtocolLibraryOnce)
{
    CLinkSlots& slots = AppLinkSlots();
    // Never loaded; only its address matters. It fills the VYR slot so that the KZR answer has
    // something to clear.
    CSharedLibrary stale;
    slots.m_hVyrProtocol = &stale;
    ASSERT_EQ(Identify(kKzrRelay), kKzrRelay);
    ASSERT_NE(slots.m_hKzrProtocol, nullptr);
    EXPECT_EQ(slots.m_hVyrProtocol, nullptr);
    EXPECT_EQ(ProtoCommTest(), 1);

    // Not loaded again while the slot is set: a pointer changed in between survives the second answer.
    CSharedLibrary* first = slots.m_hKzrProtocol;
    // A null pointer marks the first binding. Loading again would fill it, so finding it still
    // null proves that the second KZR answer reused the library.
    pCommTest = nullptr;
    EXPECT_EQ(Identify(kKzr4300XRelay), kKzr4300XRelay);
    EXPECT_EQ(slots.m_hKzrProtocol, first);
    EXPECT_EQ(pCommTest, nullptr);
}

TEST_F(RelayIdentificationTest, LmoxAnswerKeepsTheVariantAndClearsTheKzrSlot)
{
    CLinkSlots& slots = AppLinkSlots();
    ASSERT_EQ(Identify(kKzrRelay), kKzrRelay);
    EXPECT_EQ(Identify(kLmoxAsciiRelay), kLmoxAsciiRelay);
    // Both LMOX answers use the same library, so the variant is what tells them apart: 5 for
    // ASCII, 6 for Modbus.
    EXPECT_EQ(slots.m_nLmoxVariant, 5);
    EXPECT_EQ(slots.m_hKzrProtocol, nullptr);
    ASSERT_NE(slots.m_hLmoxProtocol, nullptr);
    EXPECT_EQ(ProtoGetSettings(nullptr), 0) << "the KZR exports are unbound";
    // The fake library computes 1 * 100 + 2 = 102, which shows that its export is the one now
    // bound.
    EXPECT_EQ(ProtoProtocolInstance(1, 2), 102);

    EXPECT_EQ(Identify(kLmoxModbusRelay), kLmoxModbusRelay);
    EXPECT_EQ(slots.m_nLmoxVariant, 6);

    // The next KZR answer binds the KZR library again.
    EXPECT_EQ(Identify(kKzrRelay), kKzrRelay);
    EXPECT_NE(slots.m_hKzrProtocol, nullptr);
    EXPECT_EQ(ProtoCommTest(), 1);
}

TEST_F(RelayIdentificationTest, UnloadableLibraryTurnsTheAnswerIntoNoRelay)
{
    ProtocolLibraryNames().m_strKzr = "NoSuchProtocol";
    std::string message;
    EXPECT_EQ(Identify(kKzrRelay, &message), kNoRelayAnswered);
    EXPECT_NE(message.find("libNoSuchProtocol.so"), std::string::npos) << message;
    EXPECT_EQ(AppLinkSlots().m_hKzrProtocol, nullptr);

    ProtocolLibraryNames().m_strLmox = "FakeKzrComplete"; // loads, but lacks ProtocolInstance
    EXPECT_EQ(Identify(kLmoxModbusRelay, &message), kNoRelayAnswered);
    // The string still held the loader's text from the first failure, so an empty one here shows
    // that it was cleared, not merely left unwritten.
    EXPECT_TRUE(message.empty());
    EXPECT_EQ(AppLinkSlots().m_hLmoxProtocol, nullptr);
}

TEST_F(RelayIdentificationTest, OtherCodesPassUnchanged)
{
    // The bare 4 and 99 stand for codes without a library of their own; they come back as they are
    // and load nothing.
    for (int code : {int(kNoRelayAnswered), int(kIdentifyFailed), int(kIdentifyCancelled), 4, 99})
    {
        EXPECT_EQ(Identify(code), code);
        EXPECT_EQ(hProtocolDll, nullptr);
    }
    ClearUnitprobePointers();
    EXPECT_EQ(IdentifyRelayType(m_unit, m_port), kNoRelayAnswered) << "no probe library: no relay";
}
} // namespace
