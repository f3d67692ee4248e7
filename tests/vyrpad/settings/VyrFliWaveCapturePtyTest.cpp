/*
 * Sends page settings to a simulated relay and reads them back, with the real protocol code in
 * between. SetUp installs the simulator's data, gives up the fixture's own port handle, connects
 * the mode object to the simulator's port and shows the sheet. Each test fills a record, downloads
 * it, resets the record and uploads it, so the values checked at the end must have come from the
 * relay. The simulator's memory or settings are read as well, which catches an encoding mistake
 * that sending and reading would otherwise cancel out.
 */
#include "vyrpad/settings/BasePropertyPage.h"
#include "vyrpad/settings/SettingsManager.h"
#include "vyrpad/settings/SettingsManagerWnd.h"
#include "vyrpad/settings/model/VyrFliRules.h"
#include "vyrpad/settings/model/VyrSettingsIds.h"

#include "vyrpad/link/VyrProtocolProxy.h"
#include "vyrpad/plugin/VyrMode.h"
#include "vyrpad/records/UserLogicalIO.h"
#include "vyrpad/records/VyrFli.h"
#include "vyrpad/records/VyrWaveCapture.h"

#include "quorel/records/CommPortInfo.h"
#include "quorel/records/UnitInfo.h"

#include "tests/support/PtyFixture.h"
#include "tests/support/ui/DialogDriver.h"
#include "tests/support/ui/ScriptedMessageBoxes.h"
#include "tools/relaysim/UnitDataSets.h"
#include "tools/relaysim/VyrBlockDataSets.h"
#include "tools/relaysim/VyrWaveDataSets.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>

// The FLI Index && User Names and Waveform Capture pages' Download and Upload through the mode object's protocol
// proxy and the real VYR protocol library, on a pseudo-terminal to the simulated VYR relay: the FLI indexes travel
// in the relay's numbering, the ULI names with them, and the capture settings come back whole.

namespace
{
using namespace vyr;
using namespace DialogDriver;
using testing::ElementsAre;

class VyrFliWaveCapturePtyTest : public CPtyFixture
{
protected:
    VyrFliWaveCapturePtyTest() : CPtyFixture(ELinkFamily::Vyr), m_mode(*GetVyrMode()) {}

    void SetUp() override
    {
        // The base fixture creates the simulator and opens the port, so it has to run before the
        // data sets are installed.
        CPtyFixture::SetUp();
        CUnitDataSets::Install(*m_sim);
        CVyrBlockDataSets::Install(*m_sim);
        m_wave = CVyrWaveDataSets::Install(*m_sim);
        m_sim->SetPassword("ABCD");
        // The fixture's handle is closed so that the proxy can open the same port itself, and then
        // marked invalid so that it is not used or closed again.
        PortClose(m_hPort);
        m_hPort = kInvalidPortHandle;
        m_view.resize(1000, 700);
        m_mode.State().m_passwordMemory.Store("ABCD", true);
        CCommPortInfo port;
        port.m_strPortName = m_sim->SlavePath();
        port.m_strBaud = "19200";
        port.m_strFrame = "None, 8, 1";
        port.m_nUnitAddress = 1;
        CUnitInfo unit;
        // Three windings with the oscillographic option: both pages are offered.
        std::strncpy(unit.m_szCatalog, "831T0402-61110", sizeof unit.m_szCatalog - 1);
        unit.m_fCpuVersion = 3.0f;
        m_mode.SetConnection(CVyrProtocolProxy::kModeDirect, &port, &unit);
        m_mode.GetRelayType();
        // No link is passed here, unlike in the tests with a scripted relay, so the sheet talks
        // through the mode's own proxy.
        m_pSheet = std::make_unique<CSettingsManager>(m_mode.State(), m_mode.GetProxy(), &m_view);
        m_pSheet->Show();
    }
    void TearDown() override
    {
        // Taken down in the reverse of SetUp: the sheet and the connection go while the simulator
        // still exists, and the base fixture last.
        m_pSheet.reset();
        m_mode.SetConnection(CVyrProtocolProxy::kModeOffline, nullptr, nullptr);
        m_mode.State().m_passwordMemory.Forget();
        CPtyFixture::TearDown();
    }
    CSettingsManagerWnd& Window() { return *m_pSheet->GetWindow(); }
    CVyrSettingsRecords& Records() { return m_pSheet->Model().Records(); }
    // The page's Download and Upload from its own tab, each reported successful.
    void DownloadThenUpload(int nTab, const std::function<void(CVyrSettingsRecords&)>& clear)
    {
        // The sheet's Download and Upload act on the active page, so the tab is selected first.
        Window().SetActivePage(nTab);
        CScriptedMessageBoxes boxes;
        Click(Window(), IDC_VYR_SHEET_DOWNLOAD);
        EXPECT_THAT(boxes.Texts(), ElementsAre("Download to the relay was successful."));
        // Without this reset the upload could bring nothing back and the checks would still pass
        // on the old values. The records are changed in place, so references the tests hold see
        // the uploaded values.
        clear(Records());
        Click(Window(), IDC_VYR_SHEET_UPLOAD);
        // The list still holds the download's message, so the last entry is the upload's.
        EXPECT_EQ(boxes.Texts().back(), "Upload from the relay was successful.");
        EXPECT_EQ(m_pSheet->Model().GetPageState(nTab), kStateFromRelay);
    }

    CVyrMode& m_mode;
    QWidget m_view;
    std::shared_ptr<CVyrWaveDataSets> m_wave;
    std::unique_ptr<CSettingsManager> m_pSheet;
};

TEST_F(VyrFliWaveCapturePtyTest, FliIndexesAndNamesRoundTripInTheRelaysNumbering)
{
    CVyrFli& fli = Records().m_fli;
    std::fill(std::begin(fli.m_anIndex), std::end(fli.m_anIndex), 255);
    // The first two rows share one relay word. 41 in the high byte and the empty second row's 255
    // in the low byte make 0x29FF.
    fli.m_anIndex[0] = 37; // "50P-3", number 41 on the relay
    fli.m_anIndex[2] = 25; // ULI2
    // The first name stays with its FLI row. The third row holds a ULI, so its name travels in the
    // user logical I/O record.
    StoreFliUserName(fli, 0, "DIFF W3");
    StoreFliUserName(fli, 2, "FEEDER");
    DownloadThenUpload(kTabFli,
                       [](CVyrSettingsRecords& r)
                       {
                           r.m_fli.Initialize(r.m_context);
                           // The ULI names are kept in this second record, so it is reset too.
                           // Otherwise FEEDER could survive here without having been read from the
                           // relay.
                           r.m_userLogicalIO.Initialize();
                       });
    // The relay's memory holds the index bytes from word 0x0885 on, FLI1 in the high byte.
    EXPECT_EQ(m_sim->Word(0x0885), 41 << 8 | 255) << "37 went out as the relay's 41";
    EXPECT_EQ(fli.m_anIndex[0], 37) << "and reads back as 37";
    EXPECT_EQ(fli.m_anIndex[1], 255);
    EXPECT_EQ(fli.m_anIndex[2], 25);
    EXPECT_EQ(FliUserNameText(fli, 0), "DIFF W3");
    EXPECT_EQ(FliUserNameText(fli, 2), "FEEDER") << "the relay's ULI2 name";
    // Just the six letters are compared, so padding after the name does not matter.
    EXPECT_EQ(std::string(Records().m_userLogicalIO.m_aszUliName[1]).substr(0, 6), "FEEDER");
    EXPECT_EQ(Window().Page(kTabFli)->GetDlgItemText(IDC_VYR_FLI_ELEMENT_FIRST), "50P-3");
}

TEST_F(VyrFliWaveCapturePtyTest, CaptureSettingsRoundTrip)
{
    CVyrWaveCapture& capture = Records().m_waveCapture;
    capture.m_anTriggerSource[0] = 0x81;
    capture.m_anTriggerSource[1] = 0x14;
    capture.m_anTriggerSource[2] = 0x04;
    // The record type sits in the low bits and the appended records flag is 0x80, which gives the
    // 0x82 checked below. Type 2 is used because types 0 and 1 stop at 31 and 63, below the
    // position of 100.
    capture.m_nModeWord = 2 | CVyrWaveCapture::kAppendedRecords;
    capture.m_lTriggerPosition = 100;
    DownloadThenUpload(kTabWaveCapture, [](CVyrSettingsRecords& r) { r.m_waveCapture.Initialize(); });
    // Taken from the simulator, not from the page's record, so it shows what the relay received.
    const CVyrWaveDataSets::CSettings relay = m_wave->Settings();
    EXPECT_EQ(relay.m_nTriggerPosition, 100);
    EXPECT_EQ(relay.m_nModeWord, 0x82);
    EXPECT_EQ(capture.m_anTriggerSource[1], 0x14);
    EXPECT_EQ(capture.m_nModeWord, 0x82);
    EXPECT_EQ(capture.m_lTriggerPosition, 100);
    EXPECT_EQ(Window().Page(kTabWaveCapture)->GetDlgItemText(2842), "2 (2/32)");
    // Four places for the number and two blanks after it.
    EXPECT_EQ(Window().Page(kTabWaveCapture)->GetDlgItemText(2843), " 100  ");
}
} // namespace
