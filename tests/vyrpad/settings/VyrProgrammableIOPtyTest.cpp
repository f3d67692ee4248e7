/*
 * Clicks the settings sheet's Download and Upload buttons with the Programmable I/O page active,
 * then compares the message boxes, the program's records and the raw block the simulated relay
 * holds. SetUp prepares the simulator and frees the port, and Open connects the mode object and
 * builds the sheet. The other helpers work on what these two leave behind, so each test calls Open
 * first. The mode object is reached by reference and outlives a test, so TearDown puts its
 * connection and password memory back.
 */
#include "vyrpad/settings/BasePropertyPage.h"
#include "vyrpad/settings/SettingsManager.h"
#include "vyrpad/settings/SettingsManagerWnd.h"
#include "vyrpad/settings/model/SettingsSheetPages.h"
#include "vyrpad/settings/model/VyrSettingsIds.h"

#include "vyrpad/link/VyrProtocolProxy.h"
#include "vyrpad/plugin/VyrMode.h"

#include "quorel/records/CommPortInfo.h"
#include "quorel/records/UnitInfo.h"

#include "tests/support/PtyFixture.h"
#include "tests/support/ui/DialogDriver.h"
#include "tests/support/ui/ScriptedMessageBoxes.h"
#include "tools/relaysim/UnitDataSets.h"
#include "tools/relaysim/VyrBlockDataSets.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>

// The Programmable I/O page's Download and Upload through the mode object's protocol proxy and the real VYR
// protocol library, on a pseudo-terminal to the simulated VYR relay: the relay holds the three-winding elements
// four numbers higher than the program shows them, and a failed send leaves the program's numbers in the record.

namespace
{
using namespace vyr;
using namespace DialogDriver;
using testing::ElementsAre;

class VyrProgrammableIOPtyTest : public CPtyFixture
{
protected:
    VyrProgrammableIOPtyTest() : CPtyFixture(ELinkFamily::Vyr), m_mode(*GetVyrMode()) {}

    void SetUp() override
    {
        CPtyFixture::SetUp();
        CUnitDataSets::Install(*m_sim);
        m_blocks = CVyrBlockDataSets::Install(*m_sim);
        m_sim->SetPassword("ABCD");
        // The proxy is to open the port itself, so the handle held by the base fixture is given up
        // first. The invalid value keeps m_hPort from naming a closed handle.
        PortClose(m_hPort);
        m_hPort = kInvalidPortHandle;
        m_view.resize(1000, 700);
        m_mode.State().m_passwordMemory.Store("ABCD", true);
    }
    void TearDown() override
    {
        // The sheet was built on the mode's state and proxy, so it goes before the connection is
        // changed beneath it.
        m_pSheet.reset();
        m_mode.SetConnection(CVyrProtocolProxy::kModeOffline, nullptr, nullptr);
        m_mode.State().m_passwordMemory.Forget();
        CPtyFixture::TearDown();
    }

    // Window and Records dereference m_pSheet, which is null until this has run.
    void Open(const char* szCatalog)
    {
        CCommPortInfo port;
        port.m_strPortName = m_sim->SlavePath();
        port.m_strBaud = "19200";
        port.m_strFrame = "None, 8, 1";
        port.m_nUnitAddress = 1;
        CUnitInfo unit;
        std::strncpy(unit.m_szCatalog, szCatalog, sizeof unit.m_szCatalog - 1);
        unit.m_fCpuVersion = 3.0f;
        m_mode.SetConnection(CVyrProtocolProxy::kModeDirect, &port, &unit);
        m_pSheet = std::make_unique<CSettingsManager>(m_mode.State(), m_mode.GetProxy(), &m_view);
        m_pSheet->Show();
        m_pSheet->GetWindow()->SetActivePage(kTabProgrammableIO);
    }
    CSettingsManagerWnd& Window() { return *m_pSheet->GetWindow(); }
    CVyrSettingsRecords& Records() { return m_pSheet->Model().Records(); }
    // The element number the relay holds for an entry of the inputs map.
    int RelayNumber(int nEntry)
    {
        const auto block = m_blocks->Block({4, 1});
        // Entries are three registers apart with the number at offset 2, so entry 0 is read at
        // index 2, entry 1 at 5 and entry 2 at 8. A block too short for the entry gives -1, which
        // fails the comparison instead of reading past the end.
        const size_t at = static_cast<size_t>(3 * nEntry + 2);
        return at < block.size() ? block[at] : -1;
    }

    CVyrMode& m_mode;
    QWidget m_view;
    std::shared_ptr<CVyrBlockDataSets> m_blocks;
    std::unique_ptr<CSettingsManager> m_pSheet;
};

TEST_F(VyrProgrammableIOPtyTest, TheRelayHoldsItsOwnNumbersAndTheProgramItsOwn)
{
    Open("831T0407-61110");
    CVyrPgmInputs& inputs = Records().m_pgmInputs;
    // 40 is a number the relay holds four higher, so 44 is expected there. 255 and 34 must arrive
    // unchanged, which shows that the shift is not applied to the whole map.
    inputs.m_anFunction[0] = 40;
    inputs.m_anFunction[1] = 255;
    inputs.m_anFunction[2] = 34;
    Records().m_pgmOutputs.m_nStatusWord = 1 << 9;
    CScriptedMessageBoxes boxes;
    Click(Window(), IDC_VYR_SHEET_DOWNLOAD);
    EXPECT_THAT(boxes.Texts(), ElementsAre("Download to the relay was successful."));
    EXPECT_EQ(RelayNumber(0), 44);
    EXPECT_EQ(RelayNumber(1), 255);
    EXPECT_EQ(RelayNumber(2), 34);
    // The send must not leave the relay's 44 in the record the page edits.
    EXPECT_EQ(inputs.m_anFunction[0], 40);

    // Entry 0 and the status word are cleared so that only the upload can bring them back, the
    // relay's 44 as 40. Entry 1 keeps its 255, so its check below shows only that the upload does
    // not spoil it.
    inputs.m_anFunction[0] = 0;
    Records().m_pgmOutputs.m_nStatusWord = 0;
    Click(Window(), IDC_VYR_SHEET_UPLOAD);
    EXPECT_EQ(boxes.Texts().back(), "Upload from the relay was successful.");
    EXPECT_EQ(inputs.m_anFunction[0], 40);
    EXPECT_EQ(inputs.m_anFunction[1], 255);
    EXPECT_EQ(Records().m_pgmOutputs.m_nStatusWord, 1 << 9);
    EXPECT_EQ(m_pSheet->Model().GetPageState(kTabProgrammableIO), kStateFromRelay);
}

TEST_F(VyrProgrammableIOPtyTest, AFailedSendKeepsTheProgramNumbersAndIsNoSuccess)
{
    Open("831T0407-61110");
    CVyrPgmInputs& inputs = Records().m_pgmInputs;
    inputs.m_anFunction[5] = 42;
    m_sim->SetPassword("WXYZ"); // the relay refuses the page's password
    CScriptedMessageBoxes boxes;
    boxes.Answer(IDOK); // the page's failure
    boxes.Answer(IDNO); // no further pages
    Click(Window(), IDC_VYR_SHEET_DOWNLOAD);
    EXPECT_EQ(inputs.m_anFunction[5], 42);
    // With no box at all the loop below would pass without having checked anything.
    ASSERT_FALSE(boxes.Texts().empty());
    for (const std::string& text : boxes.Texts())
        EXPECT_EQ(text.find("successful"), std::string::npos) << text;
    EXPECT_NE(m_pSheet->Model().GetPageState(kTabProgrammableIO), kStateFromRelay);
}
} // namespace
