/*
 * Checks the configuration, communications and UCA pages of the settings sheet by clicking their
 * fields, answering the dialogs these open, and comparing the page's texts with the document. No
 * relay is involved: an edit ends in the document and in the tab's state. The fixture shows the
 * view but leaves the sheet closed, so a test can alter the document first and then call Open,
 * which shows the sheet and returns the typed page. Dialog scripts are queued before the click
 * that opens the dialog, and a script that does not close its dialog leaves it to end with
 * IDCANCEL.
 */
#include "quorel/connect/EnterStringDlg.h"
#include "quorel/connect/model/ConnectIds.h"
#include "quorel/controls/SettingValueDlg.h"
#include "quorel/controls/model/ControlsIds.h"
#include "quorel/frame/QuorelView.h"
#include "quorel/settings/BaudFrameDlg.h"
#include "quorel/settings/CommunicationPage.h"
#include "quorel/settings/ConfigPage.h"
#include "quorel/settings/IpAddressCtrl.h"
#include "quorel/settings/OciFrontPanelDlg.h"
#include "quorel/settings/SettingsSheet.h"
#include "quorel/settings/SettingsSheetWnd.h"
#include "quorel/settings/UCACommunicationPage.h"
#include "quorel/settings/model/SettingsIds.h"
#include "quorel/shell/QuorelDoc.h"
#include "resources/quorel/QuorelResources.h"

#include "tests/support/ui/DialogDriver.h"
#include "tests/support/ui/ScriptedMessageBoxes.h"
#include "tests/support/ui/ScriptedModalRunner.h"
#include "tests/support/ui/TempProfileFolder.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace
{
using namespace DialogDriver;

// A KZR4300XSE document (type 7, firmware 5.39) with the OCI front-panel option, the settings sheet over the view.
class CommunicationPagesTest : public testing::Test
{
protected:
    // The sheet is not opened here, because the pages follow the relay type, catalog and options
    // they find in the document when they open. A test that needs another relay changes the
    // document before Open, or closes the sheet first.
    CommunicationPagesTest() : m_view(m_doc)
    {
        QuorelResources();
        m_doc.ResetToDefaults();
        m_doc.m_model.m_nRelayType = 7;
        m_doc.m_model.m_strCatalog = "830R042-261110";
        m_doc.m_model.m_flags.m_bCatalogOption6 = 1;
        m_doc.m_model.m_flags.m_bUcaOption = 1;
        m_doc.SetFirmware(5.39f);
        // SetIndex is given the whole document, so it comes after the relay type, catalog, options
        // and firmware are in it.
        m_doc.m_config.SetIndex(m_doc);
        m_doc.m_commPort.m_nUnitAddress = 1;
        m_doc.SetModifiedFlag(false);
        m_view.SetSheetFactory(MakeSettingsSheet);
        m_view.resize(1000, 700);
        m_view.show();
    }
    // The destructor's body runs before the members are destroyed, so the sheet closes while the
    // view, the document and the scripted dialogs still exist.
    ~CommunicationPagesTest() override { m_view.CloseSettingsSheet(); }

    CSettingsSheet& Sheet() { return static_cast<CSettingsSheetWnd*>(m_view.GetSettingsSheet())->GetSheet(); }
    // Returns the page as its own class. The page must be on the sheet for the current relay type,
    // and a page of another class makes the cast to a reference throw std::bad_cast, which fails
    // the test at once.
    template <class TPage> TPage& Open(ESettingsPage nPage)
    {
        m_view.OpenSettingsSheet();
        Sheet().SetActivePage(Sheet().TabOf(nPage));
        return dynamic_cast<TPage&>(*Sheet().FindPage(nPage));
    }
    int State(int nTab) const { return m_doc.m_model.m_anTabState[static_cast<size_t>(nTab)]; }
    void ClickText(CDialog& page, int nID) { QTest::mouseClick(page.GetDlgItem(nID), Qt::LeftButton); }
    void SaveGrab(QWidget& widget, const QString& name)
    {
        ASSERT_TRUE(QDir().mkpath(QUOREL_TEST_ARTIFACTS));
        widget.grab().save(QString(QUOREL_TEST_ARTIFACTS) + "/" + name);
    }
    std::vector<std::string> Shown() const
    {
        std::vector<std::string> texts;
        for (const auto& box : m_boxes.Shown())
            texts.push_back(box.m_strText);
        return texts;
    }

    // The scripted helpers stand before the document and the view and so outlive them; m_view is
    // built from m_doc and must follow it.
    CTempProfileFolder m_profile;
    CScriptedModalRunner m_runner;
    CScriptedMessageBoxes m_boxes;
    CQuorelDoc m_doc;
    CQuorelView m_view;
};

// ---- Configuration ---------------------------------------------------------------------------------------

TEST_F(CommunicationPagesTest, ConfigurationShowsWhatTheRelayHas)
{
    CConfigPage& page = Open<CConfigPage>(kPageConfiguration);
    SaveGrab(m_view, "configuration-page.png");
    EXPECT_EQ(page.GetDlgItemText(1351), "0");
    EXPECT_FALSE(Enabled(page, 1351)) << "the KZR4300X family has no neutral CT";
    EXPECT_TRUE(Enabled(page, 1382));
    EXPECT_EQ(page.GetDlgItemText(1383), "  - - - -   ");
    EXPECT_FALSE(Enabled(page, 1383));
    EXPECT_TRUE(Visible(page, 3952)) << "barrel shifters from 5.39";
    EXPECT_TRUE(Visible(page, 3641));
    EXPECT_FALSE(Visible(page, 3731)) << "the front panel dialog holds the control buttons from 5.39";
    EXPECT_TRUE(Visible(page, 3740));
    EXPECT_FALSE(Enabled(page, 1375)) << "the OCI option has its own LCD light";
    EXPECT_EQ(page.GetDlgItemText(1376), "KZR4300X");
    // Choice texts carry trailing blanks and are compared exactly, so an expected text must keep
    // them, and the scripts pick their choices with the same blanks.
    EXPECT_EQ(page.GetDlgItemText(1364), "Instant  ");
    // The state is still the default here, which gives kDataEdited after the first edit its
    // meaning.
    EXPECT_EQ(State(kTabConfiguration), kDataDefault);

    // A list: Reset Mode to "Delayed  " sets bit 1 and reports the edit.
    AnswerModal<CSettingValueDlg>(m_runner, IDCANCEL,
                                  [](CSettingValueDlg& dlg)
                                  {
                                      EXPECT_EQ(dlg.GetWindowText(), "Select");
                                      Choose(dlg, IDC_VALUE_LIST, "Delayed  ");
                                      Click(dlg, IDOK);
                                  });
    ClickText(page, 1364);
    // Masked, so the check speaks for this one bit and not for the other modes kept in the same
    // word.
    EXPECT_EQ(m_doc.m_config.m_alConfig[CConfig::kModeBits] & CConfig::kModeReset, CConfig::kModeReset);
    EXPECT_EQ(page.GetDlgItemText(1364), "Delayed  ");
    EXPECT_EQ(State(kTabConfiguration), kDataEdited);
    EXPECT_TRUE(m_doc.IsModified());

    // The unit name through Enter String.
    AnswerModal<CEnterStringDlg>(m_runner, IDCANCEL,
                                 [](CEnterStringDlg& dlg)
                                 {
                                     EXPECT_EQ(dlg.GetDlgItemText(IDC_ENTER_FIRST), "KZR4300X");
                                     EnterText(dlg, IDC_ENTER_FIRST, "FEEDER 12");
                                     Click(dlg, IDOK);
                                 });
    ClickText(page, 1376);
    EXPECT_STREQ(m_doc.m_config.m_szUnitName, "FEEDER 12");
    EXPECT_EQ(page.GetDlgItemText(1376), "FEEDER 12");

    // Type 5 calls the SE V0 PT ratio the Vbus ratio and lets it be edited.
    m_view.CloseSettingsSheet();
    // The page settles its labels and greyed fields for the relay type when it opens, hence the
    // new sheet and the new reference. The earlier page reference must not be used past this
    // point.
    m_doc.m_model.m_nRelayType = 5;
    CConfigPage& type5 = Open<CConfigPage>(kPageConfiguration);
    EXPECT_EQ(type5.GetDlgItemText(2102), "Vbus Ratio");
    EXPECT_TRUE(Enabled(type5, 1383));
    // This script only looks at the label and presses nothing, so the editor ends with IDCANCEL.
    AnswerModal<CSettingValueDlg>(m_runner, IDCANCEL,
                                  [](CSettingValueDlg& dlg)
                                  { EXPECT_EQ(dlg.GetDlgItemText(IDC_VALUE_LABEL), "Vbus Ratio"); });
    ClickText(type5, 1383);
    // Three dialogs ran: the mode list, the unit name and this editor. The count proves that the
    // last click opened one; a script that never ran could not have failed on its label.
    EXPECT_EQ(m_runner.Run().size(), 3u);
}

TEST_F(CommunicationPagesTest, ANewTestPasswordIsTakenOnlyWhenItCanBeSent)
{
    CConfigPage& page = Open<CConfigPage>(kPageConfiguration);
    // Choosing "Yes  " in the list opens the password dialog in turn, so one click on 1379 uses
    // two scripts, queued in the order in which the dialogs appear.
    auto answerYes = [this]
    {
        AnswerModal<CSettingValueDlg>(m_runner, IDCANCEL,
                                      [](CSettingValueDlg& dlg)
                                      {
                                          Choose(dlg, IDC_VALUE_LIST, "Yes  ");
                                          Click(dlg, IDOK);
                                      });
    };
    // Apart from the untouched entries, each refused pair breaks one rule: too short, two unlike
    // entries, small letters. The last pair shows that four characters of capitals, a blank and a
    // digit pass.
    const struct
    {
        const char* m_szFirst;
        const char* m_szSecond;
        bool m_bTaken;
    } cases[] = {
        {nullptr, nullptr, false}, // the pre-filled entries left as they are
        {"AB1", "AB1", false},     // mended: three characters used to be taken
        {"AB12", "AB13", false},   {"ab12", "ab12", false}, {"AB 2", "AB 2", true},
    };
    for (const auto& c : cases)
    {
        // The round starts from the stars, so a refused password that was stored all the same
        // would show up in the checks below.
        std::strcpy(m_doc.m_config.m_szPassword1, "****");
        answerYes();
        // Capturing c by reference is enough here, because the click below runs the script within
        // the same round of the loop.
        AnswerModal<CEnterStringDlg>(m_runner, IDCANCEL,
                                     [&c](CEnterStringDlg& dlg)
                                     {
                                         EXPECT_EQ(dlg.GetWindowText(), "Change Password");
                                         // Null means that the script types nothing and presses OK
                                         // on the entries as the dialog filled them.
                                         if (c.m_szFirst)
                                         {
                                             EnterText(dlg, IDC_ENTER_FIRST, c.m_szFirst);
                                             EnterText(dlg, IDC_ENTER_SECOND, c.m_szSecond);
                                         }
                                         Click(dlg, IDOK);
                                     });
        // Boxes from earlier rounds stay in the list, so the checks count from here: one more on a
        // refusal, none when the password is taken.
        const size_t nBoxes = m_boxes.Shown().size();
        ClickText(page, 1379);
        const std::string first = c.m_szFirst ? c.m_szFirst : "pre-filled";
        if (c.m_bTaken)
        {
            EXPECT_STREQ(m_doc.m_config.m_szPassword1, c.m_szFirst);
            EXPECT_EQ(m_doc.m_config.m_bChangeTestPassword, 1);
            EXPECT_EQ(page.GetDlgItemText(1379), "Yes  ");
            EXPECT_EQ(m_boxes.Shown().size(), nBoxes);
        }
        else
        {
            EXPECT_STREQ(m_doc.m_config.m_szPassword1, "****") << first;
            EXPECT_EQ(m_doc.m_config.m_bChangeTestPassword, 0) << first;
            EXPECT_EQ(page.GetDlgItemText(1379), "No  ") << first;
            ASSERT_EQ(m_boxes.Shown().size(), nBoxes + 1) << first;
            EXPECT_EQ(m_boxes.Shown().back().m_strText, "Password Error !");
        }
        // A taken password leaves the flag at 1 and the field at "Yes  ". The flag is set back and
        // the page redrawn, so that the next round starts from "No  ".
        m_doc.m_config.m_bChangeTestPassword = 0;
        page.UpdateDisplay();
    }
    // Cancel in the password dialog: back to "No  " without a message.
    const size_t nBoxes = m_boxes.Shown().size();
    answerYes();
    // No script is given, so the password dialog ends with IDCANCEL as soon as it opens.
    AnswerModal<CEnterStringDlg>(m_runner, IDCANCEL);
    ClickText(page, 1379);
    EXPECT_EQ(page.GetDlgItemText(1379), "No  ");
    EXPECT_EQ(m_doc.m_config.m_bChangeTestPassword, 0);
    EXPECT_EQ(m_boxes.Shown().size(), nBoxes);
}

TEST_F(CommunicationPagesTest, TheOciFrontPanelEditsTheConfigurationAtOnce)
{
    CConfigPage& page = Open<CConfigPage>(kPageConfiguration);
    // Closed at once: nothing is edited.
    AnswerModal<COciFrontPanelDlg>(m_runner, IDCANCEL);
    Click(page, 3641);
    // Opening and closing the panel must not count as an edit; this is settled before the real
    // changes begin.
    EXPECT_EQ(State(kTabConfiguration), kDataDefault);
    EXPECT_FALSE(m_doc.IsModified());

    AnswerModal<COciFrontPanelDlg>(m_runner, IDCANCEL,
                                   [this](COciFrontPanelDlg& dlg)
                                   {
                                       SaveGrab(dlg, "oci-front-panel.png");
                                       EXPECT_EQ(dlg.GetDlgItemText(3950), "Disable  ");
                                       EXPECT_EQ(dlg.GetDlgItemText(3961), "Maintained");
                                       EXPECT_EQ(dlg.GetDlgItemText(3733), "Disable  ");
                                       // Control numbers belong to their dialog: 3952 also exists
                                       // on the configuration page, but here the front panel's own
                                       // field is clicked.
                                       ClickText(dlg, 3952);
                                       EXPECT_EQ(dlg.GetDlgItemText(3952), "Enable  ");
                                       // Checked while the panel is still open: the value is in
                                       // the document before any button closes the dialog.
                                       EXPECT_EQ(m_doc.m_config.m_alExtended[CConfig::kFrontPanelSelect + 1], 1);
                                       ClickText(dlg, 3961);
                                       EXPECT_EQ(dlg.GetDlgItemText(3961), "Momentary");
                                       // The value editor opens from inside the panel, so its
                                       // script is queued from within the panel's script, just
                                       // before the click that needs it.
                                       AnswerModal<CSettingValueDlg>(m_runner, IDCANCEL,
                                                                     [](CSettingValueDlg& editor)
                                                                     {
                                                                         Choose(editor, IDC_VALUE_LIST, "LEDs Only");
                                                                         Click(editor, IDOK);
                                                                     });
                                       ClickText(dlg, 3733);
                                       EXPECT_EQ(dlg.GetDlgItemText(3733), "LEDs Only");
                                       // Leaving with IDCANCEL takes nothing back, since each
                                       // field has already written its value; the checks after the
                                       // click find the edits kept.
                                       Click(dlg, IDCANCEL);
                                   });
    Click(page, 3641);
    // "Momentary" is stored as 0 and "LEDs Only" as 2, the results of the two later clicks inside
    // the panel.
    EXPECT_EQ(m_doc.m_config.m_alExtended[CConfig::kFrontPanelOperation + 5], 0);
    EXPECT_EQ(m_doc.m_config.m_nBreakerButton, 2);
    EXPECT_EQ(State(kTabConfiguration), kDataEdited);
    EXPECT_TRUE(m_doc.IsModified());
}

// ---- Communications --------------------------------------------------------------------------------------

TEST_F(CommunicationPagesTest, TheUnitAddressEdit)
{
    CCommunicationPage& page = Open<CCommunicationPage>(kPageCommunication);
    SaveGrab(m_view, "communications-page.png");
    // The address is shown as three hexadecimal digits, filled up with zeros on the left.
    EXPECT_EQ(page.GetDlgItemText(2726), "001");
    EXPECT_EQ(page.GetDlgItemText(2730), "   0  ");
    EXPECT_EQ(State(kTabCommunication), kDataDefault);

    // Typed text is read as hexadecimal, so "a3f" becomes 0xA3F, which is 2623. UpdateDisplay then
    // writes the number back in capitals.
    EnterText(page, 2726, "a3f");
    EXPECT_EQ(m_doc.m_communication.m_nUnitAddress, 0xA3F);
    EXPECT_EQ(page.GetUnitAddress(), 0xA3F);
    EXPECT_EQ(m_doc.m_commPort.m_nUnitAddress, 1) << "the link keeps its address until the relay took the new one";
    page.UpdateDisplay();
    EXPECT_EQ(page.GetDlgItemText(2726), "A3F");

    // Positions in the messages count from 1. In "1G" the bad letter is at 2; "G1G" is bad at 1
    // and at 3, and the message names 3, the last one. An empty text and a zero each have a
    // message of their own.
    const struct
    {
        const char* m_szText;
        const char* m_szMessage;
    } refused[] = {
        {"1G", "Invalid Unit Address input at position 2."},
        {"G1G", "Invalid Unit Address input at position 3."},
        {"", "Please enter the Unit Address."},
        {"000", "Zero is an Invalid Unit Address."},
    };
    for (const auto& c : refused)
    {
        // The message comes up while the text is being entered, so its answer must be waiting
        // before EnterText.
        m_boxes.Answer(IDOK);
        EnterText(page, 2726, c.m_szText);
        ASSERT_FALSE(m_boxes.Shown().empty()) << c.m_szText;
        EXPECT_EQ(m_boxes.Shown().back().m_strText, c.m_szMessage);
        // The document keeps the last accepted address, while ValidateUnitAddress goes on turning
        // down the text that was entered.
        EXPECT_EQ(m_doc.m_communication.m_nUnitAddress, 0xA3F) << c.m_szText;
        EXPECT_FALSE(page.ValidateUnitAddress()) << c.m_szText;
    }
    EXPECT_EQ(page.GetUnitAddress(), 0xA3F) << "a refused text leaves the address";

    // A zero from a file: every Setup and value click answers with the message and does nothing else.
    m_doc.m_communication.m_nUnitAddress = 0;
    page.UpdateDisplay();
    const size_t nBoxes = m_boxes.Shown().size();
    Click(page, 2727);
    ClickText(page, 2740);
    // The earlier count was taken after UpdateDisplay, so the two further boxes belong to the two
    // clicks, one each.
    EXPECT_EQ(m_boxes.Shown().size(), nBoxes + 2);
    EXPECT_EQ(m_boxes.Shown().back().m_strText, "Zero is an Invalid Unit Address.");
    EXPECT_EQ(m_doc.m_communication.m_dwModeParameters, 0);
    // No dialog has opened in the whole test: the message came instead of the port setup, and the
    // mode value was not toggled.
    EXPECT_TRUE(m_runner.Run().empty());
}

TEST_F(CommunicationPagesTest, PortSetupAndNetworkValues)
{
    m_doc.m_communication.m_nFrontPortCode = 0xC3;
    CCommunicationPage& page = Open<CCommunicationPage>(kPageCommunication);
    // Front port, two-choice mode: 0xC3 opens as "4800" / "None - 8 - 2"; only the baud changed.
    AnswerModal<CBaudFrameDlg>(
        m_runner, IDCANCEL,
        [this](CBaudFrameDlg& dlg)
        {
            SaveGrab(dlg, "baud-frame-dialog.png");
            EXPECT_EQ(dlg.GetWindowText(), "Communications Port Setup");
            EXPECT_EQ(Items(dlg, IDC_BAUD_FRAME_FRAME), (std::vector<std::string>{"None - 8 - 1", "None - 8 - 2"}));
            EXPECT_EQ(Current(dlg, IDC_BAUD_FRAME_BAUD), "4800");
            EXPECT_EQ(Current(dlg, IDC_BAUD_FRAME_FRAME), "None - 8 - 2");
            Choose(dlg, IDC_BAUD_FRAME_BAUD, "9600");
            Click(dlg, IDOK);
        });
    Click(page, 2727);
    // Only the low digit moves, from 3 for 4800 to 4 for 9600. The high digit C, which stands for
    // "None - 8 - 2", stays as it was.
    EXPECT_EQ(m_doc.m_communication.m_nFrontPortCode, 0xC4);
    EXPECT_EQ(State(kTabCommunication), kDataEdited);

    // 0x12 on the front port opens as "2400" / "None - 8 - 1".
    m_doc.m_communication.m_nFrontPortCode = 0x12;
    // The page is not opened again for the new code, so the dialog must take it from the document
    // at the click. Low digit 2 reads as 2400 and high digit 1 as "None - 8 - 1".
    AnswerModal<CBaudFrameDlg>(m_runner, IDCANCEL,
                               [](CBaudFrameDlg& dlg)
                               {
                                   EXPECT_EQ(Current(dlg, IDC_BAUD_FRAME_BAUD), "2400");
                                   EXPECT_EQ(Current(dlg, IDC_BAUD_FRAME_FRAME), "None - 8 - 1");
                                   Click(dlg, IDOK);
                               });
    Click(page, 2727);
    EXPECT_EQ(m_doc.m_communication.m_nFrontPortCode, 0x12) << "OK without a change stores nothing";

    // The rear port's one value: set through INCOM, seen through COM2.
    AnswerModal<CBaudFrameDlg>(m_runner, IDCANCEL,
                               [](CBaudFrameDlg& dlg)
                               {
                                   // The rear port offers seven frames where the front port has
                                   // two, so the same dialog works here with its full list.
                                   EXPECT_EQ(Items(dlg, IDC_BAUD_FRAME_FRAME).size(), 7u);
                                   Choose(dlg, IDC_BAUD_FRAME_BAUD, "19200");
                                   Choose(dlg, IDC_BAUD_FRAME_FRAME, "Odd - 8 - 1");
                                   Click(dlg, IDOK);
                               });
    Click(page, 2728);
    // Both digits are 5: the high one for "Odd - 8 - 1", the low one for 19200.
    EXPECT_EQ(m_doc.m_communication.m_nRearPort1Code, 0x55);

    // Mode parameters toggle; the IRIG-B choice through the list.
    ClickText(page, 2741);
    EXPECT_EQ(page.GetDlgItemText(2741), "Enable");
    // Field 2741 owns the bit worth 2, and as no other mode is enabled the whole word reads 2. The
    // second click turns the field back to "Disable".
    EXPECT_EQ(m_doc.m_communication.m_dwModeParameters, 2);
    ClickText(page, 2741);
    EXPECT_EQ(page.GetDlgItemText(2741), "Disable");
    AnswerModal<CSettingValueDlg>(m_runner, IDCANCEL,
                                  [](CSettingValueDlg& dlg)
                                  {
                                      EXPECT_EQ(dlg.GetWindowText(), "Enable Rear Port IRIG-B");
                                      Choose(dlg, IDC_VALUE_LIST, "Enable-cc");
                                      Click(dlg, IDOK);
                                  });
    ClickText(page, 2729);
    EXPECT_EQ(m_doc.m_communication.m_nIrigMode, 1);
    AnswerModal<CSettingValueDlg>(m_runner, IDCANCEL,
                                  [](CSettingValueDlg& dlg)
                                  {
                                      EXPECT_EQ(dlg.GetDlgItemText(IDC_VALUE_LABEL), "Parameter 3");
                                      EnterText(dlg, IDC_VALUE_EDIT, "200");
                                      Click(dlg, IDOK);
                                  });
    ClickText(page, 2732);
    // Labels count from 1 and the array from 0, so "Parameter 3" is stored at index 2.
    EXPECT_EQ(m_doc.m_communication.m_anParameter[2], 200);

    // The catalog's rear port option '4' and protocol '3': INCOM and RS485 AUX stay, IRIG-B is greyed.
    m_view.CloseSettingsSheet();
    // The page works out its greyed fields from the catalog when it opens, so the catalog changes
    // while the sheet is closed. From here on the new reference replaces the one from the earlier
    // sheet.
    m_doc.m_model.m_strCatalog = "830R0424-61113";
    CCommunicationPage& incom = Open<CCommunicationPage>(kPageCommunication);
    EXPECT_TRUE(Enabled(incom, 2727));
    EXPECT_TRUE(Enabled(incom, 2728));
    EXPECT_TRUE(Enabled(incom, 2725));
    EXPECT_FALSE(Enabled(incom, 2723));
    EXPECT_FALSE(Enabled(incom, 2724));
    EXPECT_FALSE(Enabled(incom, 2720));
    EXPECT_FALSE(Enabled(incom, 2729));
    EXPECT_TRUE(Enabled(incom, 2730));
}

// Mended: "Enable-mmm" broke onto two lines, the field grew and every row under it moved down.
TEST_F(CommunicationPagesTest, EveryTimeSyncChoiceShowsOnOneLineAndTheRowsStay)
{
    CCommunicationPage& page = Open<CCommunicationPage>(kPageCommunication);
    // Lets Qt finish the pending layout, so the height and tops measured next are the settled
    // ones. The loop does the same after each change.
    QApplication::processEvents();
    // A widget's own y counts from its parent, which need not be the page. Mapped to the page, the
    // tops stay comparable wherever a control is nested.
    auto top = [&page](int nID) { return page.GetDlgItem(nID)->mapTo(&page, QPoint(0, 0)).y(); };
    // Measured once, before any choice is made: the field's height and the tops of two other rows
    // are the yardstick for all three choices.
    const int nFieldHeight = page.GetDlgItem(2729)->height();
    const int nParameterTop = top(3603), nModeTop = top(2747);
    // The text that used to break comes first and two shorter ones follow, so the rows must hold
    // still both when the text grows and when it shrinks.
    for (const char* szChoice : {"Enable-mmm", "Enable-cc", "Disable"})
    {
        AnswerModal<CSettingValueDlg>(m_runner, IDCANCEL,
                                      [szChoice](CSettingValueDlg& dlg)
                                      {
                                          Choose(dlg, IDC_VALUE_LIST, szChoice);
                                          Click(dlg, IDOK);
                                      });
        ClickText(page, 2729);
        QApplication::processEvents();
        // rfind with position 0 asks whether the text begins with the choice, so blanks after it
        // do no harm.
        EXPECT_EQ(page.GetDlgItemText(2729).rfind(szChoice, 0), 0u) << szChoice;
        EXPECT_TRUE(ShowsOnOneLine(page, 2729)) << szChoice;
        EXPECT_EQ(page.GetDlgItem(2729)->height(), nFieldHeight) << szChoice;
        EXPECT_EQ(top(3603), nParameterTop) << szChoice;
        EXPECT_EQ(top(2747), nModeTop) << szChoice;
        if (std::string(szChoice) == "Enable-mmm")
            SaveGrab(m_view, "communications-time-sync.png");
    }
}

// ---- UCA -------------------------------------------------------------------------------------------------

TEST_F(CommunicationPagesTest, UcaFieldsThroughEnterString)
{
    m_doc.m_model.m_nRelayType = 3; // the KZR4300X family has no UCA tab
    CUCACommunicationPage& page = Open<CUCACommunicationPage>(kPageUcaCommunication);
    SaveGrab(m_view, "uca-communications-page.png");
    EXPECT_EQ(page.GetDlgItemText(3841), "00 90 4f 00 00 0a ");
    EXPECT_EQ(page.GetDlgItemText(3869), "00 01 ");
    EXPECT_EQ(page.GetDlgItemText(3842), "1 1 999 1");
    EXPECT_FALSE(Enabled(page, 3860));
    // An empty text would also give npos, so emptiness is ruled out first. Only then does the
    // search prove that the field shows nothing but stars.
    const std::string masked = page.GetDlgItemText(3890);
    ASSERT_FALSE(masked.empty());
    EXPECT_EQ(masked.find_first_not_of('*'), std::string::npos);

    AnswerModal<CEnterStringDlg>(m_runner, IDCANCEL,
                                 [](CEnterStringDlg& dlg)
                                 {
                                     EXPECT_EQ(dlg.GetDlgItemText(IDC_ENTER_LABEL1), "Local P - Selector");
                                     EnterText(dlg, IDC_ENTER_FIRST, "0001");
                                     Click(dlg, IDOK);
                                 });
    ClickText(page, 3869);
    // A reference into the document's record, so the checks below see the state after the latest
    // edit without fetching it again.
    const CUCASettingsData& data = m_doc.m_ucaCommunication.m_data;
    EXPECT_EQ(data.m_awPSelector[1], 1);
    // The four hex digits are two bytes, 00 and 01. The first becomes the low byte of the word and
    // the second the high byte, which gives 0x0100, or 256.
    EXPECT_EQ(data.m_awPSelector[2], 256);
    // Straight after the edit the field shows the text as typed. UpdateDisplay builds it anew from
    // the record, with a blank after each byte.
    EXPECT_EQ(page.GetDlgItemText(3869), "0001");
    EXPECT_EQ(State(kTabUcaCommunication), kDataEdited);
    page.UpdateDisplay();
    EXPECT_EQ(page.GetDlgItemText(3869), "00 01 ");

    AnswerModal<CEnterStringDlg>(m_runner, IDCANCEL,
                                 [](CEnterStringDlg& dlg)
                                 {
                                     EnterText(dlg, IDC_ENTER_FIRST, "4294967295");
                                     Click(dlg, IDOK);
                                 });
    ClickText(page, 3875);
    // 4294967295 is the largest unsigned 32-bit number, so a conversion limited to the signed
    // range would not reach it.
    EXPECT_EQ(data.m_dwEsInterval, 0xFFFFFFFFu);

    // Mended: OK on the authentication mask stores nothing, and a typed value is never shown.
    const std::string before(data.m_szAuthentication, 20);
    // The copy in before spans 20 bytes, past any terminating zero, so a change in the unused tail
    // would be noticed too.
    AnswerModal<CEnterStringDlg>(m_runner, IDCANCEL, [](CEnterStringDlg& dlg) { Click(dlg, IDOK); });
    ClickText(page, 3890);
    EXPECT_EQ(std::string(data.m_szAuthentication, 20), before);
    AnswerModal<CEnterStringDlg>(m_runner, IDCANCEL,
                                 [](CEnterStringDlg& dlg)
                                 {
                                     EnterText(dlg, IDC_ENTER_FIRST, "Secret7");
                                     Click(dlg, IDOK);
                                 });
    ClickText(page, 3890);
    EXPECT_STREQ(data.m_szAuthentication, "Secret7");
    // Seven characters were typed and seven stars appear, so the mask follows the length of the
    // new entry.
    EXPECT_EQ(page.GetDlgItemText(3890), "*******");

    // An odd number of hex digits is refused by the dialog; the record is unchanged.
    m_boxes.Answer(IDOK);
    // The IDOK queued above is for the refusal message. The script does nothing after its one
    // click on OK, so the refused dialog ends with IDCANCEL.
    AnswerModal<CEnterStringDlg>(m_runner, IDCANCEL,
                                 [](CEnterStringDlg& dlg)
                                 {
                                     EnterText(dlg, IDC_ENTER_FIRST, "abc");
                                     Click(dlg, IDOK);
                                 });
    ClickText(page, 3888);
    EXPECT_EQ(data.m_abGooseInAddress[0], 0);

    // One field of the IP address typed: all four bytes stored.
    auto* ip = page.GetDlgItemAs<CIpAddressCtrl>(3866);
    // The lines below go through this pointer, so the test stops here if 3866 is not an address
    // control.
    ASSERT_NE(ip, nullptr);
    // An emptied field counts as 0 in the stored address. selectAll makes the keys typed into the
    // first field replace its old digits instead of joining them.
    ip->Field(1)->clear();
    ip->Field(0)->selectAll();
    QTest::keyClicks(ip->Field(0), "192");
    EXPECT_EQ(data.m_abIpAddress[0], 192);
    EXPECT_EQ(data.m_abIpAddress[1], 0);
}
} // namespace
