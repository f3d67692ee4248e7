/*
 * Checks the library's export table and the way its exports fail. The first two tests load the
 * library themselves and look names up as strings, so they need no simulated relay. The other two
 * use the fixture: they call exports with a bad password, a null record or an invalid port, expect
 * 0, and then require the simulator's log to be empty, which proves that the call stopped before
 * any command went out.
 */
#include "VyrLibraryFixture.h"

#include "protocol/vyr/VyrDiffCurve.h"
#include "protocol/vyr/VyrExports.h"
#include "protocol/vyr/VyrOutputTimers.h"
#include "vyrpad/records/UserLogicalIO.h"
#include "vyrpad/records/VyrAlarm.h"
#include "vyrpad/records/VyrConfig.h"
#include "vyrpad/records/VyrCounter.h"
#include "vyrpad/records/VyrEnergizeOutputContacts.h"
#include "vyrpad/records/VyrFli.h"
#include "vyrpad/records/VyrInNames.h"
#include "vyrpad/records/VyrPgmInputs.h"
#include "vyrpad/records/VyrPgmLogInput.h"
#include "vyrpad/records/VyrPgmOutputs.h"
#include "vyrpad/records/VyrPgmPhysicalIO.h"
#include "vyrpad/records/VyrSettings.h"
#include "vyrpad/records/VyrWaveCapture.h"

#include <gmock/gmock.h>

#include <functional>
#include <string>

using ::testing::IsEmpty;

namespace
{
// The exports of VyrProtocol: its own VYR data sets and the exports it shares with KzrProtocol.
constexpr const char* kExports[] = {
    "GetMessObj",
    "SetCommPortHandle",
    "SetUnitAddress",
    "ProtocolDllTest",
    "ResetTargAlm",
    "ResetPeakDemand",
    "CommTest",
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
    "GetVyrSettings",
    "SendVyrSettings",
    "GetVyrAlarm",
    "SendVyrAlarm",
    "GetVyrConfig",
    "SendVyrConfig",
    "GetVyrCount",
    "SendVyrCount",
    "GetVyrLoadMeterVals",
    "GetVyrLoadMeterVolts",
    "GetVyrLoadMeterVals3",
    "GetVyrDemandVals",
    "GetVyrPeakVals",
    "GetVyrMeterAvg",
    "GetVyrDiffMeterVals",
    "GetVyrDiffMeterVals3",
    "GetVyrDiffRecParam",
    "ReceiveVyrPgmInputs",
    "SendVyrPgmInputs",
    "ReceiveVyrPgmOutputs",
    "SendVyrPgmOutputs",
    "GetVyrFliIndices",
    "SendVyrFliIndices",
    "GetVyrFliUsrNames",
    "SendVyrFliUsrNames",
    "GetVyrInUserNames",
    "GetVyrUserNames",
    "SendVyrInUserNames",
    "GetVyrPgmOutputTimers",
    "SendVyrPgmOutputTimers",
    "GetUlOutputNames",
    "GetUlInputNames",
    "SendUlOutputNames",
    "SendUlInputNames",
    "SendUlioCfg",
    "GetVyrForcePhys",
    "SendVyrForcePhys",
    "GetVyrFliInfo",
    "SendVyrFliInfo",
    "SendVyrResetCmd",
    "GetVyrLogIoStatus",
    "GetVyrUnrepCount",
    "GetVyrOperRec",
    "GetVyrFaultRec",
    "GetFaultRec3",
    "GetRestRec",
    "GetDiffRec",
    "GetVyrWcapSet",
    "SendVyrWcapSet",
    "GetVyrWcapStat",
    "GetVyrWcapHeaders",
    "VyrWcapStartStop",
    "GetVyrWcapRecord",
    "ReportLoadProfileHead",
    "GetNextLoadProfile",
    "GetDiffCurveData",
    "SendDiffCurveData",
    // The shared exports whose data sets are built into both libraries: unit identity, clock and control,
    // port settings, programmable curves, the load-profile commands.
    "GetUnitInfo",
    "GetDateTime",
    "SendDateTime",
    "SendTripCmd",
    "SendVyrTripCmd",
    "SendCloseCmd",
    "SendResetCmd",
    "SendEnergizeBits",
    "SendVyrEnergizeBits",
    "GetContactInputs",
    "GetVyrContactInputs",
    "GetContactFeedbacks",
    "GetComm",
    "SendComm",
    "GetProgCurveData",
    "SendProgCurveData",
    "AccumLoadProfile",
    "FreezeLoadProfile",
};

// Names are looked up at run time, so an export that is renamed or dropped still compiles and is
// caught only here. The check runs one way: an export that is missing from kExports goes
// unnoticed, so a new one has to be added to the list by hand.
TEST(VyrExportTableTest, EveryExportResolves)
{
    CSharedLibrary library;
    ASSERT_TRUE(library.Load("VyrProtocol")) << library.ErrorText();
    // EXPECT rather than ASSERT lets one run report every missing name.
    for (const char* name : kExports)
        EXPECT_NE(library.Symbol(name), nullptr) << "VyrProtocol lacks " << name;
}

TEST(VyrExportTableTest, TwoNamesOfOneFunction)
{
    CSharedLibrary library;
    ASSERT_TRUE(library.Load("VyrProtocol")) << library.ErrorText();
    // Two missing symbols would both be null and compare equal, so one name of each pair must
    // first be shown to exist.
    ASSERT_NE(library.Symbol("SendTripCmd"), nullptr);
    EXPECT_EQ(library.Symbol("SendVyrTripCmd"), library.Symbol("SendTripCmd"));
    ASSERT_NE(library.Symbol("GetContactInputs"), nullptr);
    EXPECT_EQ(library.Symbol("GetVyrContactInputs"), library.Symbol("GetContactInputs"));
}

using VyrExportFailureTest = CVyrLibraryFixture;

// Every write with a password of 3 or 5 characters (or none) returns 0 and sends nothing; so does every export
// given no record, and every read without a port.
TEST_F(VyrExportFailureTest, WritesWithABadPasswordSendNothing)
{
    // One write export with its record already bound, so that records of unrelated types fit in
    // one table and the password is the only argument left.
    struct CRow
    {
        const char* m_pszName;
        std::function<int(CVyrLibraryFixture&, const std::string&)> m_call;
    };
    // Builds the call for one row. The record is taken by value, and the returned lambda keeps its
    // own copy, so rows built from the same type share nothing.
    auto with = [](const char* name, auto record)
    {
        // mutable is needed because the password is written into the captured record. The same
        // copy serves all three passwords of a row, each overwriting the one before.
        return [name, record](CVyrLibraryFixture& f, const std::string& password) mutable
        {
            record.m_strPassword = password;
            return f.Call(name, record);
        };
    };
    // Settings, alarm and physical points get an explicit group, relay type or kind instead of
    // their defaults; the loop below then varies nothing but the password.
    vyr::CVyrSettings settings;
    settings.m_nGroup = vyr::CVyrSettings::kGroupPrimary;
    settings.m_nRelayType = 3;
    vyr::CVyrAlarm alarm;
    alarm.m_nRelayType = 3;
    vyr::CVyrPgmPhysicalIO physical;
    physical.m_nKind = vyr::CVyrPgmPhysicalIO::kPhysicalInputs;
    const CRow rows[] = {
        {"SendVyrSettings", with("SendVyrSettings", settings)},
        {"SendVyrAlarm", with("SendVyrAlarm", alarm)},
        {"SendVyrConfig", with("SendVyrConfig", vyr::CVyrConfig{})},
        {"SendVyrCount", with("SendVyrCount", vyr::CVyrCounter{})},
        {"SendVyrPgmInputs", with("SendVyrPgmInputs", vyr::CVyrPgmInputs{})},
        {"SendVyrPgmOutputs", with("SendVyrPgmOutputs", vyr::CVyrPgmOutputs{})},
        {"SendVyrPgmOutputTimers", with("SendVyrPgmOutputTimers", vyr::CVyrOutputTimers{})},
        {"SendVyrFliIndices", with("SendVyrFliIndices", vyr::CVyrFli{})},
        {"SendVyrFliUsrNames", with("SendVyrFliUsrNames", vyr::CVyrFli{})},
        {"SendVyrInUserNames", with("SendVyrInUserNames", vyr::CVyrInNames{})},
        {"SendUlOutputNames", with("SendUlOutputNames", vyr::CUserLogicalIO{})},
        {"SendUlInputNames", with("SendUlInputNames", vyr::CUserLogicalIO{})},
        {"SendUlioCfg", with("SendUlioCfg", vyr::CUserLogicalIO{})},
        {"SendVyrForcePhys", with("SendVyrForcePhys", physical)},
        {"SendVyrFliInfo", with("SendVyrFliInfo", vyr::CVyrPgmLogInput{})},
        {"SendVyrResetCmd", with("SendVyrResetCmd", vyr::CVyrEnergizeOutputContacts{})},
        {"SendVyrWcapSet", with("SendVyrWcapSet", vyr::CVyrWaveCapture{})},
        {"SendDiffCurveData", with("SendDiffCurveData", vyr::CVyrDiffCurve{})},
    };
    // The lengths 3 and 5 lie on either side of the four characters in "ABCD", which the forcing
    // tests send with success. Eighteen rows with three passwords make 54 calls.
    for (const CRow& row : rows)
        for (const std::string password : {"", "ABC", "ABCDE"})
            EXPECT_EQ(row.m_call(*this, password), 0) << row.m_pszName << " with \"" << password << "\"";
    // Nothing clears the log between the calls, so this one check covers them all. A failure here
    // does not tell which row sent something; the log's content has to show it.
    EXPECT_THAT(m_sim->Log(), IsEmpty());
}

TEST_F(VyrExportFailureTest, NoRecordOrNoPortGivesZero)
{
    // The null calls come before the port is taken away, so a 0 here is owed to the missing record
    // and not to the missing port. The flag 1 given to GetVyrLogIoStatus asks for the
    // third-winding reads as well, and these must not go out either.
    EXPECT_EQ(BIND_EXPORT(m_library, GetVyrSettings)(nullptr), 0);
    EXPECT_EQ(BIND_EXPORT(m_library, GetVyrWcapRecord)(nullptr, nullptr), 0);
    EXPECT_EQ(BIND_EXPORT(m_library, GetVyrLogIoStatus)(nullptr, 1), 0);
    EXPECT_EQ(BIND_EXPORT(m_library, GetNextLoadProfile)(nullptr), 0);
    EXPECT_THAT(m_sim->Log(), IsEmpty());

    // The library keeps the handle between calls, so this one setting affects every export called
    // after it. Any check that needs a working port belongs above this line.
    Export<int(int)>("SetCommPortHandle")(kInvalidPortHandle);
    vyr::CVyrAlarm alarm;
    // A real record is passed this time, which leaves the port as the reason for the 0.
    // VyrWcapStartStop takes no record at all, so the port is the condition tested there too.
    EXPECT_EQ(Call("GetVyrAlarm", alarm), 0);
    EXPECT_EQ(BIND_EXPORT(m_library, VyrWcapStartStop)(1), 0);
    EXPECT_THAT(m_sim->Log(), IsEmpty());
}
} // namespace
