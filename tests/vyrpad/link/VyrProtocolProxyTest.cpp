/*
 * Checks who opens and closes the serial device in each access mode, by counting this process's
 * descriptors on it, and then what the settings transfers and the port's own line set-up do. SetUp
 * fills the simulated relay and the port record, SetConnection picks the mode, and the calls that
 * follow run on that choice. Tests of direct access call ReleaseTestPort first, while the remote
 * test hands the fixture's open descriptor to the proxy. Opened counts against m_nBase, so the
 * base has to be taken again whenever a test closes a descriptor of its own.
 */
#include "vyrpad/link/VyrProtocolProxy.h"
#include "vyrpad/link/CommPort.h"
#include "vyrpad/link/VyrLinkInUse.h"
#include "vyrpad/shell/VyrModelRules.h"

#include "vyrpad/records/VyrConfig.h"
#include "vyrpad/records/VyrSettings.h"

#include "quorel/records/CommPortInfo.h"
#include "quorel/records/UnitInfo.h"

#include "tests/support/FakeTimeService.h"
#include "tests/support/FakeVyrRecordContext.h"
#include "tests/support/PtyFixture.h"
#include "tools/relaysim/UnitDataSets.h"
#include "tools/relaysim/VyrBlockDataSets.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <termios.h>
#include <unistd.h>

// The plug-in's protocol proxy with the real VYR protocol library, on a pseudo-terminal to the simulated VYR relay.

namespace
{
using namespace vyr;

// How many of this process's descriptors are open on a device.
int DescriptorsOn(const std::string& device)
{
    int n = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd"))
    {
        // The error code keeps a descriptor that vanishes between the listing and the reading from
        // throwing; its path comes back empty and matches no device.
        std::error_code error;
        // The link text is compared whole, so the argument must be the exact device path, without
        // trailing blanks.
        if (std::filesystem::read_symlink(entry.path(), error) == device)
            ++n;
    }
    return n;
}

class VyrProtocolProxyTest : public CPtyFixture
{
protected:
    VyrProtocolProxyTest() : CPtyFixture(ELinkFamily::Vyr) {}

    void SetUp() override
    {
        // The base set-up goes first because the lines below work on its simulator.
        CPtyFixture::SetUp();
        m_unit = CUnitDataSets::Install(*m_sim);
        m_blocks = CVyrBlockDataSets::Install(*m_sim);
        m_port.m_strPortName = m_sim->SlavePath();
        m_port.m_strBaud = "19200";
        m_port.m_strFrame = "None, 8, 1";
        m_port.m_nUnitAddress = 1;
        // The context is passed by address and read again at each transfer: a test that changes
        // m_context later sees the new value used.
        m_proxy.SetRecordContext(&m_context);
        // Taken before any connection is made, so it includes the descriptor the fixture itself
        // holds.
        m_nBase = DescriptorsOn(m_sim->SlavePath());
    }

    // Direct access: the plug-in opens the port itself, so the test's own end of the line goes.
    void ReleaseTestPort()
    {
        PortClose(m_hPort);
        // Cleared so that nothing later uses a number the system may already have given to another
        // file.
        m_hPort = kInvalidPortHandle;
        // With 2 descriptors before the close and 1 after it, a port opened by the proxy gives 2 -
        // 1 = 1; the old base would give 0.
        m_nBase = DescriptorsOn(m_sim->SlavePath());
    }
    // The descriptors on the relay's line beyond those open before the test (the simulated relay's own).
    int Opened() const { return DescriptorsOn(m_sim->SlavePath()) - m_nBase; }

    // The relay's identity through the proxy.
    int ReadIdentity(CUnitInfo& unit) { return m_proxy.GetUnitInfo(&unit); }

    CFakeTimeService m_time;
    std::shared_ptr<CUnitDataSets> m_unit;
    std::shared_ptr<CVyrBlockDataSets> m_blocks;
    // The 3 is the model code that the settings transfers are expected to write into their
    // records.
    CFakeVyrRecordContext m_context{3, 2.4f, "831T0402-61110"};
    CCommPortInfo m_port;
    // Declared after the context it points to, so it is destroyed first, while that context still
    // exists.
    CVyrProtocolProxy m_proxy;
    int m_nBase = 0;
};

// The open inside a call is proved by its result: the relay's data arrives although no descriptor
// is left before or after.
TEST_F(VyrProtocolProxyTest, DirectAccessOpensAndClosesThePortAroundEachCall)
{
    ReleaseTestPort();
    ASSERT_EQ(m_proxy.SetConnection(&m_port, CVyrProtocolProxy::kModeDirect), 1);
    EXPECT_TRUE(m_proxy.IsLibraryLoaded());
    EXPECT_EQ(Opened(), 0) << "configured, not opened";

    CUnitInfo unit;
    ASSERT_EQ(ReadIdentity(unit), 1);
    EXPECT_STREQ(unit.m_szCatalog, "831V0402-61110");
    EXPECT_EQ(unit.m_dwSerialNumber, 654321u);
    EXPECT_FLOAT_EQ(unit.m_fCpuVersion, 2.4f);
    EXPECT_EQ(Opened(), 0) << "closed after the call";
    // The link's state is asked of the class, not of an object, so it is shared by the whole
    // process.
    EXPECT_FALSE(CVyrLinkInUse::IsHeld());

    CVyrConfig config;
    config.m_nRelayType = 2;
    config.m_fFirmwareVersion = 2.4f;
    EXPECT_EQ(m_proxy.GetVyrConfig(&config), 1) << "opened again for the next call";
    EXPECT_EQ(Opened(), 0);
    EXPECT_FALSE(m_proxy.GetPort().IsOpen());
}

TEST_F(VyrProtocolProxyTest, ABatchKeepsThePortOpenOnceAndHoldsTheLink)
{
    ReleaseTestPort();
    ASSERT_EQ(m_proxy.SetConnection(&m_port, CVyrProtocolProxy::kModeDirect), 1);
    // Success is 0 here, while SetConnection and the reading calls answer 1.
    EXPECT_EQ(m_proxy.SetKeepPortOpen(true), 0);
    EXPECT_TRUE(CVyrLinkInUse::IsHeld());
    ASSERT_EQ(Opened(), 1);
    // A count of 1 would also fit a port closed and opened anew between the calls, so the handle
    // is compared as well.
    const int hBatch = m_proxy.GetPort().GetHandle();

    CUnitInfo unit;
    EXPECT_EQ(ReadIdentity(unit), 1);
    CVyrConfig config;
    EXPECT_EQ(m_proxy.GetVyrConfig(&config), 1);
    EXPECT_EQ(Opened(), 1) << "still open between the batch's calls";
    EXPECT_EQ(m_proxy.GetPort().GetHandle(), hBatch) << "the same open port";

    EXPECT_EQ(m_proxy.SetKeepPortOpen(false), 0);
    EXPECT_EQ(Opened(), 0);
    EXPECT_FALSE(CVyrLinkInUse::IsHeld());
}

TEST_F(VyrProtocolProxyTest, RemoteAccessUsesTheCallersDescriptorAndNeverOpensOrClosesOne)
{
    // The caller's descriptor travels in the port record, so it must be there before
    // SetConnection.
    m_port.m_hCommPort = m_hPort;
    ASSERT_EQ(m_proxy.SetConnection(&m_port, CVyrProtocolProxy::kModeRemote), 1);
    CUnitInfo unit;
    EXPECT_EQ(ReadIdentity(unit), 1);
    // A batch is accepted in remote mode too, although there is no port for it to open.
    EXPECT_EQ(m_proxy.SetKeepPortOpen(true), 0);
    EXPECT_EQ(ReadIdentity(unit), 1);
    EXPECT_EQ(m_proxy.GetPort().GetHandle(), kInvalidPortHandle) << "the batch opened nothing";
    EXPECT_EQ(m_proxy.SetKeepPortOpen(false), 0);
    // The base still includes the fixture's descriptor here: 0 means none added and none closed,
    // and closing the caller's would give -1.
    EXPECT_EQ(Opened(), 0) << "only the caller's";
    EXPECT_GE(::fcntl(m_hPort, F_GETFD), 0) << "the caller's descriptor is still open";
    EXPECT_EQ(ReadIdentity(unit), 1);
}

TEST_F(VyrProtocolProxyTest, OffLineAMissingLibraryOrAMissingExportGivesZero)
{
    CVyrConfig config;
    ASSERT_EQ(m_proxy.SetConnection(&m_port, CVyrProtocolProxy::kModeOffline), 1);
    EXPECT_FALSE(m_proxy.IsLibraryLoaded());
    EXPECT_EQ(m_proxy.GetVyrConfig(&config), 0);
    // A mode outside the known ones is refused, as is a null port record below.
    EXPECT_EQ(m_proxy.SetConnection(&m_port, 3), 0);
    EXPECT_EQ(m_proxy.SetConnection(nullptr, CVyrProtocolProxy::kModeDirect), 0);

    // The KZR library lacks the VYR exports.
    m_port.m_hCommPort = m_hPort;
    CVyrProtocolProxy kzr;
    // The name has to be set before SetConnection, which is where the library gets loaded.
    kzr.SetLibraryName("KzrProtocol");
    ASSERT_EQ(kzr.SetConnection(&m_port, CVyrProtocolProxy::kModeRemote), 1);
    // Without this check the 0 below could come from a library that failed to load instead of from
    // the absent export.
    ASSERT_TRUE(kzr.IsLibraryLoaded());
    EXPECT_EQ(kzr.GetVyrConfig(&config), 0);

    // A library that is not installed: the connection stands, every call answers 0.
    CVyrProtocolProxy missing;
    missing.SetLibraryName("NoSuchProtocol");
    EXPECT_EQ(missing.SetConnection(&m_port, CVyrProtocolProxy::kModeRemote), 1);
    CUnitInfo unit;
    EXPECT_EQ(missing.GetUnitInfo(&unit), 0);
    // The log covers the whole test, so it speaks for all three proxies.
    EXPECT_EQ(m_sim->LogText(), "") << "nothing reached the relay";
}

// No connection is made, so the results are ignored: the model code goes from the context into the
// record even when no transfer can take place. The record goes from 0 to 3, then from 3 to 5 once
// the context changes.
TEST_F(VyrProtocolProxyTest, SettingsTransfersCarryTheModelCode)
{
    CVyrSettings group;
    group.m_nRelayType = 0;
    m_proxy.GetVyrSettings(&group);
    EXPECT_EQ(group.m_nRelayType, 3);
    m_context.m_nRelayType = 5;
    m_proxy.SendVyrSettings(&group);
    EXPECT_EQ(group.m_nRelayType, 5);
}

// A settings group sent and read back through the proxy on the simulated relay: the main block always, the
// third-winding block (relay memory, committed) only for a three-winding model; the status byte names the group the
// relay runs on.
TEST_F(VyrProtocolProxyTest, AGroupRoundTripsWithTheThirdWindingOnlyOnThreeWindingRelays)
{
    ReleaseTestPort();
    ASSERT_EQ(m_proxy.SetConnection(&m_port, CVyrProtocolProxy::kModeDirect), 1);
    // The same password is put into the settings sent below.
    m_sim->SetPassword("ABCD");
    ASSERT_TRUE(m_blocks->SetActiveGroup(CVyrSettings::kGroupAlternate2));
    // The word where the third winding's tap lands, used to see from the relay's side whether that
    // block was written.
    constexpr uint16_t kAlternate2ThirdWinding = 0x0D85;
    for (int model : {2, 3})
    {
        SCOPED_TRACE(model);
        const bool bThree = model == 3;
        m_context.m_nRelayType = model;
        // Cleared on each pass, so the value read afterwards can only come from this pass's send.
        m_sim->SetWord(kAlternate2ThirdWinding, 0);
        // The commits pile up over both passes, so only the difference counts.
        const size_t nCommitsBefore = m_sim->Commits().size();

        CVyrSettings sent;
        sent.Initialize(CVyrSettings::kGroupAlternate2);
        sent.m_strPassword = "ABCD";
        sent.m_l87T1Tap = 45;
        // The model is added to make the passes differ, 62 and then 63, so values left by the
        // first pass can't satisfy the second.
        sent.m_alWinding1[CVyrSettings::k51PPickup] = 60 + model;
        sent.m_alWinding2[CVyrSettings::k150PTimeDelay] = 1200;
        sent.m_lLevelDetect2PickupX = 77;
        sent.m_l87T3Tap = 88;
        sent.m_alWinding3[CVyrSettings::k51PPickup] = 70 + model;
        sent.m_l51GPickup = 33;
        sent.m_lLevelDetect3PickupX = 120;
        ASSERT_EQ(m_proxy.SendVyrSettings(&sent), 1);
        EXPECT_EQ(m_sim->Commits().size() - nCommitsBefore, bThree ? 1u : 0u) << "the third winding is committed";
        EXPECT_EQ(m_sim->Word(kAlternate2ThirdWinding), bThree ? 88 : 0);

        CVyrSettings back;
        back.Initialize(CVyrSettings::kGroupAlternate2);
        // -1 marks a field the read has not touched: on the two-winding model both marks must
        // survive.
        back.m_l87T3Tap = -1;
        back.m_l51GPickup = -1;
        ASSERT_EQ(m_proxy.GetVyrSettings(&back), 1);
        EXPECT_EQ(ActiveGroupFromStatus(back.m_nRelayStatus), kActiveAlternate2);
        EXPECT_EQ(back.m_l87T1Tap, 45);
        EXPECT_EQ(back.m_alWinding1[CVyrSettings::k51PPickup], 60 + model);
        EXPECT_EQ(back.m_alWinding2[CVyrSettings::k150PTimeDelay], 1200);
        EXPECT_EQ(back.m_lLevelDetect2PickupX, 77);
        EXPECT_EQ(back.m_l87T3Tap, bThree ? 88 : -1);
        EXPECT_EQ(back.m_l51GPickup, bThree ? 33 : -1);
        if (bThree)
        {
            EXPECT_EQ(back.m_alWinding3[CVyrSettings::k51PPickup], 73);
            EXPECT_EQ(back.m_lLevelDetect3PickupX, 120);
        }
    }
    EXPECT_FALSE(CVyrLinkInUse::IsHeld());
}

// The line as the port's termios holds it after an open.
struct CLine
{
    bool m_bTwoStopBits;
    speed_t m_speed;
};
CLine LineOf(int handle)
{
    termios t{};
    EXPECT_EQ(::tcgetattr(handle, &t), 0);
    // The speed is termios's own code, to be compared with B9600 and the like, not with the number
    // 9600.
    return {(t.c_cflag & CSTOPB) != 0, ::cfgetospeed(&t)};
}

TEST_F(VyrProtocolProxyTest, ThePortTakesItsLineFromTheFrameAndBaudTexts)
{
    ReleaseTestPort();
    CCommPort port;
    CCommPortInfo info = m_port;
    info.m_strPortName = m_sim->SlavePath() + "   "; // trailing blanks name the same device
    // Blanks around the parts and a lower-case parity are accepted.
    info.m_strFrame = " even ,  8 , 2 ";
    info.m_strBaud = "9600";
    // With false the texts are only parsed; the device is left alone until Open.
    ASSERT_TRUE(port.Configure(&info, false));
    EXPECT_EQ(port.GetParity(), CCommPort::kParityEven);
    EXPECT_EQ(port.GetDataBits(), 8);
    EXPECT_EQ(port.GetStopBits(), CCommPort::kTwoStopBits);
    EXPECT_EQ(port.GetLineSettings().m_cParity, 'E');
    EXPECT_EQ(port.GetLineSettings().m_nDataBits, 8);
    const int handle = port.Open();
    ASSERT_NE(handle, kInvalidPortHandle);
    // A pseudo-terminal keeps the speed and the stop bits it is given (it always reports 8 bits, no parity).
    const CLine even = LineOf(handle);
    EXPECT_TRUE(even.m_bTwoStopBits);
    EXPECT_EQ(even.m_speed, speed_t(B9600));
    EXPECT_TRUE(port.Close());

    info.m_strFrame = "None, 7, 1.5";
    info.m_strBaud = "19200";
    ASSERT_TRUE(port.Configure(&info, true)) << "opened at once";
    EXPECT_EQ(port.GetLineSettings().m_cParity, 'N');
    EXPECT_EQ(port.GetLineSettings().m_nDataBits, 7);
    const CLine none = LineOf(port.GetHandle());
    EXPECT_FALSE(none.m_bTwoStopBits) << "1.5 gives one stop bit";
    EXPECT_EQ(none.m_speed, speed_t(B19200));
    EXPECT_TRUE(port.Close());
    EXPECT_FALSE(port.Close()) << "nothing left to close";
}

TEST_F(VyrProtocolProxyTest, APortThatWillNotOpenOrTakeItsLine)
{
    ReleaseTestPort();
    CCommPort port;
    CCommPortInfo info = m_port;

    // A line the device refuses: the handle stays until Close closes it.
    info.m_strFrame = "Odd, x, 1";
    // The bad data bits pass here and show only when the line is applied in Open.
    ASSERT_TRUE(port.Configure(&info, false));
    EXPECT_EQ(port.Open(), kInvalidPortHandle);
    EXPECT_FALSE(port.IsOpen());
    // IsOpen says no, yet the descriptor is still held, so Close is needed even after an Open that
    // failed in this way.
    EXPECT_EQ(Opened(), 1);
    EXPECT_TRUE(port.Close());
    EXPECT_EQ(Opened(), 0);

    // Only terminal devices, and only names that lead to one.
    const std::string file = std::filesystem::temp_directory_path() / ("vyr-port-" + std::to_string(::getpid()));
    // The temporary stream is destroyed at the end of this statement, so the text is written and
    // the file closed before the port tries it.
    std::ofstream(file) << "not a port";
    struct CRow
    {
        std::string m_strName;
        bool m_bOpenNow;
    };
    // A bad name passes Configure as long as nothing is opened; the last row opens at once, so
    // there Configure itself must fail.
    for (const CRow& row : {CRow{file, false}, CRow{"NOPORT", false}, CRow{"", false}, CRow{file, true}})
    {
        info.m_strPortName = row.m_strName;
        // Puts back a line that is accepted, so that only the name can be the cause of the
        // failure.
        info.m_strFrame = "None, 8, 1";
        EXPECT_EQ(port.Configure(&info, row.m_bOpenNow), !row.m_bOpenNow) << row.m_strName;
        EXPECT_EQ(port.Open(), kInvalidPortHandle) << row.m_strName;
        EXPECT_EQ(port.GetHandle(), kInvalidPortHandle);
    }
    std::filesystem::remove(file);
}
} // namespace
