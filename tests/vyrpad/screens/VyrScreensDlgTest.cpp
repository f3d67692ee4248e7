/*
 * Drives the VYR password, catalog, firmware version and clock dialogs as a user would, and checks
 * what they show, tell and hand back. A test queues a callback for the next modal dialog before
 * the code that opens it runs; the callback types, clicks and checks while the dialog is up, and
 * its result code counts only if the callback has not closed the dialog itself. Message boxes are
 * recorded instead of shown, so their texts can be compared after the run. The clock tests add a
 * computer clock that stands still until a test moves it and a relay that records what it is sent.
 */
#include "vyrpad/screens/ScreensIds.h"
#include "vyrpad/screens/Vyr6100Catalog.h"
#include "vyrpad/screens/Vyr6100XCatalog.h"
#include "vyrpad/screens/VyrClockDlg.h"
#include "vyrpad/screens/VyrEnterStringDlg.h"
#include "vyrpad/screens/VyrFirmwareVersionDlg.h"
#include "vyrpad/screens/VyrPasswordDlg.h"
#include "vyrpad/screens/model/VyrPasswordMemory.h"

#include "resources/vyrpad/Resource.h"
#include "resources/vyrpad/VyrpadResources.h"

#include "platform/ResourceModule.h"
#include "platform/TimeService.h"
#include "platform/ui/ControlStyles.h"
#include "tests/support/FakeTimeService.h"
#include "tests/support/FakeVyrClockRelay.h"
#include "tests/support/ui/DialogDriver.h"
#include "tests/support/ui/ScriptedMessageBoxes.h"
#include "tests/support/ui/ScriptedModalRunner.h"

#include <QDir>
#include <QLineEdit>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

namespace
{
using namespace DialogDriver;
using namespace vyr;
using testing::ElementsAre;
using testing::IsEmpty;

// Raw ids of the two current range lists that share one place in the VYR6100X dialog. The chosen
// configuration decides which of them is visible, so the tests check both: one shown, the other
// hidden.
constexpr int kThreeWindingRange = 1018;
constexpr int kTwoWindingRange = 1017;

// What a masked edit shows.
std::string Shown(CDialog& dlg, int nID)
{
    // displayText() follows the echo mode of the edit, so a password field gives asterisks here,
    // where text() would give the characters typed.
    return dlg.GetDlgItemAs<QLineEdit>(nID)->displayText().toStdString();
}

// Saves a picture of the window for a human to look at; nothing compares it. The ASSERT leaves
// only this helper, so when the folder cannot be made the picture is skipped and marked as a
// failure while the calling test runs on.
void Grab(QWidget& window, const char* name)
{
    ASSERT_TRUE(QDir().mkpath(QUOREL_TEST_ARTIFACTS));
    EXPECT_TRUE(window.grab().save(QString(QUOREL_TEST_ARTIFACTS) + "/" + name + ".png"));
}

// GoogleTest builds a new fixture for each test, so every test starts with a memory that holds no
// password and with empty output strings. Tests that want no password dialog must store a password
// first.
class VyrScreensDlgTest : public testing::Test
{
protected:
    CScriptedModalRunner runner;
    CScriptedMessageBoxes boxes;
    CVyrPasswordMemory memory;
    std::string password;
    std::string newPassword;
};

// The plug-in's string table is read whole, its texts from its own module.
TEST(VyrpadResources, TheStringTableIsReadWhole)
{
    // Pins the size of the whole table: a text added to or dropped from the resources has to be
    // followed by a change here.
    EXPECT_EQ(VyrpadResources().Strings().GetCount(), 87u);
    // Compares addresses, not contents: the lookup by name must give the very module object that
    // the accessor returns.
    EXPECT_EQ(CResourceModule::Find("Vyrpad"), &VyrpadResources());
    EXPECT_EQ(LoadVyrString(IDS_PASSWORD_NOT_CHANGED), "Password Error !\nPassword Not Changed.");
    // The file filter is a list of label and pattern pairs parted by '|' and closed by "||"; a
    // lost bar would shift the pairs against each other.
    EXPECT_EQ(LoadVyrString(IDS_VYR_FILE_FILTER), "VYR Relay Files (*.vyr)|*.vyr|All Files (*.*)|*.*||");
}

// An entry that is refused costs one message and leaves the dialog open with the focus back in the
// field, so the user can type again at once. One that is accepted with the box ticked goes into
// the memory, and later questions are answered from there.
TEST_F(VyrScreensDlgTest, PasswordFormIsCheckedAndARememberedPasswordAsksNoMore)
{
    AnswerModal<CVyrPasswordDlg>(runner, IDCANCEL,
                                 [&](CVyrPasswordDlg& d)
                                 {
                                     EXPECT_EQ(d.GetWindowText(), "Password");
                                     EXPECT_FALSE(Visible(d, IDC_VYR_PASSWORD_CHANGE));
                                     // One entry for each way to be refused: small letters, too
                                     // short, too long, and a character that is neither digit,
                                     // capital nor blank. "AB 1" below shows that a blank counts
                                     // as a password character.
                                     for (const char* wrong : {"ab12", "ABC", "ABCDE", "AB-1"})
                                     {
                                         d.SetDlgItemText(IDC_VYR_PASSWORD, wrong);
                                         Click(d, IDOK);
                                         EXPECT_TRUE(d.isVisible()) << wrong;
                                         EXPECT_EQ(d.focusWidget(), d.GetDlgItem(IDC_VYR_PASSWORD)) << wrong;
                                     }
                                     d.SetDlgItemText(IDC_VYR_PASSWORD, "AB 1");
                                     EXPECT_EQ(Shown(d, IDC_VYR_PASSWORD), "****");
                                     Click(d, IDC_VYR_PASSWORD_REMEMBER);
                                     Grab(d, "vyr-password");
                                     Click(d, IDOK);
                                 });
    // With false no change step is offered, which is why the change box was hidden above. The call
    // returns only after the queued callback has run, so the answer has to be queued before it.
    EXPECT_TRUE(CVyrPasswordDlg::AskRelayPassword(memory, false, password, newPassword));
    EXPECT_THAT(boxes.Texts(),
                ElementsAre("Password Error !", "Password Error !", "Password Error !", "Password Error !"));
    EXPECT_EQ(password, "AB 1");

    // Remembered: the next relay write does not ask and uses the same password.
    password.clear();
    // The string was cleared first, so "AB 1" can come only from the memory. The count of dialogs
    // run stays at 1.
    EXPECT_TRUE(CVyrPasswordDlg::AskRelayPassword(memory, false, password, newPassword));
    EXPECT_EQ(runner.Run().size(), 1u);
    EXPECT_EQ(password, "AB 1");

    // Forgotten (off line, unloaded): the dialog asks again; Cancel ends the write.
    memory.Forget();
    // No answer is queued for this dialog, so it ends without OK and the call reports false; the
    // caller must then give up its write.
    EXPECT_FALSE(CVyrPasswordDlg::AskRelayPassword(memory, false, password, newPassword));
    EXPECT_EQ(runner.Run().size(), 2u);
}

// Three rounds of the change step run inside one password dialog: refused, cancelled, accepted.
// Each round queues its answer for the inner dialog just before the click on OK that opens it.
// Only the accepted round closes the outer dialog.
TEST_F(VyrScreensDlgTest, TheChangeStepTakesTwoEqualNewPasswords)
{
    AnswerModal<CVyrPasswordDlg>(
        runner, IDCANCEL,
        [&](CVyrPasswordDlg& d)
        {
            EXPECT_TRUE(Visible(d, IDC_VYR_PASSWORD_CHANGE));
            d.SetDlgItemText(IDC_VYR_PASSWORD, "1234");
            // The tick stays set through all three rounds, so each later click on OK opens the
            // change step again without touching the box.
            Click(d, IDC_VYR_PASSWORD_CHANGE);
            // The pre-filled texts differ: refused, the password dialog stays open.
            AnswerModal<CVyrEnterStringDlg>(
                runner, IDCANCEL,
                [&](CVyrEnterStringDlg& e)
                {
                    EXPECT_EQ(e.GetWindowText(), "Change Password");
                    EXPECT_EQ(e.GetDlgItemText(IDC_VYR_ENTER_LABEL3), "Relay Password Change");
                    EXPECT_EQ(e.GetDlgItemText(IDC_VYR_ENTER_LABEL1), "Enter New Password        (0-9, A-Z)");
                    EXPECT_EQ(e.GetDlgItemText(IDC_VYR_ENTER_LABEL2), "Reenter New Password    (0-9, A-Z)");
                    EXPECT_EQ(Shown(e, IDC_VYR_ENTER_FIRST), "****");
                    // Both fields are masked and look alike, so the user cannot see that the
                    // pre-filled texts differ; only the message after OK tells it.
                    EXPECT_EQ(Shown(e, IDC_VYR_ENTER_SECOND), "****");
                    Grab(e, "vyr-enter-string");
                    Click(e, IDOK);
                });
            // The inner dialog opens and ends within this click, so the next line already sees the
            // state it left behind.
            Click(d, IDOK);
            EXPECT_TRUE(d.isVisible());
            // Cancel in the change step: the password dialog stays, without a word.
            AnswerModal<CVyrEnterStringDlg>(runner, IDCANCEL);
            Click(d, IDOK);
            EXPECT_TRUE(d.isVisible());
            AnswerModal<CVyrEnterStringDlg>(runner, IDCANCEL,
                                            [&](CVyrEnterStringDlg& e)
                                            {
                                                e.SetDlgItemText(IDC_VYR_ENTER_FIRST, "9 9Z");
                                                e.SetDlgItemText(IDC_VYR_ENTER_SECOND, "9 9Z");
                                                Click(e, IDOK);
                                            });
            Click(d, IDOK);
        });
    EXPECT_TRUE(CVyrPasswordDlg::AskRelayPassword(memory, true, password, newPassword));
    // Three rounds but a single message: it belongs to the refused round, and the cancelled one
    // adds none.
    EXPECT_THAT(boxes.Texts(), ElementsAre("Password Error !\nPassword Not Changed."));
    EXPECT_EQ(password, "1234");
    EXPECT_EQ(newPassword, "9 9Z");
    // The remember box was not ticked here, so even an accepted password leaves the memory asking.
    EXPECT_TRUE(memory.MustAsk()) << "not to be remembered";
}

TEST_F(VyrScreensDlgTest, WithoutChangeATickedBoxStartsNoChangeStep)
{
    CVyrPasswordDlg dlg(memory);
    const int nResult = RunModal(runner, dlg,
                                 [&](CVyrPasswordDlg& d)
                                 {
                                     d.SetDlgItemText(IDC_VYR_PASSWORD, "ABCD");
                                     // The tick is set by code instead of a click. OK must go by
                                     // whether a change was asked for, not by the state of the box
                                     // alone, or an Enter String dialog would come up and the run
                                     // count would be 2.
                                     d.CheckDlgButton(IDC_VYR_PASSWORD_CHANGE, BST_CHECKED);
                                     Click(d, IDOK);
                                 });
    EXPECT_EQ(nResult, IDOK);
    EXPECT_EQ(runner.Run().size(), 1u) << "no Enter String dialog";
    EXPECT_EQ(dlg.m_strNewPassword, "");
}

// Typing a number and leaving it has three outcomes: it is completed silently, corrected at a
// named position, or refused as a whole and replaced by the last good number. Both builders run
// through the same steps, so a table row needs only the typed text, the text afterwards and the
// messages.
TEST_F(VyrScreensDlgTest, TypedCatalogNumbersAreToldAndTheLastGoodOneShownAgain)
{
    struct Case
    {
        bool m_bVyr6100X; // else the VYR6100 builder
        const char* m_pszTyped;
        const char* m_pszShown;
        std::vector<std::string> m_messages;
    };
    // Positions count from 1 and include the dash as position 9, so the last character of
    // 731V0401-61111 is position 14. The first and third rows are both 13 characters long: without
    // a dash the number only lacks the dash, which is put in; with the dash in place it lacks its
    // last character and is refused.
    const Case cases[] = {
        {true, "831V040261110", "831V0402-61110", {}},
        {true, "931V0402-61110", "831V0402-61110", {"Corrected Catalog number error in postion 1."}},
        {true, "831V0402-6111", "831V0402-61110", {"The catalog number is not completed."}},
        {true, "831V0402-611100", "831V0402-61110", {"Entered too many characters inside the catalog number field."}},
        {false, "731V04020-6111", "731V0402-61110", {"This is not a valid catalog number."}},
        {false, "731V0401-61111", "731V0401-61110", {"Corrected Catalog number error in postion 14."}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.m_pszTyped);
        // A recorder for this row alone: it takes the boxes raised while it lives, so each row is
        // compared with its own messages and not with those of the rows before.
        CScriptedMessageBoxes shown;
        std::unique_ptr<CVyrCatalogBuilderDlg> dlg;
        int nEdit = 0;
        if (c.m_bVyr6100X)
        {
            dlg = std::make_unique<CVyr6100XCatalog>();
            dlg->SetCatalogNumber(LoadVyrString(IDS_VYR6100X_CATALOG));
            nEdit = IDC_VYR6100X_CATALOG;
        }
        else
        {
            dlg = std::make_unique<CVyr6100Catalog>();
            dlg->SetCatalogNumber(LoadVyrString(IDS_VYR6100_CATALOG));
            nEdit = IDC_VYR6100_CATALOG;
        }
        std::string afterwards;
        // The callback closes nothing, so the queued IDCANCEL ends the dialog. The edit is read
        // inside the callback, while the dialog is still up.
        runner.Answer(IDCANCEL,
                      [&](QDialog&)
                      {
                          Type(*dlg, nEdit, c.m_pszTyped);
                          afterwards = dlg->GetDlgItemText(nEdit);
                      });
        dlg->DoModal();
        EXPECT_EQ(afterwards, c.m_pszShown);
        EXPECT_EQ(shown.Texts(), c.m_messages);
        for (const CScriptedMessageBoxes::CShownBox& box : shown.Shown())
        {
            // The mask keeps only the icon bits of the box type, so the check does not depend on
            // which buttons the box has.
            EXPECT_EQ(box.m_nType & MB_ICONMASK, unsigned(MB_ICONEXCLAMATION));
            EXPECT_EQ(box.m_strCaption, "") << "no caption of its own";
            EXPECT_EQ(box.m_nBeepsBefore, 1u) << "a warning beep first";
        }
    }
}

TEST_F(VyrScreensDlgTest, Vyr6100XListsFollowTheConfigurationAndOkSetsTheFirmware)
{
    CVyr6100XCatalog dlg;
    dlg.SetCatalogNumber(LoadVyrString(IDS_VYR6100X_CATALOG));
    float fFirmware = 0;
    std::string firmwareText;
    // Called when the dialog is closed with OK, with the version as a number and as the text to
    // show. The variables are captured by reference, so they must outlive the DoModal() call.
    dlg.m_fnSetFirmware = [&](float fVersion, const std::string& text)
    {
        fFirmware = fVersion;
        firmwareText = text;
    };
    runner.Answer(IDCANCEL,
                  [&](QDialog&)
                  {
                      EXPECT_EQ(dlg.GetWindowText(), "Create VYR6100X Catalog Number");
                      EXPECT_TRUE(Visible(dlg, kTwoWindingRange));
                      EXPECT_FALSE(Visible(dlg, kThreeWindingRange));
                      Choose(dlg, IDC_VYR6100X_CONFIGURATION, "T");
                      EXPECT_FALSE(Visible(dlg, kTwoWindingRange));
                      EXPECT_TRUE(Visible(dlg, kThreeWindingRange));
                      EXPECT_EQ(Items(dlg, kThreeWindingRange).back(), LoadVyrString(IDS_CURRENT_RANGE_L));
                      Choose(dlg, kThreeWindingRange, "L");
                      // Position 4 now holds the configuration 'T' and position 5 the range 'L',
                      // so 831V0402 has become 831TL402; the part after the dash is untouched.
                      EXPECT_EQ(dlg.GetDlgItemText(IDC_VYR6100X_CATALOG), "831TL402-61110");
                      // Rear port 7 leaves Modbus as the single protocol, so the last character is
                      // forced along with the port: 831TL402-61110 becomes 831TL407-61114, without
                      // a message, as the check for no boxes at the end shows.
                      Choose(dlg, 1010, "7");
                      EXPECT_THAT(Items(dlg, 1019), ElementsAre("4 = Modbus"));
                      EXPECT_EQ(dlg.GetDlgItemText(IDC_VYR6100X_CATALOG), "831TL407-61114");
                      Grab(dlg, "vyr6100x-catalog");
                      Click(dlg, IDOK);
                  });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.GetCatalogNumber(), "831TL407-61114");
    // Three windings with the starting firmware 2.42: made for 3.22.
    EXPECT_FLOAT_EQ(fFirmware, 3.22f);
    EXPECT_EQ(firmwareText, "V3.22");
    EXPECT_THAT(boxes.Texts(), IsEmpty());
}

TEST_F(VyrScreensDlgTest, AdvancedOffersTheVersionsOfTheConfiguration)
{
    CVyr6100XCatalog dlg;
    dlg.SetCatalogNumber("831V0402-61110");
    float fFirmware = 0;
    dlg.m_fnSetFirmware = [&](float fVersion, const std::string&) { fFirmware = fVersion; };
    std::vector<std::string> versions;
    // Queued answers are used in the order they were given: this one serves the catalog dialog,
    // and its click on Advanced opens the Version dialog, which takes the second. Both must be
    // queued before DoModal(), since both dialogs run inside it.
    runner.Answer(IDCANCEL,
                  [&](QDialog&)
                  {
                      Type(dlg, IDC_VYR6100X_CATALOG, "831QC402-61110");
                      Click(dlg, IDC_VYR6100X_ADVANCED);
                      Click(dlg, IDOK);
                  });
    AnswerModal<CVyrFirmwareVersionDlg>(runner, IDCANCEL,
                                        [&](CVyrFirmwareVersionDlg& version)
                                        {
                                            EXPECT_EQ(version.GetWindowText(), "Version");
                                            versions = Items(version, IDC_VYR_FIRMWARE_VERSION_LIST);
                                            Choose(version, IDC_VYR_FIRMWARE_VERSION_LIST, "3.10");
                                            Grab(version, "vyr-version");
                                            Click(version, IDOK);
                                        });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_THAT(versions, ElementsAre("3.01", "3.02", "3.10", "3.11", "3.12", "3.20", "3.22"));
    // The version chosen in the inner dialog reaches the callback only through OK in the catalog
    // dialog. For three windings 3.10 stands as chosen; it is not raised to 3.22 as the starting
    // version is.
    EXPECT_FLOAT_EQ(fFirmware, 3.10f);
    // The index counts from 0 in the list offered: 3.01, 3.02, 3.10. It means something only
    // together with the configuration, since a two-winding number offers another list.
    EXPECT_EQ(dlg.m_model.m_nVersionIndex, 2);

    // A wrong number opens no Version dialog.
    CVyr6100Catalog vyr6100;
    vyr6100.SetCatalogNumber(LoadVyrString(IDS_VYR6100_CATALOG));
    runner.Answer(IDCANCEL,
                  [&](QDialog&)
                  {
                      // Eight characters without the dash and the second part, so Advanced checks
                      // the number first, tells it is incomplete and stops there.
                      vyr6100.SetDlgItemText(IDC_VYR6100_CATALOG, "731V0402");
                      Click(vyr6100, IDC_VYR6100_ADVANCED);
                  });
    EXPECT_EQ(vyr6100.DoModal(), IDCANCEL);
    EXPECT_EQ(runner.Run().back().m_strTitle, "Create VYR6100 Catalog Number");
    EXPECT_THAT(boxes.Texts(), ElementsAre("The catalog number is not completed."));
}

TEST_F(VyrScreensDlgTest, CancelWithAnIncompleteNumberSaysNothingAndKeepsTheFirmware)
{
    CVyr6100Catalog dlg;
    dlg.SetCatalogNumber(LoadVyrString(IDS_VYR6100_CATALOG));
    bool bFirmwareSet = false;
    dlg.m_fnSetFirmware = [&](float, const std::string&) { bFirmwareSet = true; };
    // The fallback is IDOK on purpose: if the click on Cancel did not close the dialog, DoModal()
    // would return IDOK and the check below would fail.
    runner.Answer(IDOK,
                  [&](QDialog&)
                  {
                      dlg.SetDlgItemText(IDC_VYR6100_CATALOG, "731V04");
                      // Plays the steps of a mouse click on Cancel in their order: the focus
                      // reaches the button, the edit reports that it lost the focus, then the
                      // button is pressed. The middle step would normally check the number; with
                      // the focus on Cancel it must keep quiet about "731V04".
                      dlg.GetDlgItem(IDCANCEL)->setFocus();
                      dlg.SendCommand(IDC_VYR6100_CATALOG, EN_KILLFOCUS);
                      Click(dlg, IDCANCEL);
                  });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_THAT(boxes.Texts(), IsEmpty());
    EXPECT_FALSE(bFirmwareSet);
}

TEST_F(VyrScreensDlgTest, EnterInTheVyr6100EditChecksTheNumberAndStays)
{
    CVyr6100Catalog dlg;
    dlg.SetCatalogNumber(LoadVyrString(IDS_VYR6100_CATALOG));
    bool bOpen = false;
    std::string shown;
    runner.Answer(IDCANCEL,
                  [&](QDialog&)
                  {
                      auto* edit = dlg.GetDlgItemAs<QLineEdit>(IDC_VYR6100_CATALOG);
                      edit->setFocus();
                      edit->setText("731V040561110");
                      // Return in the edit must work as a check, not as the default button: the
                      // missing dash is put in and the dialog stays. Visibility and text are read
                      // right after the key, since the dialog is closed anyway once the callback
                      // ends.
                      QTest::keyClick(edit, Qt::Key_Return);
                      bOpen = dlg.isVisible();
                      shown = edit->text().toStdString();
                      Grab(dlg, "vyr6100-catalog");
                  });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_TRUE(bOpen);
    EXPECT_EQ(shown, "731V0405-61110");
    EXPECT_THAT(boxes.Texts(), IsEmpty());
}

// Unlike the VYR6100 dialog, this one moves the focus on after a good number. The second Enter
// therefore lands in the configuration list, where it acts as OK.
TEST_F(VyrScreensDlgTest, EnterInTheVyr6100XEditMovesToTheConfigurationAndASecondEnterCloses)
{
    CVyr6100XCatalog dlg;
    dlg.SetCatalogNumber(LoadVyrString(IDS_VYR6100X_CATALOG));
    bool bOpen = false;
    std::string shown;
    runner.Answer(IDCANCEL,
                  [&](QDialog&)
                  {
                      auto* edit = dlg.GetDlgItemAs<QLineEdit>(IDC_VYR6100X_CATALOG);
                      edit->setFocus();
                      edit->setText("831R040261110");
                      QTest::keyClick(edit, Qt::Key_Return);
                      bOpen = dlg.isVisible();
                      shown = edit->text().toStdString();
                      EXPECT_EQ(dlg.focusWidget(), dlg.GetDlgItem(IDC_VYR6100X_CONFIGURATION));
                      // Sent to whatever holds the focus by now, as a real key would be. Sent to
                      // the edit again, it would only repeat the check.
                      QTest::keyClick(dlg.focusWidget(), Qt::Key_Return);
                  });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_TRUE(bOpen);
    EXPECT_EQ(shown, "831R0402-61110");
    EXPECT_EQ(dlg.GetCatalogNumber(), "831R0402-61110");
    EXPECT_THAT(boxes.Texts(), IsEmpty());
}

// Turns a local calendar time into an instant for the fake clock. struct tm counts years from 1900
// and months from 0, so 31 December 2003 goes in as year 103, month 11, day 31.
std::chrono::system_clock::time_point LocalInstant(int year, int month, int day, int hour, int minute, int second)
{
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    // A negative value says that daylight saving is not known, so the caller need not work it out
    // for the date given.
    local.tm_isdst = -1;
    return FromLocalTime(local);
}

// Copies the six clock fields into a vector, which EXPECT_EQ compares by value and prints on
// failure; raw arrays would decay to pointers. The parameter type admits arrays of exactly six
// elements.
std::vector<int32_t> Clock(const int32_t (&fields)[6])
{
    return std::vector<int32_t>(fields, fields + 6);
}

// The VYR clock dialog on a relay clock that a test sets, under a fixed computer clock.
class VyrClockDlgTest : public VyrScreensDlgTest
{
protected:
    void SetUp() override
    {
        // The zone must be set before LocalInstant() runs, because the conversion uses it; tzset()
        // makes the C library take the new value. With UTC the expected texts are the same on
        // every machine.
        setenv("TZ", "UTC", 1);
        tzset();
        m_time.SetWallClock(LocalInstant(2003, 12, 31, 14, 5, 9));
    }
    // The password dialog comes up next and is given "1234"; it sees the link held.
    void AnswerPassword()
    {
        AnswerModal<CVyrPasswordDlg>(runner, IDCANCEL,
                                     [&](CVyrPasswordDlg& d)
                                     {
                                         // The download takes the link before it asks for the
                                         // password and keeps that one hold until the clock is
                                         // sent.
                                         EXPECT_EQ(relay.Holds(), 1);
                                         d.SetDlgItemText(IDC_VYR_PASSWORD, "1234");
                                         Click(d, IDOK);
                                     });
    }

    CFakeTimeService m_time;
    // Starts out at 15 June 2003, 08:30:00, and both reads and sends succeed until a test clears
    // m_bReads or m_bSends.
    CFakeVyrClockRelay relay;
};

// The pictures for date and time, each followed by its separator, which has to be the one used in
// the picture. They give the computer's clock its look and are also the format the typed relay
// clock must match.
const CClockPictures kDayMonthYear{"dd-MMM-yyyy", '-', "HH:mm:ss", ':'};

TEST_F(VyrClockDlgTest, ShowsBothClocksAndSendsTheTypedRelayClock)
{
    CVyrClockDlg dlg(memory, relay, kDayMonthYear);
    RunModal(runner, dlg,
             [&](CVyrClockDlg& d)
             {
                 EXPECT_EQ(d.GetWindowText(), "Clock");
                 EXPECT_EQ(d.GetDlgItemText(IDC_VYR_CLOCK_COMPUTER_DATE), "31-Dec-2003");
                 EXPECT_EQ(d.GetDlgItemText(IDC_VYR_CLOCK_COMPUTER_TIME), "14:05:09");
                 EXPECT_EQ(d.GetDlgItemText(IDC_VYR_CLOCK_RELAY_DATE), "15-Jun-2003");
                 EXPECT_EQ(d.GetDlgItemText(IDC_VYR_CLOCK_RELAY_TIME), "08:30:00");
                 EXPECT_EQ(d.GetDlgItemText(IDC_VYR_CLOCK_DOWNLOAD), "Download\nTo Relay");
                 EXPECT_EQ(d.GetDlgItemText(IDC_VYR_CLOCK_UPLOAD), "    Upload\nFrom Relay");
                 EXPECT_EQ(relay.Holds(), 0) << "the link is let go after the read";

                 // The computer clock runs on.
                 m_time.SetWallClock(LocalInstant(2003, 12, 31, 14, 5, 10));
                 // The dialog refreshes the computer time by itself, so the test lets events run
                 // until the new second appears, for 3 seconds at most. The relay time next to it
                 // must stay as it was read.
                 EXPECT_TRUE(QTest::qWaitFor(
                     [&] { return d.GetDlgItemText(IDC_VYR_CLOCK_COMPUTER_TIME) == "14:05:10"; }, 3000));
                 EXPECT_EQ(d.GetDlgItemText(IDC_VYR_CLOCK_RELAY_TIME), "08:30:00");
                 Grab(d, "vyr-clock");

                 EnterText(d, IDC_VYR_CLOCK_RELAY_DATE, "29-Feb-2004");
                 EnterText(d, IDC_VYR_CLOCK_RELAY_TIME, "12:00:01");
                 AnswerPassword();
                 // The password answer had to be queued before this click, because the password
                 // dialog opens and closes within it.
                 Click(d, IDC_VYR_CLOCK_DOWNLOAD);
             });
    EXPECT_THAT(boxes.Texts(), ElementsAre("Download to the relay was successful."));
    ASSERT_EQ(relay.m_sent.size(), 1u);
    EXPECT_EQ(relay.m_sent[0].m_strPassword, "1234");
    // The record holds hour, minute, second, day, month and two-digit year, so 12:00:01 on
    // 29-Feb-2004 is sent as 12, 0, 1, 29, 2, 4.
    EXPECT_EQ(Clock(relay.m_sent[0].m_alClock), (std::vector<int32_t>{12, 0, 1, 29, 2, 4}));
    EXPECT_THAT(relay.m_nHeldAtCall, ElementsAre(1, 1)) << "the read and the send hold the link";
    EXPECT_EQ(relay.Holds(), 0);
    EXPECT_TRUE(memory.MustAsk()) << "not to be remembered";
}

TEST_F(VyrClockDlgTest, AWrongEntryIsToldOnItsFieldAndNothingIsSent)
{
    struct Case
    {
        const char* m_pszDate;
        const char* m_pszTime;
        const char* m_pszMessage;
        int m_nEdit;
        const char* m_pszSelected;
    };
    // The last column is what the dialog selects for retyping. A day or an hour out of range is
    // marked alone, such as "29" or "24"; a wrong month name, year or format marks the whole
    // field.
    const Case cases[] = {
        {"29-Feb-2003", "10:00:00",
         "Invalid Date Entry.  The year entered is not a leap year.  Day must be from 1 to 28.",
         IDC_VYR_CLOCK_RELAY_DATE, "29"},
        {"31-Apr-2004", "10:00:00", "Invalid Date Entry.  Day must be from 1 to 30.", IDC_VYR_CLOCK_RELAY_DATE, "31"},
        {"15-feb-2004", "10:00:00", "Invalid Date Entry.  Month must be correct 3 character abbreviation.",
         IDC_VYR_CLOCK_RELAY_DATE, "15-feb-2004"},
        {"15-Feb-1979", "10:00:00", "Invalid Date Entry.  Year must be from 1980 to 2079.", IDC_VYR_CLOCK_RELAY_DATE,
         "15-Feb-1979"},
        {"", "10:00:00", "Invalid Entry.  Date and Time must match format of Computer Date and Time above.",
         IDC_VYR_CLOCK_RELAY_DATE, ""},
        {"15-Feb-2004", "24:00:00", "Invalid Time Entry.  Hours must be from 1 to 23.", IDC_VYR_CLOCK_RELAY_TIME, "24"},
        {"15-Feb-2004", "10:00:00 PM",
         "Invalid Entry.  Date and Time must match format of Computer Date and Time above.", IDC_VYR_CLOCK_RELAY_TIME,
         "10:00:00 PM"},
    };
    // With a password remembered no dialog stands between the click and the check of the entries,
    // and an entry accepted by mistake would reach the relay and show up in m_sent.
    memory.Store("1234", true);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.m_pszDate) + " " + c.m_pszTime);
        CScriptedMessageBoxes shown;
        CVyrClockDlg dlg(memory, relay, kDayMonthYear);
        QWidget* focus = nullptr;
        std::string selected;
        RunModal(runner, dlg,
                 [&](CVyrClockDlg& d)
                 {
                     EnterText(d, IDC_VYR_CLOCK_RELAY_DATE, c.m_pszDate);
                     EnterText(d, IDC_VYR_CLOCK_RELAY_TIME, c.m_pszTime);
                     Click(d, IDC_VYR_CLOCK_DOWNLOAD);
                     // Focus and selection are read while the dialog is up; the widget pointer
                     // stays good for the comparison below because dlg lives to the end of the
                     // loop body.
                     focus = d.focusWidget();
                     selected = d.GetDlgItemAs<QLineEdit>(c.m_nEdit)->selectedText().toStdString();
                 });
        ASSERT_EQ(shown.Shown().size(), 1u);
        EXPECT_EQ(shown.Shown()[0].m_strText, c.m_pszMessage);
        EXPECT_EQ(shown.Shown()[0].m_nType & MB_ICONMASK, unsigned(MB_ICONEXCLAMATION));
        EXPECT_EQ(shown.Shown()[0].m_nBeepsBefore, 1u);
        EXPECT_EQ(focus, dlg.GetDlgItem(c.m_nEdit));
        EXPECT_EQ(selected, c.m_pszSelected);
    }
    EXPECT_TRUE(relay.m_sent.empty());
}

// Fields set from the computer send the computer's clock of the moment of sending; a 12-hour time of midnight is
// hour 0, of noon hour 12.
TEST_F(VyrClockDlgTest, FieldsTakenFromTheComputerSendItsClockAtEachDownload)
{
    memory.Store("1234", true);
    CVyrClockDlg dlg(memory, relay, CClockPictures{"M/d/yy", '/', "h:mm:ss AP", ':'});
    RunModal(runner, dlg,
             [&](CVyrClockDlg& d)
             {
                 // From here on both fields follow the computer instead of holding a fixed text.
                 Click(d, IDC_VYR_CLOCK_TAKE_DATE);
                 Click(d, IDC_VYR_CLOCK_TAKE_TIME);
                 EXPECT_EQ(d.GetDlgItemText(IDC_VYR_CLOCK_RELAY_DATE), "12/31/03");
                 EXPECT_EQ(d.GetDlgItemText(IDC_VYR_CLOCK_RELAY_TIME), "2:05:09 PM");
                 // The clock moves without another click on the two buttons, so each download has
                 // to take the time anew. At 00:01:30 the field reads 12:01:30 AM and hour 0 is
                 // sent; at 12:01:30 it reads PM and hour 12 is sent.
                 for (int nHour : {0, 12})
                 {
                     m_time.SetWallClock(LocalInstant(2004, 2, 29, nHour, 1, 30));
                     Click(d, IDC_VYR_CLOCK_DOWNLOAD);
                     EXPECT_EQ(d.GetDlgItemText(IDC_VYR_CLOCK_RELAY_TIME), nHour == 0 ? "12:01:30 AM" : "12:01:30 PM");
                 }
                 EXPECT_EQ(d.GetDlgItemText(IDC_VYR_CLOCK_RELAY_DATE), "2/29/04");
                 // Typing takes the time back from the computer.
                 EnterText(d, IDC_VYR_CLOCK_RELAY_TIME, "12:15:00 AM");
                 Click(d, IDC_VYR_CLOCK_DOWNLOAD);
             });
    ASSERT_EQ(relay.m_sent.size(), 3u);
    EXPECT_EQ(Clock(relay.m_sent[0].m_alClock), (std::vector<int32_t>{0, 1, 30, 29, 2, 4}));
    EXPECT_EQ(Clock(relay.m_sent[1].m_alClock), (std::vector<int32_t>{12, 1, 30, 29, 2, 4}));
    // Only the time was typed, so 12:15:00 AM gives 0, 15, 0, while the date still comes from the
    // computer. Each field follows or stops following on its own.
    EXPECT_EQ(Clock(relay.m_sent[2].m_alClock), (std::vector<int32_t>{0, 15, 0, 29, 2, 4}));
    EXPECT_EQ(relay.m_sent[2].m_strPassword, "1234") << "the remembered password";
    EXPECT_EQ(runner.Run().size(), 1u) << "the remembered password is not asked for";
}

TEST_F(VyrClockDlgTest, AClockNotReadOrNotSentIsToldAndCancelSendsNothing)
{
    // Set before the dialog opens, because opening already reads the relay clock. The failure is
    // told, and the relay fields stay empty while the computer's clock is shown.
    relay.m_bReads = false;
    CVyrClockDlg dlg(memory, relay, kDayMonthYear);
    RunModal(runner, dlg,
             [&](CVyrClockDlg& d)
             {
                 EXPECT_EQ(d.GetDlgItemText(IDC_VYR_CLOCK_RELAY_DATE), "");
                 EXPECT_EQ(d.GetDlgItemText(IDC_VYR_CLOCK_COMPUTER_DATE), "31-Dec-2003");
                 // Cancel in the password dialog ends the download before any relay traffic.
                 AnswerModal<CVyrPasswordDlg>(runner, IDCANCEL);
                 // The relay date is still empty, yet no format message appears in the list at the
                 // end: the password is asked for before the entries are checked.
                 Click(d, IDC_VYR_CLOCK_DOWNLOAD);
                 EXPECT_TRUE(relay.m_sent.empty());

                 relay.m_bReads = true;
                 relay.m_alClock[0] = 23;
                 Click(d, IDC_VYR_CLOCK_UPLOAD);
                 EXPECT_EQ(d.GetDlgItemText(IDC_VYR_CLOCK_RELAY_TIME), "23:30:00");
                 relay.m_bSends = false;
                 memory.Store("9999", true);
                 Click(d, IDC_VYR_CLOCK_DOWNLOAD);
             });
    // One message for each relay operation, in order: the read on opening, the upload, the refused
    // send. The cancelled download adds none.
    EXPECT_THAT(boxes.Texts(), ElementsAre("Failed to Get Date & Time!", "Upload from the relay was successful.",
                                           "Failed to Send Date & Time!"));
    // The relay records the call even though it answers with a failure, so the data sent can still
    // be checked: hour 23 was set above, the other fields are the relay's starting values.
    ASSERT_EQ(relay.m_sent.size(), 1u);
    EXPECT_EQ(Clock(relay.m_sent[0].m_alClock), (std::vector<int32_t>{23, 30, 0, 15, 6, 3}));
    EXPECT_EQ(relay.Holds(), 0);
}
} // namespace
