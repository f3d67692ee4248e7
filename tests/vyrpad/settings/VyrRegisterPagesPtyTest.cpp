/*
 * Sends five register pages one after another to the simulated relay, wipes the record, reads it
 * back and compares. SetUp connects the mode object and shows the sheet, so a test can use Window
 * and Records at once. The round trip is a table of cases run through one loop, each with an edit,
 * a clear and a check. All cases work on the same sheet and records, so their order matters to the
 * page texts checked at the end. A second test gives the program a password the relay refuses.
 */
#include "vyrpad/settings/BasePropertyPage.h"
#include "vyrpad/settings/SettingsManager.h"
#include "vyrpad/settings/SettingsManagerWnd.h"
#include "vyrpad/settings/model/VyrSettingsIds.h"

#include "vyrpad/link/VyrProtocolProxy.h"
#include "vyrpad/plugin/VyrMode.h"
#include "vyrpad/records/UserLogicalIO.h"

#include "quorel/records/CommPortInfo.h"
#include "quorel/records/GlobRegMapping.h"
#include "quorel/records/UnitInfo.h"
#include "quorel/records/UserDisplayMsgs.h"
#include "quorel/records/UserReg.h"

#include "tests/support/PtyFixture.h"
#include "tests/support/ui/DialogDriver.h"
#include "tests/support/ui/ScriptedMessageBoxes.h"
#include "tools/relaysim/UnitDataSets.h"
#include "tools/relaysim/VyrBlockDataSets.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

// The Global Register Mapping, Miscellaneous, ULI/ULO Configuration, ULO Names and User Definable Registers pages'
// Download and Upload through the mode object's protocol proxy and the real VYR protocol library, on a
// pseudo-terminal to the simulated VYR relay: what a page sends comes back whole.

namespace
{
using namespace vyr;
using namespace DialogDriver;
using testing::ElementsAre;

class VyrRegisterPagesPtyTest : public CPtyFixture
{
protected:
    VyrRegisterPagesPtyTest() : CPtyFixture(ELinkFamily::Vyr), m_mode(*GetVyrMode()) {}

    void SetUp() override
    {
        CPtyFixture::SetUp();
        CUnitDataSets::Install(*m_sim);
        CVyrBlockDataSets::Install(*m_sim);
        m_sim->SetPassword("ABCD");
        // The base fixture's handle is closed so that the proxy can open the port itself, and the
        // member is set invalid so that it no longer names a closed handle.
        PortClose(m_hPort);
        m_hPort = kInvalidPortHandle;
        m_view.resize(1000, 700);
        // The same password as on the simulator. The wrong password test overwrites this copy
        // later and leaves the relay's alone.
        m_mode.State().m_passwordMemory.Store("ABCD", true);
        CCommPortInfo port;
        port.m_strPortName = m_sim->SlavePath();
        port.m_strBaud = "19200";
        port.m_strFrame = "None, 8, 1";
        port.m_nUnitAddress = 1;
        CUnitInfo unit;
        // Modbus on rear port option 6: every one of the five pages is offered.
        std::strncpy(unit.m_szCatalog, "831V0406-61114", sizeof unit.m_szCatalog - 1);
        unit.m_fCpuVersion = 3.0f;
        // The connection comes before the sheet, since the catalog number it carries decides what
        // the sheet offers.
        m_mode.SetConnection(CVyrProtocolProxy::kModeDirect, &port, &unit);
        m_pSheet = std::make_unique<CSettingsManager>(m_mode.State(), m_mode.GetProxy(), &m_view);
        m_pSheet->Show();
    }
    void TearDown() override
    {
        // The sheet uses the mode's state and proxy, so it is destroyed before the mode goes
        // offline. The mode object lives on after the test, hence the password is forgotten too.
        m_pSheet.reset();
        m_mode.SetConnection(CVyrProtocolProxy::kModeOffline, nullptr, nullptr);
        m_mode.State().m_passwordMemory.Forget();
        CPtyFixture::TearDown();
    }
    CSettingsManagerWnd& Window() { return *m_pSheet->GetWindow(); }
    CVyrSettingsRecords& Records() { return m_pSheet->Model().Records(); }

    CVyrMode& m_mode;
    QWidget m_view;
    std::unique_ptr<CSettingsManager> m_pSheet;
};

TEST_F(VyrRegisterPagesPtyTest, EveryPageRoundTripsOnTheSimulatedRelay)
{
    struct CCase
    {
        int m_nTab;
        // The page is passed along with the records because the ULO Names case has to type into an
        // edit. The other cases write to the record directly.
        std::function<void(CVyrSettingsRecords&, CDialog&)> m_fnEdit; // what the user set
        std::function<void(CVyrSettingsRecords&)> m_fnClear;          // the record as a new sheet has it
        std::function<void(CVyrSettingsRecords&)> m_fnCheck;          // what came back
    };
    const CCase cases[] = {
        {kTabGlobalRegisters,
         [](CVyrSettingsRecords& r, CDialog&)
         {
             // Sets the lowest and the highest bit of the word, 1 + 0x8000, so a loss at either
             // end would show.
             r.m_globReg.m_nMapHeader1 = 0x8001;
             r.m_globReg.m_nMapHeader2 = 32;
             r.m_globReg.m_alRegister[0] = 1;
             r.m_globReg.m_alRegister[31] = 9999;
         },
         [](CVyrSettingsRecords& r) { r.m_globReg.Initialize(); },
         [](CVyrSettingsRecords& r)
         {
             EXPECT_EQ(r.m_globReg.m_nMapHeader1, 0x8001);
             EXPECT_EQ(r.m_globReg.m_nMapHeader2, 32);
             EXPECT_EQ(r.m_globReg.m_alRegister[0], 1);
             // The edit left this entry alone, so 32 is the record's default value after its own
             // trip to the relay and back.
             EXPECT_EQ(r.m_globReg.m_alRegister[15], 32);
             EXPECT_EQ(r.m_globReg.m_alRegister[31], 9999);
         }},
        {kTabMiscellaneous,
         [](CVyrSettingsRecords& r, CDialog&)
         {
             r.m_displayMsgs.m_nMessageCount = 0x8001;
             // 14 characters come back with six blanks added, as the relay's lines are 20 wide.
             // The second line has exactly 20 and shows that a full line is neither cut nor
             // padded.
             std::strcpy(r.m_displayMsgs.m_aszMessage[0], "TRANSFORMER T1");
             std::strcpy(r.m_displayMsgs.m_aszMessage[3], "12345678901234567890");
             // The largest unsigned 16-bit value, which must not come back as -1.
             r.m_displayMsgs.m_alMessageValue[0] = 65535;
             r.m_displayMsgs.m_alMessageValue[31] = 7;
         },
         [](CVyrSettingsRecords& r) { r.m_displayMsgs.Initialize(); },
         [](CVyrSettingsRecords& r)
         {
             EXPECT_EQ(r.m_displayMsgs.m_nMessageCount, 0x8001);
             EXPECT_STREQ(r.m_displayMsgs.m_aszMessage[0], "TRANSFORMER T1      ") << "the relay pads its lines";
             EXPECT_STREQ(r.m_displayMsgs.m_aszMessage[3], "12345678901234567890");
             EXPECT_EQ(r.m_displayMsgs.m_alMessageValue[0], 65535);
             EXPECT_EQ(r.m_displayMsgs.m_alMessageValue[31], 7);
         }},
        {kTabUlioConfig,
         [](CVyrSettingsRecords& r, CDialog&)
         {
             // Bits 0 and 8, the first and the ninth connection.
             r.m_userLogicalIO.m_nConfigWord = 0x0101;
             std::strcpy(r.m_userLogicalIO.m_aszUliName[2], "FEEDER");
         },
         [](CVyrSettingsRecords& r) { r.m_userLogicalIO.Initialize(); },
         [](CVyrSettingsRecords& r)
         {
             EXPECT_EQ(r.m_userLogicalIO.m_nConfigWord, 0x0101);
             // Only the six characters sent are compared, so padding after them does not matter.
             EXPECT_EQ(std::string(r.m_userLogicalIO.m_aszUliName[2]).substr(0, 6), "FEEDER");
         }},
        {kTabUloNames,
         [](CVyrSettingsRecords& r, CDialog& page)
         {
             r.m_userLogicalIO.m_nConfigWord = 0x0004;
             // A single page's Download sends the names its edits hold.
             EnterText(page, 2115, "BUSTRIP1");
         },
         [](CVyrSettingsRecords& r) { r.m_userLogicalIO.Initialize(); },
         [](CVyrSettingsRecords& r)
         {
             EXPECT_EQ(r.m_userLogicalIO.m_nConfigWord, 0x0004) << "the word travels with the names";
             // Edit 2107 belongs to ULO1, so 2115 is eight further on and lands at index 8, the
             // name of ULO9.
             EXPECT_STREQ(r.m_userLogicalIO.m_aszUloName[8], "BUSTRIP1");
         }},
        {kTabUserRegisters,
         [](CVyrSettingsRecords& r, CDialog&)
         {
             // The first index is the row and the second the register counted from zero, so 16 is
             // register 17 and 4 is register 5.
             r.m_userReg.m_aalRegister[CUserReg::kRowScale][16] = 1000;
             r.m_userReg.m_aalRegister[CUserReg::kRowSourceAddress][16] = 9999;
             r.m_userReg.m_aalRegister[CUserReg::kRowSourceDataType][4] = 0;
         },
         [](CVyrSettingsRecords& r)
         {
             // Only the three edited cells are reset, each to a value other than the one sent, so
             // the check cannot pass on what the edit left behind.
             r.m_userReg.m_aalRegister[CUserReg::kRowScale][16] = 1;
             r.m_userReg.m_aalRegister[CUserReg::kRowSourceAddress][16] = 1;
             r.m_userReg.m_aalRegister[CUserReg::kRowSourceDataType][4] = 3;
         },
         [](CVyrSettingsRecords& r)
         {
             EXPECT_EQ(r.m_userReg.m_aalRegister[CUserReg::kRowScale][16], 1000);
             EXPECT_EQ(r.m_userReg.m_aalRegister[CUserReg::kRowSourceAddress][16], 9999);
             EXPECT_EQ(r.m_userReg.m_aalRegister[CUserReg::kRowSourceDataType][4], 0);
             // No case edits the register numbers. They must still run from 1, with n + 1 at index
             // n, after the upload.
             for (int n = 0; n < CUserReg::kRegisters; ++n)
                 EXPECT_EQ(r.m_userReg.m_aalRegister[CUserReg::kRowRegisterNumber][n], n + 1) << n;
         }},
    };
    for (const CCase& c : cases)
    {
        SCOPED_TRACE(c.m_nTab);
        // The sheet's Download and Upload work on the active page here, so it is selected before
        // either click.
        Window().SetActivePage(c.m_nTab);
        c.m_fnEdit(Records(), *Window().Page(c.m_nTab));
        // New for each case, so the exact match after the download sees this page's message alone.
        // After the upload there are two texts, and the last one is checked.
        CScriptedMessageBoxes boxes;
        Click(Window(), IDC_VYR_SHEET_DOWNLOAD);
        EXPECT_THAT(boxes.Texts(), ElementsAre("Download to the relay was successful."));
        c.m_fnClear(Records());
        Click(Window(), IDC_VYR_SHEET_UPLOAD);
        EXPECT_EQ(boxes.Texts().back(), "Upload from the relay was successful.");
        c.m_fnCheck(Records());
        EXPECT_EQ(m_pSheet->Model().GetPageState(c.m_nTab), kStateFromRelay);
    }
    // What the pages show after their upload.
    Window().SetActivePage(kTabUlioConfig);
    // The ULO Names case ran after the configuration case and replaced its word 0x0101 with
    // 0x0004. Only bit 2 is set now, so 2116 for bit 0 reads CONNECTION and 2118 for bit 2 reads
    // NO CONNECTION.
    EXPECT_EQ(Window().Page(kTabUlioConfig)->GetDlgItemText(2116), "CONNECTION");
    EXPECT_EQ(Window().Page(kTabUlioConfig)->GetDlgItemText(2118), "NO CONNECTION");
    // The name was typed on the ULO Names page. It appears here because both pages read the same
    // record.
    EXPECT_EQ(Window().Page(kTabUlioConfig)->GetDlgItemText(2115), "  ULO9:  BUSTRIP1");
    Window().SetActivePage(kTabGlobalRegisters);
    EXPECT_EQ(Window().Page(kTabGlobalRegisters)->GetDlgItemText(IDC_VYR_GLOBALS_TO_TRANSMIT), "  32  ");
}

TEST_F(VyrRegisterPagesPtyTest, AWrongPasswordFailsTheUlioConfigurationAndNamesBothParts)
{
    // Only the program's remembered password changes. The simulator still expects the one from
    // SetUp and refuses the send.
    m_mode.State().m_passwordMemory.Store("WXYZ", true);
    Window().SetActivePage(kTabUlioConfig);
    CScriptedMessageBoxes boxes;
    Click(Window(), IDC_VYR_SHEET_DOWNLOAD);
    // One box covers the whole page. It lists the connections and the ULI names together, so a
    // failure of the first part must not hide the second.
    EXPECT_THAT(boxes.Texts(), ElementsAre("Failed to Download the ULI/ULO Configuration Settings!\n"
                                           "The ULI/ULO connections were not sent.\nThe ULI names were not sent."));
    EXPECT_EQ(m_pSheet->Model().GetPageState(kTabUlioConfig), kStateDefault);
}
} // namespace
