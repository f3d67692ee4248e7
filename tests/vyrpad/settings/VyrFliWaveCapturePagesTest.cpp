/*
 * Drives two settings pages as a user would, by clicks and typing, and compares the text on the
 * page with the record behind it, the page state and the calls made on the scripted link. The
 * fixture connects the shared mode object to a catalog number and builds a sheet over it; a test
 * that needs another relay connects again and builds a new sheet. A dialog's answer is queued
 * before the click that opens it, because the checks after the click rely on the dialog having
 * closed. Values a page is to show are put into the records before that page is opened.
 */
#include "vyrpad/settings/SettingsManager.h"
#include "vyrpad/settings/SettingsManagerWnd.h"
#include "vyrpad/settings/VyrFunctionDlg.h"
#include "vyrpad/settings/model/VyrSettingsIds.h"

#include "vyrpad/controls/VyrSettingValueDlg.h"
#include "vyrpad/controls/model/VyrControlsIds.h"
#include "vyrpad/link/VyrProtocolProxy.h"
#include "vyrpad/plugin/VyrMode.h"
#include "vyrpad/records/UserLogicalIO.h"
#include "vyrpad/records/VyrFli.h"
#include "vyrpad/records/VyrWaveCapture.h"

#include "quorel/records/CommPortInfo.h"
#include "quorel/records/UnitInfo.h"

#include "platform/ui/TabRows.h"
#include "platform/ui/UiCodes.h"
#include "tests/support/ui/DialogDriver.h"
#include "tests/support/ui/ScriptedMessageBoxes.h"
#include "tests/support/ui/ScriptedModalRunner.h"
#include "tests/vyrpad/settings/ScriptedSettingsLink.h"

#include <QDir>
#include <QLineEdit>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>

// The FLI Index && User Names and Waveform Capture pages of the VYR settings sheet, in a stand-in for the program's
// view over the plug-in's mode object and a scripted relay.

namespace
{
using namespace vyr;
using namespace DialogDriver;
using testing::ElementsAre;

constexpr const char* kFliThreeWindingCatalog = "831T0402-61110"; // three windings, oscillography
constexpr const char* kFliTwoWindingCatalog = "831V0402-61110";   // two windings with voltage inputs
// Element and name controls are numbered in row order, so adding n reaches row n + 1: + 5 is FLI6
// and + 31 is FLI32. The same n indexes the arrays of the record.
constexpr int kFliElement1 = IDC_VYR_FLI_ELEMENT_FIRST, kFliName1 = IDC_VYR_FLI_NAME_FIRST;

class VyrFliWaveCapturePagesTest : public testing::Test
{
protected:
    VyrFliWaveCapturePagesTest() : m_mode(*GetVyrMode())
    {
        m_view.resize(1000, 700);
        m_view.show();
        Connect(kFliThreeWindingCatalog);
        NewSheet();
    }
    // The mode object outlives the fixture, so it is put back offline and its stored password
    // dropped; otherwise the next test would start with both. The sheet goes first because it was
    // built on the mode's state and proxy.
    ~VyrFliWaveCapturePagesTest() override
    {
        m_pSheet.reset();
        m_mode.SetConnection(CVyrProtocolProxy::kModeOffline, nullptr, nullptr);
        m_mode.State().m_passwordMemory.Forget();
    }

    // Changes the mode object and leaves the sheet as it is, so a test that switches relays has to
    // follow this with NewSheet.
    void Connect(const char* szCatalog)
    {
        CCommPortInfo port;
        port.m_strPortName = "/dev/null";
        CUnitInfo unit;
        std::strncpy(unit.m_szCatalog, szCatalog, sizeof unit.m_szCatalog - 1);
        unit.m_fCpuVersion = 3.0f;
        m_mode.SetConnection(CVyrProtocolProxy::kModeDirect, &port, &unit);
        m_mode.GetRelayType(); // as the program asks once the relay is identified
    }
    void NewSheet()
    {
        // The assignment destroys the previous manager. Records and pages fetched before it belong
        // to the old sheet and have to be fetched again through Records and Open.
        m_pSheet = std::make_unique<CSettingsManager>(m_mode.State(), m_mode.GetProxy(), &m_view, &m_link);
    }
    CDialog& Open(int nTab)
    {
        // Show precedes Window, which dereferences the pointer the sheet returns without a check.
        m_pSheet->Show();
        Window().SetActivePage(nTab);
        return *Window().Page(nTab);
    }
    CSettingsManagerWnd& Window() { return *m_pSheet->GetWindow(); }
    int TabImage(int nTab) { return Window().GetTabControl()->GetItemImage(nTab); }
    int State(int nTab) { return m_pSheet->Model().GetPageState(nTab); }
    CVyrSettingsRecords& Records() { return m_pSheet->Model().Records(); }
    static void ClickText(CDialog& dlg, int nID) { QTest::mouseClick(dlg.GetDlgItem(nID), Qt::LeftButton); }
    void Grab(const char* szName)
    {
        // ASSERT returns from Grab alone, so a directory that cannot be made is reported while the
        // calling test runs on. No test compares the picture.
        ASSERT_TRUE(QDir().mkpath(QUOREL_TEST_ARTIFACTS));
        m_view.grab().save(QString(QUOREL_TEST_ARTIFACTS) + "/" + szName);
    }
    // The chooser answered with the entry whose text starts with entry ("50P-3:"), after checking what it shows.
    void AnswerChooser(const std::string& entry, const std::string& shownBefore, int nResult = IDOK)
    {
        // The script runs when a click opens the chooser, after this helper has returned, so it
        // captures its strings by value.
        AnswerModal<CVyrInputFunctionDlg>(
            m_runner, IDCANCEL,
            [entry, shownBefore, nResult](CVyrInputFunctionDlg& dlg)
            {
                EXPECT_EQ(dlg.GetWindowText(), "FLI Index & User Names");
                // The comparison covers as many characters as shownBefore has. With none to
                // compare it passes for whatever entry is selected.
                EXPECT_EQ(Current(dlg, IDC_VYR_INPUT_FUNCTION_LIST).substr(0, shownBefore.size()), shownBefore);
                Choose(dlg, IDC_VYR_INPUT_FUNCTION_LIST, entry);
                Click(dlg, nResult);
            });
    }
    // The value dialog answered with a choice.
    void AnswerChoice(const char* szLabel, const std::string& choice)
    {
        // The label is captured as a pointer and read when the dialog opens, so the caller's text
        // must still exist then. The tests pass literals, which do.
        AnswerModal<CVyrSettingValueDlg>(m_runner, IDCANCEL,
                                         [szLabel, choice](CVyrSettingValueDlg& dlg)
                                         {
                                             EXPECT_EQ(dlg.GetWindowText(), "Trigger Settings");
                                             EXPECT_EQ(dlg.GetDlgItemText(IDC_VALUE_LABEL), szLabel);
                                             Choose(dlg, IDC_VALUE_CHOICE, choice);
                                             Click(dlg, IDOK);
                                         });
    }

    CVyrMode& m_mode;
    QWidget m_view;
    CScriptedSettingsLink m_link;
    CScriptedModalRunner m_runner;
    CScriptedMessageBoxes m_boxes;
    // Declared last and so destroyed first: the sheet was given the addresses of the view and the
    // link, which must outlive it.
    std::unique_ptr<CSettingsManager> m_pSheet;
};

TEST_F(VyrFliWaveCapturePagesTest, FliElementsFollowTheChooserAndTheWindingCount)
{
    CDialog& page = Open(kTabFli);
    EXPECT_EQ(Window().GetTabControl()->GetItemText(kTabFli), "FLI Index && User Names");
    EXPECT_EQ(page.GetDlgItemText(3642), "FLI1");
    // The label ids have gaps: 3642 to 3675 spans 34 ids for 32 rows, so a label's id cannot be
    // computed from its row as the element and name ids can.
    EXPECT_EQ(page.GetDlgItemText(3675), "FLI32");
    EXPECT_EQ(page.GetDlgItemText(kFliElement1 + 5), "51N-2") << "three windings";
    EXPECT_EQ(page.GetDlgItemText(kFliName1 + 5), "51N-2") << "the default name without its blanks";
    EXPECT_EQ(page.GetDlgItemText(kFliElement1 + 24), "ULI1");
    Grab("vyr-fli-page.png");

    // The second argument also checks that the chooser opens on the row's present element, which
    // is 87T before this edit.
    AnswerChooser("50P-3:", "87T:");
    ClickText(page, kFliElement1);
    EXPECT_EQ(page.GetDlgItemText(kFliElement1), "50P-3");
    // The record holds the element's number in the program's table, not its text: 50P-3 is 37 with
    // three windings.
    EXPECT_EQ(Records().m_fli.m_anIndex[0], 37);
    EXPECT_EQ(State(kTabFli), kStateModified);
    // The model's state and the icon on the tab are read separately, so an edit that reaches the
    // model without redrawing the tab fails here.
    EXPECT_EQ(TabImage(kTabFli), kImageModified);

    AnswerChooser("----:", "");
    ClickText(page, kFliElement1 + 31);
    EXPECT_EQ(page.GetDlgItemText(kFliElement1 + 31), "----");
    // 255 is the number kept for a row without an element.
    EXPECT_EQ(Records().m_fli.m_anIndex[31], 255);

    // Cancel changes nothing.
    AnswerChooser("87H:", "50P-3", IDCANCEL);
    // The script selects 87H before it cancels, so the unchanged 37 shows that a selection alone
    // does not reach the record.
    ClickText(page, kFliElement1);
    EXPECT_EQ(Records().m_fli.m_anIndex[0], 37);

    // The same index on a two-winding relay: another element, and one the table lacks shows "?".
    Records().m_fli.m_anIndex[2] = 44;
    Connect(kFliTwoWindingCatalog);
    NewSheet();
    // Set after NewSheet, because Records goes through the current sheet, and before Open, so that
    // the page shows it. 37 was 50P-3 with three windings, while the two-winding table has no such
    // entry.
    Records().m_fli.m_anIndex[0] = 37;
    CDialog& twoWindings = Open(kTabFli);
    EXPECT_EQ(twoWindings.GetDlgItemText(kFliElement1 + 5), "51G-2");
    EXPECT_EQ(twoWindings.GetDlgItemText(kFliElement1), "?");
}

TEST_F(VyrFliWaveCapturePagesTest, FliNamesAreTypedUpToEightCharactersAndShownUpToTwenty)
{
    // Written straight into the record, past the limit on typing. The text is exactly twenty
    // characters, so the array needs room for 21 with the terminator.
    std::strcpy(Records().m_fli.m_aszUserName[1], "TWENTY CHARACTERS 20");
    CDialog& page = Open(kTabFli);
    EXPECT_EQ(page.GetDlgItemText(kFliName1 + 1), "TWENTY CHARACTERS 20") << "a stored name shows in full";
    EXPECT_EQ(State(kTabFli), kStateDefault) << "showing the names is not an edit";

    auto* edit = qobject_cast<QLineEdit*>(page.GetDlgItem(kFliName1 + 2));
    // qobject_cast gives null for a control of another type, and the fatal assertion ends the test
    // before the pointer is used.
    ASSERT_NE(edit, nullptr);
    edit->setFocus();
    // With everything selected, the first key replaces the default name instead of adding to it.
    edit->selectAll();
    // Ten keys are sent one by one. The first eight are taken and the 5 and 2 are dropped, which
    // leaves the hyphen as the last character.
    QTest::keyClicks(edit, "BREAKER-52");
    EXPECT_EQ(page.GetDlgItemText(kFliName1 + 2), "BREAKER-");
    EXPECT_STREQ(Records().m_fli.m_aszUserName[2], "BREAKER-");
    EXPECT_EQ(State(kTabFli), kStateModified);
}

TEST_F(VyrFliWaveCapturePagesTest, FliDownloadAndUploadCarryTheUliNames)
{
    // With all rows emptied, the ULI2 chosen below is the one element on the page, so a ULI name
    // can come from no other row.
    std::fill(std::begin(Records().m_fli.m_anIndex), std::end(Records().m_fli.m_anIndex), 255);
    CDialog& page = Open(kTabFli);
    AnswerChooser("ULI2:", "----");
    ClickText(page, kFliElement1 + 2);
    EnterText(page, kFliName1 + 2, "FEEDER");
    ASSERT_EQ(Records().m_fli.m_anIndex[2], 25);

    // This remembered password is the ABCD that appears in the recorded calls.
    m_mode.State().m_passwordMemory.Store("ABCD", true);
    Click(Window(), IDC_VYR_SHEET_DOWNLOAD);
    EXPECT_THAT(m_link.m_calls,
                ElementsAre("SendVyrFliIndices ABCD", "SendVyrFliUsrNames ABCD", "SendUlInputNames ABCD"));
    // ULI2 is the second input and so has index 1 here. The name typed in the third FLI row lands
    // under the ULI's own number, not under the row's.
    EXPECT_STREQ(Records().m_userLogicalIO.m_aszUliName[1], "FEEDER");
    EXPECT_EQ(State(kTabFli), kStateFromRelay);

    m_link.m_calls.clear();
    // The link hands over each record as an untyped pointer, so the name has to be checked before
    // the cast: the index read and the ULI name read pass different record types.
    m_link.m_fnOnRead = [](const std::string& name, void* pRecord)
    {
        if (name == "GetVyrFliIndices")
            static_cast<CVyrFli*>(pRecord)->m_anIndex[0] = 41;
        if (name == "GetUlInputNames")
            std::strcpy(static_cast<CUserLogicalIO*>(pRecord)->m_aszUliName[1], "RELAYULI");
    };
    Click(Window(), IDC_VYR_SHEET_UPLOAD);
    EXPECT_THAT(m_link.m_calls, ElementsAre("GetVyrFliIndices", "GetVyrFliUsrNames", "GetUlInputNames"));
    EXPECT_EQ(page.GetDlgItemText(kFliElement1), "50P-3") << "relay number 41 is the program's 37";
    // The relay's name for ULI2 replaces the FEEDER typed earlier, because the third row still
    // holds index 25 and takes its name from the ULI record.
    EXPECT_EQ(page.GetDlgItemText(kFliName1 + 2), "RELAYULI");

    // A failed index send: the page shows the same elements as before.
    m_link.m_failing = {"SendVyrFliIndices"};
    Click(Window(), IDC_VYR_SHEET_DOWNLOAD);
    EXPECT_EQ(m_boxes.Texts().back(), "Failed to Download the FLI Index and User Names Settings!");
    // Leaving the tab and coming back checks the elements after the page has been activated again,
    // not just the texts left over from before the failure.
    Window().SetActivePage(kTabUlioConfig);
    Window().SetActivePage(kTabFli);
    EXPECT_EQ(page.GetDlgItemText(kFliElement1), "50P-3");
    // The indexes are sent in the relay's numbering, so a failed send must still leave the
    // program's 37 in the record. A 41 left behind would name another element.
    EXPECT_EQ(Records().m_fli.m_anIndex[0], 37);
}

TEST_F(VyrFliWaveCapturePagesTest, CaptureRecordTypeLimitsTheTriggerPosition)
{
    CDialog& page = Open(kTabWaveCapture);
    EXPECT_EQ(Window().GetTabControl()->GetItemText(kTabWaveCapture), "Waveform Capture");
    // 2842 is the text of the record type and 2843 that of the trigger position. The next test
    // also uses 2844 for single shot and 2845 for appended records.
    EXPECT_EQ(page.GetDlgItemText(2842), "0 (8/8)");

    // Trigger position 100 with record type 2, then record type 0.
    AnswerChoice("Record Type", "2 (2/32)");
    ClickText(page, 2842);
    AnswerModal<CVyrSettingValueDlg>(m_runner, IDCANCEL,
                                     [](CVyrSettingValueDlg& dlg)
                                     {
                                         EXPECT_EQ(dlg.GetDlgItemText(IDC_VALUE_LABEL),
                                                   "Trigger Position (Quarter-cycle)");
                                         EnterText(dlg, IDC_VALUE_EDIT, "100");
                                         Click(dlg, IDOK);
                                     });
    ClickText(page, 2843);
    EXPECT_EQ(Records().m_waveCapture.m_lTriggerPosition, 100);
    Grab("vyr-waveform-capture-page.png");
    AnswerChoice("Record Type", "0 (8/8)");
    ClickText(page, 2842);
    // Type 0 allows positions up to 31, so the stored 100 is lowered to 31 as the type changes. No
    // message comes with it: the final check of the boxes finds the one for 64 alone.
    EXPECT_EQ(Records().m_waveCapture.m_lTriggerPosition, 31);
    EXPECT_EQ(page.GetDlgItemText(2843), "31");
    EXPECT_EQ(page.GetDlgItemText(2842), "0 (8/8)");
    EXPECT_EQ(State(kTabWaveCapture), kStateModified);

    // Record type 1 takes 63 and refuses 64.
    AnswerChoice("Record Type", "1 (4/16)");
    ClickText(page, 2842);
    // 64 comes first, while the record still holds 31. The final 63 then shows that the second
    // entry was taken, and the single message that the first was not.
    for (const char* szTyped : {"64", "63"})
    {
        AnswerModal<CVyrSettingValueDlg>(m_runner, IDCANCEL,
                                         [szTyped](CVyrSettingValueDlg& dlg)
                                         {
                                             EnterText(dlg, IDC_VALUE_EDIT, szTyped);
                                             Click(dlg, IDOK);
                                         });
        ClickText(page, 2843);
    }
    EXPECT_EQ(Records().m_waveCapture.m_lTriggerPosition, 63);
    EXPECT_THAT(m_boxes.Texts(), ElementsAre(testing::HasSubstr("range"))) << "64 was refused";
}

TEST_F(VyrFliWaveCapturePagesTest, CaptureSingleShotStaysOnWithRecordTypeThree)
{
    CDialog& page = Open(kTabWaveCapture);
    AnswerChoice("Appended Record Mode", "ON");
    ClickText(page, 2845);
    AnswerChoice("Record Type", "3 (1/64)");
    ClickText(page, 2842);
    // Single shot was not touched: choosing record type 3 turned it on.
    EXPECT_EQ(page.GetDlgItemText(2844), "ON");
    EXPECT_TRUE(m_boxes.Texts().empty()) << "single shot turns on without a message";

    AnswerChoice("Single Shot Mode", "OFF");
    // The dialog accepts OFF, and the page then refuses it and keeps ON because the record type is
    // still 3.
    ClickText(page, 2844);
    EXPECT_THAT(m_boxes.Texts(), ElementsAre("Single Shot Mode must be ON when Record Type = 3."));
    EXPECT_EQ(page.GetDlgItemText(2844), "ON");

    AnswerChoice("Record Type", "0 (8/8)");
    ClickText(page, 2842);
    // Going back to type 0 clears the type from the mode word but leaves the single shot that type
    // 3 turned on. Appended records, set at the start, survive both changes.
    EXPECT_EQ(Records().m_waveCapture.m_nModeWord, CVyrWaveCapture::kSingleShot | CVyrWaveCapture::kAppendedRecords);
    EXPECT_EQ(page.GetDlgItemText(2845), "ON");
}

TEST_F(VyrFliWaveCapturePagesTest, CaptureTriggerBoxesOfTheWindingCount)
{
    CDialog& page = Open(kTabWaveCapture);
    EXPECT_TRUE(Visible(page, 2870));
    EXPECT_TRUE(Visible(page, 2871));
    EXPECT_FALSE(Visible(page, 2861));
    EXPECT_FALSE(Visible(page, 2863));
    EXPECT_EQ(page.GetDlgItemText(2870), "51N-2");
    Click(page, 2870);
    Click(page, 2871);
    Click(page, 2869);
    // Three clicks give three bits in two words: 0x14 is 0x10 and 0x04 in word 1, and the third
    // bit is 0x04 in word 2.
    EXPECT_EQ(Records().m_waveCapture.m_anTriggerSource[1], 0x14);
    EXPECT_EQ(Records().m_waveCapture.m_anTriggerSource[2], 0x04);
    EXPECT_EQ(State(kTabWaveCapture), kStateModified);

    Connect(kFliTwoWindingCatalog);
    NewSheet();
    // Both layouts use the same bits of word 1 but show different boxes for them. With two
    // windings 0x14 checks 2861 and 2863, and clearing 2863 takes away 0x10 and leaves 0x04.
    Records().m_waveCapture.m_anTriggerSource[1] = 0x14;
    CDialog& twoWindings = Open(kTabWaveCapture);
    EXPECT_TRUE(Visible(twoWindings, 2861));
    EXPECT_FALSE(Visible(twoWindings, 2870));
    EXPECT_EQ(twoWindings.IsDlgButtonChecked(2861), 1);
    EXPECT_EQ(twoWindings.IsDlgButtonChecked(2863), 1);
    Click(twoWindings, 2863);
    EXPECT_EQ(Records().m_waveCapture.m_anTriggerSource[1], 0x04);
    Grab("vyr-waveform-capture-page-two-windings.png");
}

TEST_F(VyrFliWaveCapturePagesTest, CaptureUploadRefreshesOnlyWithTheFlag)
{
    CDialog& page = Open(kTabWaveCapture);
    m_link.m_fnOnRead = [](const std::string&, void* pRecord)
    {
        // The cast is made without looking at the name, so it holds as long as this page's upload
        // reads nothing but the capture record.
        auto* capture = static_cast<CVyrWaveCapture*>(pRecord);
        capture->m_nModeWord = 1;
        capture->m_lTriggerPosition = 40;
    };
    // Called on the page itself, past the sheet's Upload button, to choose the flag. With false
    // the record takes the relay's values and the texts stay old.
    ASSERT_EQ(Window().Page(kTabWaveCapture)->UploadFromRelay(false), 1);
    EXPECT_EQ(Records().m_waveCapture.m_lTriggerPosition, 40);
    EXPECT_EQ(page.GetDlgItemText(2842), "0 (8/8)") << "the batch's upload leaves the controls";
    ASSERT_EQ(Window().Page(kTabWaveCapture)->UploadFromRelay(true), 1);
    EXPECT_EQ(page.GetDlgItemText(2842), "1 (4/16)");
    // A refresh from the record pads the number to four places and adds two blanks, whereas the
    // lowered 31 in the record type test shows without any.
    EXPECT_EQ(page.GetDlgItemText(2843), "  40  ");
}
} // namespace
