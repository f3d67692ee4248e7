/*
 * Drives the sheet's fields, value editors, port dialogs and file buttons, and checks the records,
 * the shown texts and the tab images. The fixture connects the shared mode object under a catalog
 * number and builds the sheet over it with a scripted link in place of a relay. Clicks open modal
 * dialogs, message boxes and file choosers, which take their answers from scripted queues, so an
 * answer has to be queued before the click that needs it. A test for another model calls Connect,
 * then NewSheet, then Open, in this order.
 */
#include "vyrpad/settings/PrimaryInitial.h"
#include "vyrpad/settings/SettingsFileOperations.h"
#include "vyrpad/settings/SettingsManager.h"
#include "vyrpad/settings/SettingsManagerWnd.h"
#include "vyrpad/settings/model/VyrSettingsIds.h"

#include "vyrpad/connect/VyrEnterStringDlg.h"
#include "vyrpad/connect/model/VyrConnectIds.h"
#include "vyrpad/controls/VyrSettingValueDlg.h"
#include "vyrpad/controls/model/VyrControlsIds.h"
#include "vyrpad/link/VyrProtocolProxy.h"
#include "vyrpad/plugin/VyrMode.h"
#include "vyrpad/records/VyrConfig.h"
#include "vyrpad/settings/VyrBaudFrameDlg.h"
#include "vyrpad/shell/VYRDocument.h"

#include "quorel/records/CommPortInfo.h"
#include "quorel/records/Communication.h"
#include "quorel/records/UnitInfo.h"

#include "platform/CompoundFile.h"
#include "platform/RegularFile.h"
#include "platform/ui/IncompatibleFileDlg.h"
#include "platform/ui/TabRows.h"
#include "platform/ui/UiCodes.h"
#include "tests/support/ui/DialogDriver.h"
#include "tests/support/ui/ScriptedFileChooser.h"
#include "tests/support/ui/ScriptedMessageBoxes.h"
#include "tests/support/ui/ScriptedModalRunner.h"
#include "tests/vyrpad/settings/ScriptedSettingsLink.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <vector>

// The Configuration and Communications pages of the VYR settings sheet and the sheet's settings files, in a
// stand-in for the program's view over the plug-in's mode object and a scripted relay.

namespace
{
using namespace vyr;
using namespace DialogDriver;
using testing::ElementsAre;

// Control IDs of the check boxes on the first page that choose which pages a file save or read
// covers.
constexpr int kConfigBox = 1098;
constexpr int kCommunicationsBox = 1091;

class VyrConfigCommunicationPageTest : public testing::Test
{
protected:
    // The first sheet already exists when this body runs, because its member initializer comes
    // earlier. It is therefore built before this Connect, but its window is not shown until a test
    // asks for it.
    VyrConfigCommunicationPageTest() : m_mode(*GetVyrMode())
    {
        m_view.resize(1000, 700);
        m_view.show();
        Connect("831Q0407-61110"); // three windings with voltage inputs
        m_strPath = m_folder.filePath("transformer.vyr").toStdString();
    }
    ~VyrConfigCommunicationPageTest() override
    {
        // The sheet goes first, since it was built on the state and proxy that the next lines
        // reset. The mode object is shared, so the connection and password must not stay behind
        // for the next test.
        m_pSheet.reset();
        m_mode.SetConnection(CVyrProtocolProxy::kModeOffline, nullptr, nullptr);
        m_mode.State().m_passwordMemory.Forget();
    }

    // Changes the mode's connection only; a sheet for the new catalog number needs NewSheet
    // afterwards.
    void Connect(const char* szCatalog)
    {
        CCommPortInfo port;
        // No device has to stand behind the port, because the sheet is handed the scripted link.
        port.m_strPortName = "/dev/null";
        CUnitInfo unit;
        std::strncpy(unit.m_szCatalog, szCatalog, sizeof unit.m_szCatalog - 1);
        unit.m_fCpuVersion = 3.0f;
        m_mode.SetConnection(CVyrProtocolProxy::kModeDirect, &port, &unit);
    }
    // Replaces the sheet and with it the records that Records returns. A page reference from an
    // earlier Open must not be used after this.
    void NewSheet()
    {
        m_pSheet = std::make_unique<CSettingsManager>(m_mode.State(), m_mode.GetProxy(), &m_view, &m_link);
    }
    // Shows the sheet before switching pages. The returned reference holds until the sheet is
    // replaced.
    CDialog& Open(int nTab)
    {
        m_pSheet->Show();
        Window().SetActivePage(nTab);
        return *Window().Page(nTab);
    }
    CSettingsManagerWnd& Window() { return *m_pSheet->GetWindow(); }
    // The image on a tab tells the state of its page, such as modified, read from a file or blank.
    int TabImage(int nTab) { return Window().GetTabControl()->GetItemImage(nTab); }
    CVyrSettingsRecords& Records() { return m_pSheet->Model().Records(); }
    // Sends a real mouse click to the widget. The value fields are pressed this way, while buttons
    // go through the driver's Click.
    void ClickValue(CDialog& page, int nID) { QTest::mouseClick(page.GetDlgItem(nID), Qt::LeftButton); }
    void Grab(const char* szName)
    {
        // A failed ASSERT leaves only this function; the calling test goes on.
        ASSERT_TRUE(QDir().mkpath(QUOREL_TEST_ARTIFACTS));
        m_view.grab().save(QString(QUOREL_TEST_ARTIFACTS) + "/" + szName);
    }
    // Save File from the first page with these boxes ticked, into m_strPath.
    void SaveTicked(std::initializer_list<int> boxes)
    {
        Open(kTabSelection);
        for (int nBox : boxes)
            Click(Window().FirstPage(), nBox);
        // Queued before the click on Save, which asks for the file name at once.
        m_chooser.Answer(m_strPath);
        Click(Window(), IDC_VYR_SHEET_SAVE);
        // Clicking the boxes a second time unticks them, so that a later read or save starts from
        // the same state.
        for (int nBox : boxes)
            Click(Window().FirstPage(), nBox);
    }

    // The texts of the message boxes shown since the last call.
    std::vector<std::string> NewBoxes()
    {
        // m_nBoxesSeen is the number of texts already handed out. With two seen and three
        // recorded, only the third is returned, and the count then moves to three.
        const std::vector<std::string> texts = m_boxes.Texts();
        std::vector<std::string> fresh(texts.begin() + static_cast<std::ptrdiff_t>(m_nBoxesSeen), texts.end());
        m_nBoxesSeen = texts.size();
        return fresh;
    }

    CVyrMode& m_mode;
    QWidget m_view;
    size_t m_nBoxesSeen = 0;
    CScriptedSettingsLink m_link;
    CScriptedModalRunner m_runner;
    CScriptedMessageBoxes m_boxes;
    CScriptedFileChooser m_chooser;
    QTemporaryDir m_folder;
    std::string m_strPath;
    // Declared last because its initializer uses the mode, the view and the link above. For the
    // same reason it is destroyed before them.
    std::unique_ptr<CSettingsManager> m_pSheet =
        std::make_unique<CSettingsManager>(m_mode.State(), m_mode.GetProxy(), &m_view, &m_link);
};

// Takes one catalog number after another, with a new connection and sheet for each, and compares
// the enabled state of a fixed list of fields with the case's list of disabled ones.
TEST_F(VyrConfigCommunicationPageTest, TheConfigurationPageDisablesWhatTheModelLacks)
{
    const struct
    {
        const char* m_szCatalog;
        // IDs of the fields expected to be disabled; a checked field that is not listed here has
        // to be enabled.
        std::vector<int> m_off;
    } kCases[] = {
        {"831Q0407-61110", {1378, 4137, 4129, 4136}},                         // three windings, voltage inputs
        {"831V0407-61110", {1352, 3625, 1353, 4138, 1373, 4148, 1356, 3626}}, // two windings, voltage inputs
        {"831R0407-61110",
         {1352, 3625, 1353, 4138, 1373, 4148, 1356, 3626, 1357, 4127, 1358, 4128, 1372, 4140, 1374, 4141}},
    };
    for (const auto& c : kCases)
    {
        Connect(c.m_szCatalog);
        NewSheet();
        CDialog& page = Open(kTabConfiguration);
        // An ID is compared only if it stands in this list, so a new field belongs here as well as
        // in the cases that disable it. For example, 1378 is expected off for 831Q and on for 831V
        // and 831R, while 1352 is the other way round.
        for (int nID : {1350, 1352, 1353, 1356, 1357, 1358, 1372, 1373, 1374, 1378, 3625, 4127, 4129, 4136, 4137})
            EXPECT_EQ(Enabled(page, nID), std::count(c.m_off.begin(), c.m_off.end(), nID) == 0)
                << c.m_szCatalog << " " << nID;
        // The texts and the picture are taken for one model only.
        if (c.m_szCatalog[3] == 'Q')
        {
            EXPECT_EQ(Window().GetTabControl()->GetItemText(kTabConfiguration), "Configuration");
            EXPECT_EQ(page.GetDlgItemText(1370), "VYR6100");
            EXPECT_EQ(page.GetDlgItemText(1359), "ABC  ");
            Grab("vyr-configuration-page.png");
        }
    }
}

// The setting is stored in steps of 30: the typed 100 becomes 3 steps, and the page shows these as
// 90.
TEST_F(VyrConfigCommunicationPageTest, PhaseCompensationTypedAsOneHundredStoresThreeSteps)
{
    CDialog& page = Open(kTabConfiguration);
    // The neighbouring setting is remembered before the edit, to show afterwards that it was not
    // touched.
    const int32_t lOther = Records().m_config.m_lPhaseCompWdg1Wdg3;
    // Only queues the answer; the lambda runs when the click below opens the dialog.
    AnswerModal<CVyrSettingValueDlg>(m_runner, IDCANCEL,
                                     [](CVyrSettingValueDlg& dlg)
                                     {
                                         EXPECT_EQ(dlg.GetWindowText(), "Enter");
                                         EXPECT_EQ(dlg.GetDlgItemText(IDC_VALUE_LABEL), "Phase Comp Wdg1-Wdg2");
                                         EnterText(dlg, IDC_VALUE_EDIT, "100");
                                         Click(dlg, IDOK);
                                     });
    ClickValue(page, 1355);
    // Proves that a dialog did open. Otherwise the checks inside the lambda would have been
    // skipped without a failure.
    EXPECT_TRUE(m_runner.Run().empty() == false);
    EXPECT_EQ(Records().m_config.m_lPhaseCompWdg1Wdg2, 3);
    EXPECT_EQ(page.GetDlgItemText(1355), "90  ");
    EXPECT_EQ(TabImage(kTabConfiguration), kImageModified);
    EXPECT_EQ(Records().m_config.m_lPhaseCompWdg1Wdg3, lOther) << "only the clicked setting";
}

TEST_F(VyrConfigCommunicationPageTest, TheTestPasswordChangesOnlyToFourValidCharactersTypedTwice)
{
    CDialog& page = Open(kTabConfiguration);
    // A copy, because the record itself changes in the last case.
    const std::string stored = Records().m_config.m_szTestPassword;
    // One click on the field leads through two dialogs, first the Yes or No choice and then the
    // password entry. Both answers are queued, in this order, before the click.
    auto chooseYes = [this]
    {
        AnswerModal<CVyrSettingValueDlg>(m_runner, IDCANCEL,
                                         [](CVyrSettingValueDlg& dlg)
                                         {
                                             EXPECT_EQ(dlg.GetWindowText(), "Select");
                                             Choose(dlg, IDC_VALUE_CHOICE, "Yes  ");
                                             Click(dlg, IDOK);
                                         });
    };
    // Refused are six characters, two entries that differ, and lower-case letters. The accepted
    // pair stands last, because it replaces the stored password that the refused cases are
    // compared with.
    const struct
    {
        const char* m_szFirst;
        const char* m_szSecond;
        bool m_bTaken;
    } kCases[] = {
        {"AB1234", "AB1234", false}, {"AB12", "AB21", false}, {"ab12", "ab12", false}, {"ZX90", "ZX90", true}};
    for (const auto& c : kCases)
    {
        chooseYes();
        AnswerModal<CVyrEnterStringDlg>(
            m_runner, IDCANCEL,
            [&c, &stored](CVyrEnterStringDlg& dlg)
            {
                EXPECT_EQ(dlg.GetWindowText(), "Change Password");
                EXPECT_EQ(dlg.GetDlgItemText(IDC_VYR_ENTER_LABEL3), "Old Test Password:   ");
                EXPECT_NE(dlg.GetDlgItemText(IDC_VYR_ENTER_FIRST), stored) << "the stored password is never shown";
                EnterText(dlg, IDC_VYR_ENTER_FIRST, c.m_szFirst);
                EnterText(dlg, IDC_VYR_ENTER_SECOND, c.m_szSecond);
                Click(dlg, IDOK);
            });
        ClickValue(page, 1373);
        // NewBoxes is read once in each pass, so a case sees just its own message: none when the
        // password is taken, one when it is refused.
        if (c.m_bTaken)
        {
            EXPECT_STREQ(Records().m_config.m_szTestPassword, "ZX90");
            EXPECT_EQ(page.GetDlgItemText(1373), "Yes  ");
            EXPECT_TRUE(NewBoxes().empty());
        }
        else
        {
            EXPECT_STREQ(Records().m_config.m_szTestPassword, stored.c_str()) << c.m_szFirst;
            EXPECT_EQ(page.GetDlgItemText(1373), "No  ") << c.m_szFirst;
            EXPECT_THAT(NewBoxes(), ElementsAre("Password Error !")) << c.m_szFirst;
        }
    }
}

TEST_F(VyrConfigCommunicationPageTest, ASeventeenCharacterUnitNameIsShownAndANewOneIsTaken)
{
    // Copies the seventeen characters without the literal's closing zero. It is done before Open,
    // so that the page is filled from the changed record.
    std::memcpy(Records().m_config.m_szUnitName, "TRANSFORMER-T1-AB", 17);
    CDialog& page = Open(kTabConfiguration);
    EXPECT_EQ(page.GetDlgItemText(1370), "TRANSFORMER-T1-AB");
    AnswerModal<CVyrEnterStringDlg>(m_runner, IDCANCEL,
                                    [](CVyrEnterStringDlg& dlg)
                                    {
                                        EXPECT_EQ(dlg.GetDlgItemText(IDC_VYR_ENTER_LABEL1), "Unit Name");
                                        EnterText(dlg, IDC_VYR_ENTER_FIRST, "T1 SOUTH");
                                        Click(dlg, IDOK);
                                    });
    ClickValue(page, 1370);
    // The new name is shorter than the old one, so it has to be stored with its end marked.
    // Without that the rest would show through, as in "T1 SOUTHMER-T1-AB".
    EXPECT_STREQ(Records().m_config.m_szUnitName, "T1 SOUTH");
    EXPECT_EQ(page.GetDlgItemText(1370), "T1 SOUTH");
    Window().SetActivePage(kTabCounters);
    EXPECT_EQ(Window().GetActiveIndex(), kTabCounters) << "the page can be left";
}

// Goes through accepted and refused input in one field. Refused text brings a message and leaves
// the last good address in the record.
TEST_F(VyrConfigCommunicationPageTest, TheUnitAddressIsTypedInHexadecimalAndZeroIsRefused)
{
    Connect("831Q0409-61110"); // a rear port option that leaves every row usable
    NewSheet();
    CDialog& page = Open(kTabCommunications);
    EXPECT_EQ(page.GetDlgItemText(2726), "001");
    Grab("vyr-communications-page.png");

    // Lower-case digits are accepted. The record holds 0xFA, and after leaving the page and coming
    // back the field shows three upper-case digits, "0FA".
    EnterText(page, 2726, "fa");
    EXPECT_EQ(Records().m_communication.m_nUnitAddress, 0xFA);
    EXPECT_EQ(TabImage(kTabCommunications), kImageModified);
    Window().SetActivePage(kTabSelection);
    Window().SetActivePage(kTabCommunications);
    EXPECT_EQ(page.GetDlgItemText(2726), "0FA");

    EnterText(page, 2726, "1");
    // Positions count from 1, so the G in "1G" is at position 2. The record keeps the 1 typed just
    // before.
    EnterText(page, 2726, "1G");
    EXPECT_THAT(NewBoxes(), ElementsAre("Invalid Unit Address input at position 2."));
    EXPECT_EQ(Records().m_communication.m_nUnitAddress, 1);

    EnterText(page, 2726, "");
    EXPECT_THAT(NewBoxes(), ElementsAre("Please enter the Unit Address."));

    EnterText(page, 2726, "0");
    EXPECT_THAT(NewBoxes(), ElementsAre("Zero is an Invalid Unit Address."));
    EXPECT_EQ(Records().m_communication.m_nUnitAddress, 1) << "zero is never stored";
    // The zero is still in the field, so the port button and the mode field each repeat the
    // message and do nothing else: no dialog opens and the mode bits stay 0.
    Click(page, 2723);
    ClickValue(page, 2742);
    EXPECT_THAT(NewBoxes(), ElementsAre("Zero is an Invalid Unit Address.", "Zero is an Invalid Unit Address."));
    EXPECT_TRUE(m_runner.Run().empty()) << "no dialog opened";
    EXPECT_EQ(Records().m_communication.m_dwModeParameters, 0);
}

// Follows the port settings from the dialogs into their stored codes, then switches to a catalog
// number that leaves only two of the checked rows enabled.
TEST_F(VyrConfigCommunicationPageTest, PortsModesAndTheRowsTheCatalogLeaves)
{
    Connect("831Q0409-61110"); // a rear port option that leaves every row usable
    NewSheet();
    CDialog& page = Open(kTabCommunications);
    AnswerModal<CVyrBaudFrameDlg>(m_runner, IDCANCEL,
                                  [](CVyrBaudFrameDlg& dlg)
                                  {
                                      EXPECT_EQ(dlg.GetDlgItemText(IDC_PORT_TITLE), "Rear Port RS232 (COM2)");
                                      EXPECT_EQ(dlg.GetWindowText(), "Communications Port Setup");
                                      Choose(dlg, IDC_PORT_FRAME, "Even - 7 - 1");
                                      Choose(dlg, IDC_PORT_BAUD, "9600");
                                      Click(dlg, IDOK);
                                  });
    Click(page, 2723);
    // The code holds the frame in its upper four bits and the baud rate's list position in its
    // lower four: "Even - 7 - 1" is frame 2 and 9600 is position 4, giving 0x24.
    EXPECT_EQ(Records().m_communication.m_nRearPort1Code, 0x24);
    // The rear rows share one setting: another row opens on it.
    AnswerModal<CVyrBaudFrameDlg>(m_runner, IDCANCEL,
                                  [](CVyrBaudFrameDlg& dlg)
                                  {
                                      EXPECT_EQ(Current(dlg, IDC_PORT_FRAME), "Even - 7 - 1");
                                      Click(dlg, IDOK);
                                  });
    // Accepting the dialog unchanged must leave the shared code as it was.
    Click(page, 2720);
    EXPECT_EQ(Records().m_communication.m_nRearPort1Code, 0x24);
    // The front port: "None - 8 - 2" is stored as the list position's frame code 2.
    AnswerModal<CVyrBaudFrameDlg>(m_runner, IDCANCEL,
                                  [](CVyrBaudFrameDlg& dlg)
                                  {
                                      // The front port offers just two frames, so frame code 2
                                      // means "None - 8 - 2" here but "Even - 7 - 1" on the rear
                                      // port.
                                      EXPECT_THAT(Items(dlg, IDC_PORT_FRAME),
                                                  ElementsAre("None - 8 - 1", "None - 8 - 2"));
                                      Choose(dlg, IDC_PORT_FRAME, "None - 8 - 2");
                                      Click(dlg, IDOK);
                                  });
    Click(page, 2727);
    // Only the frame was chosen; the 4 for the baud rate is what the dialog opened with.
    EXPECT_EQ(Records().m_communication.m_nFrontPortCode, 0x24);

    // This field has no dialog: one click sets bit 0x04 and the next clears it, so the mode bits
    // go from 0 to 0x04 and back to 0.
    ClickValue(page, 2742);
    EXPECT_EQ(page.GetDlgItemText(2742), "Enable");
    EXPECT_EQ(Records().m_communication.m_dwModeParameters, 0x04);
    ClickValue(page, 2742);
    EXPECT_EQ(page.GetDlgItemText(2742), "Disable  ");
    EXPECT_EQ(Records().m_communication.m_dwModeParameters, 0);

    // Rear port option '7': the front port and RS485 (AUX.) only, no network panes.
    Connect("831Q0407-61110");
    NewSheet();
    CDialog& limited = Open(kTabCommunications);
    for (int nID : {2727, 2725})
        EXPECT_TRUE(Enabled(limited, nID)) << nID;
    for (int nID : {2723, 2724, 2720, 2728, 2729, 2730, 2747, 3623, 3624, 3603})
        EXPECT_FALSE(Enabled(limited, nID)) << nID;
}

// Mended: "Enable-mmm" broke onto two lines, the field grew and every row under it moved down.
TEST_F(VyrConfigCommunicationPageTest, EveryTimeSyncChoiceShowsOnOneLineAndTheRowsStay)
{
    Connect("831Q0409-61110"); // the IRIG-B row usable
    NewSheet();
    CDialog& page = Open(kTabCommunications);
    // Lets the pending layout work finish before measuring; otherwise the reference height and
    // positions below could be out of date.
    QApplication::processEvents();
    // Maps to page coordinates, so that rows can be compared even if their widgets sit in
    // different parents.
    auto top = [&page](int nID) { return page.GetDlgItem(nID)->mapTo(&page, QPoint(0, 0)).y(); };
    // Measured once before the first choice, so every choice is held against the same starting
    // layout and a slow drift would show too.
    const int nFieldHeight = page.GetDlgItem(2729)->height();
    const int nParameterTop = top(3603), nModeTop = top(2747);
    for (const char* szChoice : {"Enable-mmm", "Enable-cc", "Disable"})
    {
        AnswerModal<CVyrSettingValueDlg>(m_runner, IDCANCEL,
                                         [szChoice](CVyrSettingValueDlg& dlg)
                                         {
                                             Choose(dlg, IDC_VALUE_CHOICE, szChoice);
                                             Click(dlg, IDOK);
                                         });
        ClickValue(page, 2729);
        QApplication::processEvents();
        // Compares only the beginning, because the shown text may carry trailing blanks, as
        // "Disable  " does elsewhere on this page.
        EXPECT_EQ(page.GetDlgItemText(2729).rfind(szChoice, 0), 0u) << szChoice;
        EXPECT_TRUE(ShowsOnOneLine(page, 2729)) << szChoice;
        EXPECT_EQ(page.GetDlgItem(2729)->height(), nFieldHeight) << szChoice;
        EXPECT_EQ(top(3603), nParameterTop) << szChoice;
        EXPECT_EQ(top(2747), nModeTop) << szChoice;
        // The longest of the three choices is the one worth a picture.
        if (std::string(szChoice) == "Enable-mmm")
            Grab("vyr-communications-time-sync.png");
    }
}

TEST_F(VyrConfigCommunicationPageTest, TheValueEditorsNameTheClickedField)
{
    Connect("831Q0409-61110"); // the IRIG-B row and the network panes usable
    NewSheet();
    CDialog& page = Open(kTabCommunications);
    // The network parameters' labels are not one run: the first stands apart from the other nine.
    const struct
    {
        // In these cases the field ID is 2729 plus the parameter number: 2731 is Parameter 2 and
        // 2739 is Parameter 10.
        int m_nID;
        const char* m_szLabel;
        const char* m_szCaption;
    } cases[] = {
        {2729, "Rear Port IRIG-B (AUX.)", "Enable Rear Port IRIG-B"},
        {2730, "Parameter 1", "Set Network Parameter"},
        {2731, "Parameter 2", "Set Network Parameter"},
        {2739, "Parameter 10", "Set Network Parameter"},
    };
    for (const auto& c : cases)
    {
        // Filled by the lambda and checked after the click. They are new in each pass, so a dialog
        // that did not open leaves them empty and the comparison fails.
        std::string label, caption;
        // The runner counts the dialogs of the whole test, so the number before the click is kept
        // to show that exactly one was added.
        const size_t nRun = m_runner.Run().size();
        AnswerModal<CVyrSettingValueDlg>(m_runner, IDCANCEL,
                                         [&](CVyrSettingValueDlg& dlg)
                                         {
                                             label = dlg.GetDlgItemText(IDC_VALUE_LABEL);
                                             caption = dlg.GetWindowText();
                                             // Cancelled, as only the label and caption matter and
                                             // no setting should change.
                                             Click(dlg, IDCANCEL);
                                         });
        ClickValue(page, c.m_nID);
        EXPECT_EQ(m_runner.Run().size(), nRun + 1) << c.m_nID;
        EXPECT_EQ(label, c.m_szLabel) << c.m_nID;
        EXPECT_EQ(caption, c.m_szCaption) << c.m_nID;
    }
}

TEST_F(VyrConfigCommunicationPageTest, AZeroAddressFromAFileIsNeverSent)
{
    // Written straight into the record, as a file could do, so the check on typed input is
    // bypassed and the download has to catch the zero itself.
    Records().m_communication.m_nUnitAddress = 0;
    Open(kTabCommunications);
    // Drops whatever calls opening the page may have made, so that the empty list below speaks for
    // the download alone.
    m_link.m_calls.clear();
    EXPECT_EQ(Window().Page(kTabCommunications)->DownloadToRelay("1234", {}, true), 0);
    EXPECT_TRUE(m_link.m_calls.empty());
    EXPECT_THAT(NewBoxes(), ElementsAre("Zero is an Invalid Unit Address."));
    // The address text in the state still follows the record, as three digits, although nothing
    // was sent.
    EXPECT_EQ(m_mode.State().m_strUnitAddress, "000");
}

TEST_F(VyrConfigCommunicationPageTest, ASaveWritesExactlyTheTickedPagesIntoANewFileOnlyItsOwnerReads)
{
    Records().m_communication.m_nUnitAddress = 0x2B;
    // Three bytes, so the closing zero is copied along with "T2".
    std::memcpy(Records().m_config.m_szUnitName, "T2", 3);
    SaveTicked({kConfigBox, kCommunicationsBox});
    CCompoundFile file;
    ASSERT_TRUE(file.Open(m_strPath, CCompoundFile::EOpenMode::Read));
    // The order of the streams does not matter, but the set must match exactly: the two ticked
    // pages and the two streams written with them. A stream from an unticked page would fail the
    // test.
    EXPECT_THAT(file.GetStreamNames(), testing::UnorderedElementsAre("Vyrpad Doc", "Vyrpad Settings Version",
                                                                     "Config Settings", "Communication Settings"));
    file.Close();
    // The keyword struct is needed because stat is also the name of the function called below.
    struct stat status
    {
    };
    ASSERT_EQ(::stat(m_strPath.c_str(), &status), 0);
    // The mask removes the file type bits; 0600 is reading and writing for the owner and nothing
    // for anyone else.
    EXPECT_EQ(status.st_mode & 0777, 0600u);

    // Read back into another sheet: both pages come back from the file.
    NewSheet();
    // The new sheet has its own tick boxes, and reading takes only ticked pages, so both are
    // ticked again.
    Open(kTabSelection);
    for (int nBox : {kConfigBox, kCommunicationsBox})
        Click(Window().FirstPage(), nBox);
    m_chooser.Answer(m_strPath);
    Click(Window(), IDC_VYR_SHEET_READ);
    EXPECT_EQ(Records().m_communication.m_nUnitAddress, 0x2B);
    EXPECT_STREQ(Records().m_config.m_szUnitName, "T2");
    // The tab image tells values read from a file apart from values edited by hand.
    EXPECT_EQ(TabImage(kTabCommunications), kImageFromFile);
}

TEST_F(VyrConfigCommunicationPageTest, AFifoOrAFolderChosenForReadingIsRefusedAndChangesNothing)
{
    const std::string fifo = m_folder.filePath("pipe.vyr").toStdString();
    // A pipe without a writer would make an ordinary blocking open for reading wait, so the
    // refusal has to come without such a wait.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string folder = m_folder.filePath("folder.vyr").toStdString();
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(folder)));
    Records().m_communication.m_nUnitAddress = 0x33;
    for (const std::string& path : {fifo, folder})
    {
        // Opening the same path directly yields the error text the sheet is expected to show, so
        // no wording is fixed here.
        CRegularFile expected;
        ASSERT_FALSE(expected.Open(path));
        Open(kTabCommunications);
        m_chooser.Answer(path);
        Click(Window(), IDC_VYR_SHEET_READ);
        EXPECT_THAT(NewBoxes(), ElementsAre(expected.ErrorText()));
        EXPECT_EQ(Records().m_communication.m_nUnitAddress, 0x33);
        EXPECT_EQ(TabImage(kTabCommunications), kImageBlank);
        // The state is shared between tests and may hold a path from an earlier one, so the test
        // asks only that it is not the refused path.
        EXPECT_TRUE(m_mode.State().m_strLastFileRead.empty() || m_mode.State().m_strLastFileRead != path);
    }
}

// Saves a file under a two-winding catalog number, then tries to read it under a three-winding
// one. The values set in between differ from those in the file, so anything taken over would show.
TEST_F(VyrConfigCommunicationPageTest, ARefusedReadLeavesTheRelayAndTheFileIdentityAsTheyWere)
{
    // A file of a two-winding relay into a three-winding one stops the read.
    Connect("831R0402-61110");
    NewSheet();
    Records().m_communication.m_nUnitAddress = 0x44;
    SaveTicked({kCommunicationsBox});
    Connect("831T0402-61110");
    NewSheet();
    // A marker that a completed read would replace with the catalog number from the file.
    m_mode.State().m_strFileCatalog = "earlier";
    // The file holds 0x44, so the 0x55 tells whether the read touched the record.
    Records().m_communication.m_nUnitAddress = 0x55;
    Open(kTabSelection);
    Click(Window().FirstPage(), kCommunicationsBox);
    // Stays empty if the dialog never opens, which makes the comparison below fail.
    std::string warning;
    AnswerModal<CIncompatibleFileDlg>(m_runner, IDOK,
                                      [&warning](CIncompatibleFileDlg& dlg)
                                      { warning = dlg.GetDlgItemText(CIncompatibleFileDlg::kIdWarning); });
    m_chooser.Answer(m_strPath);
    Click(Window(), IDC_VYR_SHEET_READ);
    EXPECT_EQ(warning, "File is \"Two Winding\" configuraton and relay is \"Three Winding\" configuration. Nothing "
                       "will be read.");
    EXPECT_EQ(Records().m_communication.m_nUnitAddress, 0x55);
    EXPECT_EQ(m_mode.State().m_strFileCatalog, "earlier");
    EXPECT_EQ(m_mode.State().m_strCatalog, "831T0402-61110");
}

TEST_F(VyrConfigCommunicationPageTest, TheClosePromptKeepsTheChangesWhenTheSaveFails)
{
    m_pSheet->Show();
    // Marks a page as modified, so that there is something to ask about when closing.
    m_pSheet->SetPageState(kTabCounters, kStateModified, true);
    // The chosen file sits in a folder that is not there: the save fails, and the question comes again.
    NewBoxes();
    // The answers are used up in order: Yes to the question, OK to the error from the failed save,
    // No when the question returns.
    m_boxes.Answer(IDYES);
    m_boxes.Answer(IDOK); // what the failed save says
    m_boxes.Answer(IDNO);
    m_chooser.Answer(m_folder.filePath("missing/t.vyr").toStdString());
    m_pSheet->PromptSaveOnClose();
    const std::vector<std::string> boxes = NewBoxes();
    // Has to stop the test here, because front and back need a list that is not empty. Three boxes
    // are the question, the error and the question again.
    ASSERT_EQ(boxes.size(), 3u) << testing::PrintToString(boxes);
    EXPECT_EQ(boxes.front(), vyr::VyrFileTexts::kSaveOnClose);
    EXPECT_EQ(boxes.back(), vyr::VyrFileTexts::kSaveOnClose) << "asked again after the failed save";
    EXPECT_EQ(m_pSheet->Model().m_bChanged, 1);

    // Declining ends the prompt after one question but does not clear the changed mark.
    m_boxes.Answer(IDNO);
    m_pSheet->PromptSaveOnClose();
    EXPECT_EQ(m_pSheet->Model().m_bChanged, 1) << "declined: still unsaved";

    m_boxes.Answer(IDYES);
    // This path lies in the existing temporary folder, so the save succeeds, and that is what
    // finally clears the changed mark.
    m_chooser.Answer(m_strPath);
    m_pSheet->PromptSaveOnClose();
    EXPECT_EQ(m_pSheet->Model().m_bChanged, 0);
}
} // namespace
