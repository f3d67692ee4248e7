/*
 * Takes settings through a full round trip between the sheet and a simulated relay. The test ticks
 * the groups, uploads, makes a different edit on each group page, downloads with the password,
 * clears the edited values and uploads again to see what the relay kept. The document holds the
 * groups that pages and transfers work on, while the simulator's data blocks count the writes.
 * Message boxes and dialogs are scripted, so the order of queued answers and clicks is part of
 * each step.
 */
#include "quorel/connect/PasswordDlg.h"
#include "quorel/connect/model/ConnectIds.h"
#include "quorel/controls/SettingValueDlg.h"
#include "quorel/controls/model/ControlsIds.h"
#include "quorel/elements/ElementDialogs.h"
#include "quorel/elements/SyncCheckDlg.h"
#include "quorel/elements/VoltageDlg.h"
#include "quorel/elements/model/SyncVoltageIds.h"
#include "quorel/frame/QuorelView.h"
#include "quorel/link/LinkSlots.h"
#include "quorel/link/PortDevice.h"
#include "quorel/link/ProtocolBinding.h"
#include "quorel/link/SerialLine.h"
#include "quorel/settings/GroupPage.h"
#include "quorel/settings/InitSettingsPage.h"
#include "quorel/settings/SettingsSheet.h"
#include "quorel/settings/SettingsSheetOperations.h"
#include "quorel/settings/SettingsSheetWnd.h"
#include "quorel/settings/SheetTransferSite.h"
#include "quorel/settings/model/SettingsIds.h"
#include "quorel/shell/QuorelDoc.h"
#include "resources/quorel/QuorelResources.h"

#include "platform/ui/ControlStyles.h"

#include "tests/support/FakeTimeService.h"
#include "tests/support/PtyFixture.h"
#include "tests/support/SimulatedRelayOnCom1.h"
#include "tests/support/ui/DialogDriver.h"
#include "tests/support/ui/RecordingWaitCursor.h"
#include "tests/support/ui/ScriptedMessageBoxes.h"
#include "tests/support/ui/ScriptedModalRunner.h"
#include "tests/support/ui/TempProfileFolder.h"
#include "tools/relaysim/SettingsDataSets.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace
{
using namespace DialogDriver;
using testing::ElementsAre;
using V = CSettings::EValue;

// A synchronism-check relay (type 5, catalog option 'C') at firmware 5.41 on line at unit address 1 on the simulated
// relay; its settings sheet open with Upload and Download and the element dialogs connected as the program does.
class GroupPagesTransferTest : public testing::Test
{
protected:
    GroupPagesTransferTest() : m_view(m_doc) {}

    void SetUp() override
    {
        QuorelResources();
        UsePrivateLockFolder();
        m_sim = std::make_unique<CRelaySim>(ELinkFamily::Kzr);
        // The installed data sets are kept so that the test can later count the writes to each
        // block.
        m_blocks = CSettingsDataSets::Install(*m_sim);
        m_sim->SetPassword("1234");
        // A fatal failure here makes GoogleTest skip the test body, while TearDown still runs.
        ASSERT_TRUE(m_link.Connect(*m_sim));

        // The reset comes first, so that the port, relay type, catalog string and firmware set
        // below are not lost to it.
        m_doc.ResetToDefaults();
        m_doc.m_commPort.Initialize();
        m_doc.m_commPort.m_strPortName = "COM1";
        m_doc.m_commPort.m_strBaud = "19200";
        m_doc.m_commPort.m_nUnitAddress = 1;
        m_doc.m_model.m_bOnLine = 1;
        m_doc.m_model.m_nRelayType = 5;
        m_doc.m_model.m_strCatalog = "830C0412-61110";
        m_doc.SetFirmware(5.41f);
        // The groups carry the relay facts the transfers lay their blocks out by, as going on line gives them.
        for (CSettings& group : m_doc.m_aGroups)
        {
            group.SetFlags(m_doc);
            group.SetIndex(m_doc);
        }
        // Clears the modified flag, so that the preparation above does not count as a user's edit.
        m_doc.SetModifiedFlag(false);
        // The handlers are registered through a free function and not held by this fixture, so
        // TearDown takes them out again for the tests that follow.
        SetSheetOperation(kSheetUpload, UploadSheetFromRelay);
        SetSheetOperation(kSheetDownload, DownloadSheetToRelay);
        ConnectElementDialogs();
        m_view.SetSheetFactory(MakeSettingsSheet);
        m_view.resize(1000, 700);
        m_view.show();
        m_view.OpenSettingsSheet();
    }
    void TearDown() override
    {
        // The sheet goes first, while its handlers and the link still exist. The link is then cut
        // before the simulator it points to is destroyed with the fixture.
        m_view.CloseSettingsSheet();
        SetSheetOperation(kSheetUpload, nullptr);
        SetSheetOperation(kSheetDownload, nullptr);
        m_link.Disconnect(m_sim.get());
    }

    CSettingsSheet& Sheet() { return static_cast<CSettingsSheetWnd*>(m_view.GetSettingsSheet())->GetSheet(); }
    CGroupPage& Page(ESettingsPage nPage)
    {
        Sheet().SetActivePage(Sheet().TabOf(nPage));
        return dynamic_cast<CGroupPage&>(*Sheet().FindPage(nPage));
    }
    void TickGroups()
    {
        // The group boxes are on the first tab. It stays active afterwards, and the upload is
        // started from there; before the download the test returns to it.
        Sheet().SetActivePage(0);
        for (int nBox : {1097, 1086, 1087})
            Click(Sheet().GetInitPage(), nBox);
    }
    // The message boxes shown since the first nFrom.
    std::vector<std::string> Shown(size_t nFrom = 0) const
    {
        // Passing the number of boxes already checked leaves those out: after the second transfer
        // Shown(1) holds only the download's message. A start beyond the last box gives an empty
        // list.
        std::vector<std::string> texts;
        for (size_t n = nFrom; n < m_boxes.Shown().size(); ++n)
            texts.push_back(m_boxes.Shown()[n].m_strText);
        return texts;
    }
    // The next element dialog: a choice made in its value editor, then OK.
    template <class TDialog> void AnswerChoice(int nLabel, const std::string& choice)
    {
        // The callback runs when a page button is clicked, after this function has returned, so
        // the label number and the choice are captured by value.
        AnswerModal<TDialog>(m_runner, IDCANCEL,
                             [this, nLabel, choice](TDialog& dlg)
                             {
                                 // The editor's answer is queued while the element dialog is
                                 // already running and before the label command below, which opens
                                 // the editor inside that call.
                                 AnswerModal<CSettingValueDlg>(m_runner, IDCANCEL,
                                                               [choice](CSettingValueDlg& editor)
                                                               {
                                                                   Choose(editor, IDC_VALUE_LIST, choice);
                                                                   Click(editor, IDOK);
                                                               });
                                 dlg.SendCommand(nLabel, STN_CLICKED);
                                 Click(dlg, IDOK);
                             });
    }

    CFakeTimeService m_time;
    CTempProfileFolder m_profile;
    CScriptedModalRunner m_runner;
    CScriptedMessageBoxes m_boxes;
    CRecordingWaitCursor m_wait;
    // The document is declared before the view that refers to it, so it is built first and
    // destroyed after it.
    CQuorelDoc m_doc;
    CQuorelView m_view;
    CSimulatedRelayOnCom1 m_link;
    std::unique_ptr<CRelaySim> m_sim;
    std::shared_ptr<CSettingsDataSets> m_blocks;
};

TEST_F(GroupPagesTransferTest, EditsOnEachGroupPageGoToTheRelayAndComeBack)
{
    TickGroups();
    Click(Sheet(), IDC_SHEET_UPLOAD);
    ASSERT_THAT(Shown(), ElementsAre("Upload from the relay was successful."));

    // The three groups get different edits, so that blocks swapped during a transfer would show in
    // the values read back.
    AnswerChoice<CVoltageDlg>(IDC_27_SELECT, "Enable");
    Click(Page(kPagePrimary), 1145);
    AnswerChoice<CSyncCheckDlg>(IDC_25_SELECT, "Enable");
    Click(Page(kPageAlternate1), 2065);
    AnswerChoice<CSyncCheckDlg>(IDC_25_SELECT, "Enable");
    Click(Page(kPageAlternate2), 2072);
    // A second visit to the same page adds to the first edit, which has to survive in the group
    // between the two dialogs.
    AnswerChoice<CSyncCheckDlg>(IDC_25_DEAD_BUS_DEAD_LINE, "Enable");
    Click(Page(kPageAlternate2), 2072);
    for (int nTab : {kTabPrimary, kTabAlternate1, kTabAlternate2})
        EXPECT_EQ(m_doc.m_model.m_anTabState[static_cast<size_t>(nTab)], kDataEdited) << nTab;

    Sheet().SetActivePage(0);
    // The download asks for the password that SetUp gave the simulator, and the answer must be
    // waiting before the button is clicked. The first upload needed no such answer.
    AnswerModal<CPasswordDlg>(m_runner, IDCANCEL,
                              [](CPasswordDlg& dlg)
                              {
                                  EnterText(dlg, IDC_PASSWORD, "1234");
                                  Click(dlg, IDOK);
                              });
    Click(Sheet(), IDC_SHEET_DOWNLOAD);
    ASSERT_THAT(Shown(1), ElementsAre("Download to the relay was successful."));
    // One download writes each of the three group blocks exactly once, so a skipped or repeated
    // block would be noticed.
    for (int nGroup : {8, 9, 10})
        EXPECT_EQ(m_blocks->Writes(CSettingsDataSets::GroupBlock(nGroup)), 1) << nGroup;

    // What the relay keeps comes back into cleared groups.
    for (CSettings& group : m_doc.m_aGroups)
        group.m_alValue[V::k27Select] = group.m_alValue[V::k25Select] = 0;
    Click(Sheet(), IDC_SHEET_UPLOAD);
    ASSERT_THAT(Shown(2), ElementsAre("Upload from the relay was successful."));
    EXPECT_EQ(m_doc.m_aGroups[0].m_alValue[V::k27Select], 1);
    EXPECT_EQ(m_doc.m_aGroups[0].m_alValue[V::k25Select], 0);
    EXPECT_EQ(m_doc.m_aGroups[1].m_alValue[V::k25Select], 0x01);
    EXPECT_EQ(m_doc.m_aGroups[1].m_alValue[V::k27Select], 0);
    // This value is a set of bits: Enable on the selector gives 0x01 and the dead bus, dead line
    // choice adds 0x08, together 0x09. The first alternate group had only the first edit and holds
    // 0x01.
    EXPECT_EQ(m_doc.m_aGroups[2].m_alValue[V::k25Select], 0x09);
    // The upload replaces the edited state that the tab had before the download.
    EXPECT_EQ(m_doc.m_model.m_anTabState[kTabAlternate2], kDataFromRelay);
}
} // namespace
