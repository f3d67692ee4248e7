/*
 * Presses the settings sheet's Download and Upload buttons against a simulated relay and compares
 * the relay's memory with the page's fields. SetUp prepares the relay and the remembered password,
 * Open connects the mode object and builds the sheet on it, and TearDown takes both down again.
 * The round trips put values into the records, download them, wipe the records and upload, so that
 * the final values have to come from the relay. Open must run before Window or Records, because
 * both go through the sheet pointer.
 */
#include "vyrpad/settings/BasePropertyPage.h"
#include "vyrpad/settings/SettingsManager.h"
#include "vyrpad/settings/SettingsManagerWnd.h"
#include "vyrpad/settings/model/VyrSettingsIds.h"

#include "vyrpad/link/VyrProtocolProxy.h"
#include "vyrpad/plugin/VyrMode.h"

#include "quorel/records/CommPortInfo.h"
#include "quorel/records/UnitInfo.h"

#include "tests/support/PtyFixture.h"
#include "tests/support/ui/DialogDriver.h"
#include "tests/support/ui/ScriptedMessageBoxes.h"
#include "tools/relaysim/PortDataSets.h"
#include "tools/relaysim/UnitDataSets.h"
#include "tools/relaysim/VyrBlockDataSets.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>

// The Alarm Thresholds and Counters pages' Download and Upload through the mode object's protocol proxy and the
// real VYR protocol library, on a pseudo-terminal to the simulated VYR relay: a three-winding relay also moves the
// third-winding thresholds and counters (relay memory, committed), a two-winding one only the main blocks. The
// Communications page's new unit address moves the relay, and the proxy follows it.

namespace
{
using namespace vyr;
using namespace DialogDriver;
using testing::ElementsAre;

class VyrAlarmCounterPtyTest : public CPtyFixture
{
protected:
    // The mode object comes from GetVyrMode and is not owned here, so whatever a test leaves in it
    // has to be undone in TearDown.
    VyrAlarmCounterPtyTest() : CPtyFixture(ELinkFamily::Vyr), m_mode(*GetVyrMode()) {}

    void SetUp() override
    {
        // The base part goes first, because the lines below already use the simulator and the port
        // handle.
        CPtyFixture::SetUp();
        CUnitDataSets::Install(*m_sim);
        CVyrBlockDataSets::Install(*m_sim);
        m_sim->SetPassword("ABCD");
        // Direct access: the plug-in opens the port itself for each transfer.
        PortClose(m_hPort);
        // The closed handle is stale; marking it invalid keeps later code from taking it for an
        // open port.
        m_hPort = kInvalidPortHandle;
        m_view.resize(1000, 700);
        // The same text the simulator got above. The tests script no password dialog, so the
        // password has to be in memory beforehand.
        m_mode.State().m_passwordMemory.Store("ABCD", true);
    }
    void TearDown() override
    {
        // The sheet was built on the mode's state and proxy, so it goes before the connection is
        // dropped.
        m_pSheet.reset();
        m_mode.SetConnection(CVyrProtocolProxy::kModeOffline, nullptr, nullptr);
        m_mode.State().m_passwordMemory.Forget();
        CPtyFixture::TearDown();
    }

    // On line with the simulated relay under this catalog number; the sheet opens on a page.
    void Open(const char* szCatalog, int nTab)
    {
        CCommPortInfo port;
        port.m_strPortName = m_sim->SlavePath();
        port.m_strBaud = "19200";
        port.m_strFrame = "None, 8, 1";
        port.m_nUnitAddress = 1;
        CUnitInfo unit;
        // strncpy adds no terminator when the text fills the count, so the last byte, which is
        // left out here, has to be zero already.
        std::strncpy(unit.m_szCatalog, szCatalog, sizeof unit.m_szCatalog - 1);
        unit.m_fCpuVersion = 3.0f;
        m_mode.SetConnection(CVyrProtocolProxy::kModeDirect, &port, &unit);
        // When a loop calls Open again, the new sheet is built first and the assignment then
        // destroys the old one.
        m_pSheet = std::make_unique<CSettingsManager>(m_mode.State(), m_mode.GetProxy(), &m_view);
        m_pSheet->Show();
        m_pSheet->GetWindow()->SetActivePage(nTab);
    }
    CSettingsManagerWnd& Window() { return *m_pSheet->GetWindow(); }
    CVyrSettingsRecords& Records() { return m_pSheet->Model().Records(); }

    CVyrMode& m_mode;
    QWidget m_view;
    // Declared after m_view, whose address it is given, so that it is also destroyed before the
    // view.
    std::unique_ptr<CSettingsManager> m_pSheet;
};

TEST_F(VyrAlarmCounterPtyTest, AlarmsRoundTripWithTheThirdWindingOnlyOnThreeWindingRelays)
{
    for (const char* szCatalog : {"831T0407-61110", "831V0407-61110"})
    {
        SCOPED_TRACE(szCatalog);
        // The fourth character of the catalog number decides the case: 'T' in 831T expects the
        // third winding, 'V' in 831V does not.
        const bool bThree = szCatalog[3] == 'T';
        // The simulator lives through both passes. Without this reset the two-winding pass would
        // still find the 2500 of the first one.
        m_sim->SetWord(0x0F05, 0);
        Open(szCatalog, kTabAlarmThresholds);
        CVyrAlarm& alarm = Records().m_alarm;
        alarm.m_alAlarm[CVyrAlarm::kPhaseDemand] = 640;
        alarm.m_alAlarm[CVyrAlarm::kPositivekWatt3] = 2500;
        CScriptedMessageBoxes boxes;
        Click(Window(), IDC_VYR_SHEET_DOWNLOAD);
        EXPECT_THAT(boxes.Texts(), ElementsAre("Download to the relay was successful."));
        EXPECT_EQ(m_sim->Word(0x0F05), bThree ? 2500 : 0);

        // Wipes the 640 and 2500 so that only the upload can restore them. On the two-winding
        // relay the third-winding value keeps the 10000 set here, which the page shows as "
        // Disable  ".
        alarm.Initialize();
        Click(Window(), IDC_VYR_SHEET_UPLOAD);
        EXPECT_EQ(boxes.Texts().back(), "Upload from the relay was successful.");
        EXPECT_EQ(alarm.m_alAlarm[CVyrAlarm::kPhaseDemand], 640);
        EXPECT_EQ(alarm.m_alAlarm[CVyrAlarm::kPositivekWatt3], bThree ? 2500 : 10000);
        EXPECT_EQ(Window().Page(kTabAlarmThresholds)->GetDlgItemText(1336), " 640");
        EXPECT_EQ(Window().Page(kTabAlarmThresholds)->GetDlgItemText(1339), bThree ? " 2500" : " Disable  ");
    }
}

TEST_F(VyrAlarmCounterPtyTest, CountersRoundTripWithTheThirdWindingOnlyOnThreeWindingRelays)
{
    for (const char* szCatalog : {"831Q0407-61110", "831V0407-61110"})
    {
        SCOPED_TRACE(szCatalog);
        const bool bThree = szCatalog[3] == 'Q';
        m_sim->SetWord(0x0E85, 0);
        // Commits add up over both passes, so the count before this pass is subtracted: one more
        // with three windings, none with two.
        const size_t nCommits = m_sim->Commits().size();
        Open(szCatalog, kTabCounters);
        CVyrCounter& counter = Records().m_counter;
        counter.m_alCounter[CVyrCounter::kThroughFaultCycleSummation] = 31;
        counter.m_alCounter[CVyrCounter::kThroughFaultSummationA3] = 17;
        CScriptedMessageBoxes boxes;
        Click(Window(), IDC_VYR_SHEET_DOWNLOAD);
        EXPECT_THAT(boxes.Texts(), ElementsAre("Download to the relay was successful."));
        EXPECT_EQ(m_sim->Word(0x0E85), bThree ? 17 : 0);
        EXPECT_EQ(m_sim->Commits().size() - nCommits, bThree ? 1u : 0u);

        counter.ClearCounts();
        Click(Window(), IDC_VYR_SHEET_UPLOAD);
        EXPECT_EQ(boxes.Texts().back(), "Upload from the relay was successful.");
        // The page shows this counter at ten times the stored number, 31 as " 310", while the 17
        // below is shown unscaled.
        EXPECT_EQ(Window().Page(kTabCounters)->GetDlgItemText(2810), " 310");
        EXPECT_EQ(Window().Page(kTabCounters)->GetDlgItemText(2821), bThree ? " 17" : " 0");
    }
}
} // namespace

namespace
{
using VyrCommunicationPtyTest = VyrAlarmCounterPtyTest;

// The alias gives this test a suite name of its own while it runs on the same fixture.
TEST_F(VyrCommunicationPtyTest, AfterSendingANewUnitAddressTheProxyAddressesTheRelayThere)
{
    // SetUp does not install the port data, so the one test that needs it does so before opening
    // the sheet.
    CPortDataSets::Install(*m_sim);
    Open("831Q0409-61110", kTabCommunications);
    CDialog& page = *Window().Page(kTabCommunications);
    EnterText(page, 2726, "2a");
    EXPECT_EQ(Records().m_communication.m_nUnitAddress, 0x2A);
    CScriptedMessageBoxes boxes;
    Click(Window(), IDC_VYR_SHEET_DOWNLOAD);
    EXPECT_THAT(boxes.Texts(), ElementsAre("Download to the relay was successful."));
    EXPECT_EQ(m_sim->UnitAddress(), 0x2A);
    EXPECT_EQ(m_mode.State().m_strUnitAddress, "02A");

    // The next request goes to the new address, and the relay answers it.
    Records().m_communication.m_nUnitAddress = 5;
    // The 5 put into the record above is neither the old address nor the new one, so finding 0x2A
    // afterwards shows that the upload was answered and overwrote it.
    Click(Window(), IDC_VYR_SHEET_UPLOAD);
    EXPECT_EQ(boxes.Texts().back(), "Upload from the relay was successful.");
    EXPECT_EQ(Records().m_communication.m_nUnitAddress, 0x2A);
    EXPECT_EQ(page.GetDlgItemText(2726), "02A");
}
} // namespace
