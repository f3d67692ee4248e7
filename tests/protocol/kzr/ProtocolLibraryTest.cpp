/*
 * Loads the protocol libraries at run time and checks which exports they offer, how long their
 * link objects live and which frames their basic commands send. CProtocolLibrary resolves the
 * exports into typed pointers, and the tests call through those. A library's link object holds the
 * port handle and unit address, so both have to be set before a command can reach the relay. The
 * first tests need no relay, the parameterised ones run once per library against a relay of its
 * family, and the last loads both libraries side by side.
 */
#include "LibraryRows.h"
#include "protocol/common/ProtocolExports.h"
#include "protocol/link/MessObj.h"
#include "tests/support/FakeTimeService.h"
#include "tests/support/FrameText.h"
#include "tests/support/PtyFixture.h"
#include "tools/relaysim/UnitDataSets.h"

#include "platform/SharedLibrary.h"
#include "tests/support/BindExport.h"

#include <gmock/gmock.h>

#include <dlfcn.h>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace
{
// Every export of the protocol libraries built so far.
constexpr const char* kExports[] = {
    "GetMessObj",
    "SetCommPortHandle",
    "SetUnitAddress",
    "ProtocolDllTest",
    "ResetTargAlm",
    "ResetPeakDemand",
    "CommTest",
    // names, master trip, breaker failure, registers and messages
    "GetUserNames",
    "GetInUserNames",
    "GetMtripOutputs",
    "SendMtripOutputs",
    "GetBrkrFail",
    "SendBrkrFail",
    "GetGlobReg",
    "SendGlobReg",
    "GetUsrMsg",
    "SendUsrMsg",
    "GetConfigReg",
    "GetVyrConfigReg",
    "SendConfigReg",
    // unit identity, clock and control
    "GetUnitInfo",
    "GetDateTime",
    "SendDateTime",
    "SendTripCmd",
    "SendVyrTripCmd",
    "SendCloseCmd",
    "SendEnergizeBits",
    "SendVyrEnergizeBits",
    "SendResetCmd",
    "GetContactInputs",
    "GetVyrContactInputs",
    "GetContactFeedbacks",
    // programmable curves
    "GetProgCurveData",
    "SendProgCurveData",
    // port settings
    "GetComm",
    "SendComm",
    // load-profile commands
    "AccumLoadProfile",
    "FreezeLoadProfile",
};

// The exports only KzrProtocol offers.
constexpr const char* kKzrOnlyExports[] = {
    "GetDNP_PointMap",
    "SendDNP_PointMap",
    // settings groups, configuration, alarms and counters
    "GetSettings",
    "SendSettings",
    "GetConfig",
    "SendConfig",
    "GetAlarm",
    "SendAlarm",
    "GetCount",
    "SendCount",
    // UCA, DNP 3.0 parameters, power-quality settings, metering
    "GetUCASettings",
    "SendUCASettings",
    "GetDNP_ParamSettings",
    "SendDNP_ParamSettings",
    "GetPQMSettings",
    "SendPQMSettings",
    "GetLoadMeterVals",
    "GetLoadMeterCurrs",
    "GetDemandVals",
    "GetPeakVals",
    "GetMonitorPQMVals",
    // forcing and logical I/O status
    "GetFliInfo",
    "SendFliInfo",
    "GetForcePhys",
    "SendForcePhys",
    "GetLogIoStatus",
    // load profile and history
    "GetUnrepCount",
    "GetOperRec",
    "GetUnrepOperRec",
    "GetFaultSumm",
    "GetFaultRec",
    "GetFaultUnreportedRec",
    "GetPQMRec",
    // waveform capture and fault recorder
    "GetWcapSet",
    "SendWcapSet",
    "GetWcapStat",
    "WcapStartStop",
    "GetWcapHeaders",
    "GetWcapRecord",
    "GetDfrWcapConfig",
    "GetDfrWcapConfigHeaders",
    "GetDfrWcapStat",
    "GetDfrWcapStatInStruct",
    "SendDfrWCWcapStat",
    "DfrWcapStartStop",
    "GetDfrWcapQcyDataPoints",
    "DfrWcapStartStopWOPasswd",
    "GetControlAndRecordStat",
    "DfrNtoHs",
    "DfrNtoHl",
    "DfrHtoNs",
    "DfrHtoNl",
};

// A protocol library loaded as the program loads it, with its exports resolved into typed pointers.
struct CProtocolLibrary
{
    // ASSERT macros cannot be used in a constructor, so a failed load is only recorded and the
    // binding below still runs. Tests therefore check a pointer before the first call through it.
    explicit CProtocolLibrary(const char* name)
    {
        if (!m_library.Load(name))
            ADD_FAILURE() << m_library.ErrorText();
        // The pointer types come from the exports' own declarations through decltype, so a changed
        // signature reaches these tests at compile time.
        m_pGetMessObj = BIND_EXPORT(m_library, GetMessObj);
        m_pSetCommPortHandle = BIND_EXPORT(m_library, SetCommPortHandle);
        m_pSetUnitAddress = BIND_EXPORT(m_library, SetUnitAddress);
        m_pProtocolDllTest = BIND_EXPORT(m_library, ProtocolDllTest);
        m_pResetTargAlm = BIND_EXPORT(m_library, ResetTargAlm);
        m_pResetPeakDemand = BIND_EXPORT(m_library, ResetPeakDemand);
        m_pCommTest = BIND_EXPORT(m_library, CommTest);
    }

    // The pointers below lead into this library and are valid only while this member keeps it
    // loaded.
    CSharedLibrary m_library;
    decltype(&GetMessObj) m_pGetMessObj;
    decltype(&SetCommPortHandle) m_pSetCommPortHandle;
    decltype(&SetUnitAddress) m_pSetUnitAddress;
    decltype(&ProtocolDllTest) m_pProtocolDllTest;
    decltype(&ResetTargAlm) m_pResetTargAlm;
    decltype(&ResetPeakDemand) m_pResetPeakDemand;
    decltype(&CommTest) m_pCommTest;
};

TEST(ProtocolLibraryTest, EveryExportResolves)
{
    for (const CLibraryRow& row : kLibraries)
    {
        CSharedLibrary library;
        ASSERT_TRUE(library.Load(row.m_pszName)) << library.ErrorText();
        // EXPECT rather than ASSERT, so one run lists every missing name.
        for (const char* name : kExports)
            EXPECT_NE(library.Symbol(name), nullptr) << row.m_pszName << " lacks " << name;
    }
}

// The negative half matters as much as the positive one: a name from this list turning up in
// VyrProtocol fails the test, so moving an export to both libraries means moving its name to the
// other list.
TEST(ProtocolLibraryTest, KzrOnlyExportsResolveInKzrProtocolAlone)
{
    CSharedLibrary kzr, vyr;
    ASSERT_TRUE(kzr.Load("KzrProtocol")) << kzr.ErrorText();
    ASSERT_TRUE(vyr.Load("VyrProtocol")) << vyr.ErrorText();
    for (const char* name : kKzrOnlyExports)
    {
        EXPECT_NE(kzr.Symbol(name), nullptr) << "KzrProtocol lacks " << name;
        EXPECT_EQ(vyr.Symbol(name), nullptr) << "VyrProtocol offers " << name;
    }
}

// Zero answers 20 and the nonzero arguments tried answer 10. The largest 32-bit value is included
// so that an argument narrowed or treated as signed on the way would not go unnoticed as a special
// case.
TEST(ProtocolLibraryTest, ProtocolDllTestAnswers10Or20)
{
    for (const CLibraryRow& row : kLibraries)
    {
        CProtocolLibrary library(row.m_pszName);
        ASSERT_NE(library.m_pProtocolDllTest, nullptr);
        EXPECT_EQ(library.m_pProtocolDllTest(0), 20);
        EXPECT_EQ(library.m_pProtocolDllTest(7), 10);
        EXPECT_EQ(library.m_pProtocolDllTest(0xFFFFFFFFu), 10);
    }
}

TEST(ProtocolLibraryTest, EachLibraryOwnsOneLinkObjectFromLoadToUnload)
{
    UsePrivateLockFolder();
    for (const CLibraryRow& row : kLibraries)
    {
        SCOPED_TRACE(row.m_pszName);
        {
            // The inner block ends the wrapper's life, and with it the load, before the check
            // below asks whether the library is still in the process.
            CProtocolLibrary library(row.m_pszName);
            CMessObj* link = library.m_pGetMessObj();
            ASSERT_NE(link, nullptr);
            // Asking twice must give the same object, since the setters and the commands meet only
            // through it.
            EXPECT_EQ(library.m_pGetMessObj(), link);
            EXPECT_EQ(link->Family(), row.m_eFamily);
            EXPECT_EQ(link->GetCommPortHandle(), kInvalidPortHandle);
            // Both setters return the value they were given. No command is issued here, so 5 need
            // not be an open port; it only has to differ from the invalid handle.
            EXPECT_EQ(library.m_pSetCommPortHandle(5), 5);
            EXPECT_EQ(link->GetCommPortHandle(), 5);
            EXPECT_EQ(library.m_pSetUnitAddress(0x2AB), 0x2AB);
            EXPECT_EQ(link->GetUnitAddress(), 0x2AB);
        }
        const std::string path = CSharedLibrary::ProgramFolder() + "/" + CSharedLibrary::FileName(row.m_pszName);
        // With RTLD_NOLOAD, dlopen returns a handle only for a library that is already loaded, so
        // null proves that the last reference was dropped.
        EXPECT_EQ(::dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD), nullptr) << "the library stays loaded";
        // Loading again must start from the invalid handle. A 5 here would mean that the old link
        // state had outlived the unload.
        CProtocolLibrary again(row.m_pszName);
        EXPECT_EQ(again.m_pGetMessObj()->GetCommPortHandle(), kInvalidPortHandle) << "a new link object";
    }
}

// One library per family, each against its own simulated relay.
class ProtocolExportTest : public CPtyFixture, public ::testing::WithParamInterface<CLibraryRow>
{
protected:
    // The simulated relay and the library are both chosen from the same row, so their families
    // match. The relay listens at 0x123, the address SetUp then gives to the library.
    ProtocolExportTest() : CPtyFixture(GetParam().m_eFamily, 0x123), m_library(GetParam().m_pszName) {}
    void SetUp() override
    {
        CPtyFixture::SetUp();
        m_unit = CUnitDataSets::Install(*m_sim);
        // Ends SetUp, and so skips the test body, when the library did not load. Without it the
        // setter calls below would go through null pointers.
        ASSERT_NE(m_library.m_pCommTest, nullptr);
        m_library.m_pSetCommPortHandle(m_hPort);
        m_library.m_pSetUnitAddress(0x123);
    }

    CFakeTimeService m_time;
    CProtocolLibrary m_library;
    std::shared_ptr<CUnitDataSets> m_unit;
};

TEST_P(ProtocolExportTest, CommTestAndTheResets)
{
    const ELinkFamily family = GetParam().m_eFamily;
    const CUnitDataSets::CIdentity id = m_unit->Identity();
    EXPECT_EQ(m_library.m_pCommTest(), 1);
    EXPECT_EQ(m_library.m_pResetTargAlm(), 1);
    EXPECT_EQ(m_library.m_pResetPeakDemand(), 1);
    // ElementsAre demands exactly these frames in this order: each command once, followed by its
    // reply. CommTest is answered with identity data, the two resets with a bare acknowledgement.
    // A retry or an extra frame would fail the match.
    EXPECT_THAT(Frames(*m_sim), ElementsAre(">" + CommandFrame({0, 0}, 0x123, family),
                                            "<" + DataFrame({id.m_nProductId, id.m_nModelByte, 0}),
                                            ">" + CommandFrame({0, 5}, 0x123, family), kAckFrame,
                                            ">" + CommandFrame({0, 6}, 0x123, family), kAckFrame));
    // The fake time service records the pauses asked for, so an empty list shows that the
    // successful path does not wait.
    EXPECT_THAT(m_time.Pauses(), IsEmpty());
    // The frames show what was sent; these counters show that the relay acted on each reset once.
    EXPECT_EQ(m_unit->Control().m_nTargetResets, 1);
    EXPECT_EQ(m_unit->Control().m_nPeakDemandResets, 1);
}

TEST_P(ProtocolExportTest, SetUnitAddressChangesTheNextFrame)
{
    // Nothing will answer, so a short timeout keeps the failing call quick.
    SetReadTimeout(20);
    EXPECT_EQ(m_library.m_pSetUnitAddress(0x7FF), 0x7FF);
    EXPECT_EQ(m_library.m_pCommTest(), 0) << "the relay at 0x123 does not answer 0x7FF";
    // Only the first frame is compared, which leaves open how often the unanswered command is
    // tried.
    EXPECT_EQ(Frames(*m_sim).at(0), ">" + CommandFrame({0, 0}, 0x7FF, GetParam().m_eFamily));
}

TEST_P(ProtocolExportTest, WithoutAPortHandleNothingIsSent)
{
    // SetUp has already given the library a working handle, so this also shows that the handle can
    // be withdrawn later. Each command must then return 0 without touching the line.
    m_library.m_pSetCommPortHandle(kInvalidPortHandle);
    EXPECT_EQ(m_library.m_pCommTest(), 0);
    EXPECT_EQ(m_library.m_pResetTargAlm(), 0);
    EXPECT_EQ(m_library.m_pResetPeakDemand(), 0);
    EXPECT_THAT(m_sim->Log(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Libraries, ProtocolExportTest, ::testing::ValuesIn(kLibraries), LibraryRowName);

// Both libraries export the same names into one process: each keeps its own link object.
class BothLibrariesTest : public CPtyFixture
{
protected:
    // A single relay serves both libraries here, and the test hands the port from one to the
    // other.
    void SetUp() override
    {
        CPtyFixture::SetUp();
        CUnitDataSets::Install(*m_sim);
    }
    CFakeTimeService m_time;
};

TEST_F(BothLibrariesTest, LoadedAtOnceEachKeepsItsOwnLink)
{
    CProtocolLibrary kzr("KzrProtocol");
    CProtocolLibrary vyr("VyrProtocol");
    // Two libraries exporting equal names could end up bound to the first one's symbols. Different
    // function addresses and different link objects rule that out.
    ASSERT_NE(kzr.m_pCommTest, vyr.m_pCommTest);
    ASSERT_NE(kzr.m_pGetMessObj(), vyr.m_pGetMessObj());
    EXPECT_EQ(kzr.m_pGetMessObj()->Family(), ELinkFamily::Kzr);
    EXPECT_EQ(vyr.m_pGetMessObj()->Family(), ELinkFamily::Vyr);

    kzr.m_pSetCommPortHandle(m_hPort);
    kzr.m_pSetUnitAddress(1);
    // Set after KzrProtocol's values on purpose: with shared state these calls would overwrite
    // them, and the CommTest through KzrProtocol below would fail.
    vyr.m_pSetCommPortHandle(kInvalidPortHandle);
    vyr.m_pSetUnitAddress(2);
    EXPECT_EQ(vyr.m_pCommTest(), 0);
    EXPECT_EQ(kzr.m_pCommTest(), 1);
    // One frame for two calls: the library without a handle sent nothing.
    EXPECT_EQ(CommandFramesSent(*m_sim), 1u);

    // The roles are swapped to test the other direction. VyrProtocol also moves from address 2 to
    // 1, where the relay has just answered.
    kzr.m_pSetCommPortHandle(kInvalidPortHandle);
    vyr.m_pSetCommPortHandle(m_hPort);
    vyr.m_pSetUnitAddress(1);
    EXPECT_EQ(kzr.m_pResetTargAlm(), 0);
    EXPECT_EQ(vyr.m_pResetTargAlm(), 1);
    // The count runs on from the first half, so two means that only VyrProtocol's reset was added.
    EXPECT_EQ(CommandFramesSent(*m_sim), 2u);
}
} // namespace
