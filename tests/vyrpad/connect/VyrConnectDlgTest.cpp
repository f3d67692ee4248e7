/*
 * Checks the plug-in's string table and the dialogs that ask for the relay password and for a new
 * one. Each dialog test first queues a script for the window to come, then makes the call that
 * opens it; the script types and clicks inside the modal run, and the checks after it read the
 * returned passwords, the message boxes shown and the number of dialogs run. The password memory
 * of the fixture links one call to the next, since it decides whether a dialog opens at all.
 */
#include "vyrpad/connect/VyrEnterStringDlg.h"
#include "vyrpad/connect/VyrPasswordDlg.h"
#include "vyrpad/connect/model/VyrConnectIds.h"
#include "vyrpad/control/VyrClockDlg.h"
#include "vyrpad/control/model/VyrControlIds.h"
#include "vyrpad/shell/VyrPasswordMemory.h"
#include "vyrpad/start/Vyr6100Catalog.h"
#include "vyrpad/start/Vyr6100XCatalog.h"
#include "vyrpad/start/VyrFirmwareVersionDlg.h"
#include "vyrpad/start/model/VyrStartIds.h"

#include "resources/vyrpad/Resource.h"
#include "resources/vyrpad/VyrpadResources.h"
#include "vyrpad/records/VyrRecordStrings.h"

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
#include <sstream>
#include <string>
#include <vector>

namespace
{
using namespace DialogDriver;
using namespace vyr;
using testing::ElementsAre;
using testing::IsEmpty;

// What a masked edit shows.
std::string Shown(CDialog& dlg, int nID)
{
    // displayText gives the text as drawn, with the mask characters in place of what was typed;
    // text would give the password itself.
    return dlg.GetDlgItemAs<QLineEdit>(nID)->displayText().toStdString();
}

void Grab(QWidget& window, const char* name)
{
    // ASSERT leaves this helper alone and not the test that called it, so a missing folder is
    // recorded as a failure while the dialog script runs on. mkpath also succeeds when the folder
    // is already there.
    ASSERT_TRUE(QDir().mkpath(QUOREL_TEST_ARTIFACTS));
    EXPECT_TRUE(window.grab().save(QString(QUOREL_TEST_ARTIFACTS) + "/" + name + ".png"));
}

// gtest builds a new fixture for each test, so a password remembered in one test is unknown to the
// next.
class VyrDlgTest : public testing::Test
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
    // Every numbered line of the data compiled in is a text of the table.
    size_t nLines = 0;
    std::istringstream data{std::string(VyrpadStringsText())};
    for (std::string line; std::getline(data, line);)
        if (!line.empty() && line[0] != '#')
            ++nLines;
    // Without this floor an empty data text would pass the next check with 0 equal to 0.
    EXPECT_GT(nLines, 400u);
    // A line dropped by the loader, or two lines merged into one entry, makes the two counts
    // differ.
    EXPECT_EQ(VyrpadResources().Strings().GetCount(), nLines);
    // The addresses are compared: the module registered under the name has to be the same object,
    // not a second table with equal texts.
    EXPECT_EQ(CResourceModule::Find("Vyrpad"), &VyrpadResources());
    EXPECT_EQ(LoadVyrString(IDS_PASSWORD_NOT_CHANGED), "Password Error !\nPassword Not Changed.");
    EXPECT_EQ(LoadVyrString(IDS_VYR_FILE_FILTER), "VYR Relay Files (*.vyr)|*.vyr|All Files (*.*)|*.*||");
    EXPECT_EQ(LoadVyrString(IDS_FORCE_DE_ENERGIZE), " De-Energize") << "the leading blank is the relay's text";
}

TEST_F(VyrDlgTest, PasswordFormIsCheckedAndARememberedPasswordAsksNoMore)
{
    // The script is only queued here and runs when AskRelayPassword opens the dialog further down.
    // Its click on OK decides the result, not the IDCANCEL passed along with it.
    AnswerModal<CVyrPasswordDlg>(runner, IDCANCEL,
                                 [&](CVyrPasswordDlg& d)
                                 {
                                     EXPECT_EQ(d.GetWindowText(), "Password");
                                     EXPECT_FALSE(Visible(d, IDC_VYR_PASSWORD_CHANGE));
                                     for (const char* wrong : {"ab12", "ABC", "ABCDE", "AB-1"})
                                     {
                                         // The four texts fail for different reasons: small
                                         // letters, three characters, five characters and a
                                         // hyphen. Each must leave the dialog open with the focus
                                         // back in the field.
                                         d.SetDlgItemText(IDC_VYR_PASSWORD, wrong);
                                         Click(d, IDOK);
                                         EXPECT_TRUE(d.isVisible()) << wrong;
                                         EXPECT_EQ(d.focusWidget(), d.GetDlgItem(IDC_VYR_PASSWORD)) << wrong;
                                     }
                                     // A blank counts as a character of the password, so "AB 1"
                                     // has the full four.
                                     d.SetDlgItemText(IDC_VYR_PASSWORD, "AB 1");
                                     EXPECT_EQ(Shown(d, IDC_VYR_PASSWORD), "****");
                                     Click(d, IDC_VYR_PASSWORD_REMEMBER);
                                     Grab(d, "vyr-password");
                                     Click(d, IDOK);
                                 });
    EXPECT_TRUE(CVyrPasswordDlg::AskRelayPassword(memory, false, password, newPassword));
    // One message for each of the four refused texts and none for "AB 1".
    EXPECT_THAT(boxes.Texts(),
                ElementsAre("Password Error !", "Password Error !", "Password Error !", "Password Error !"));
    EXPECT_EQ(password, "AB 1");

    // Remembered: the next relay write does not ask and uses the same password.
    password.clear();
    // The password was emptied first, so the value checked below can only have come from the
    // memory. The count of dialogs run stays at 1.
    EXPECT_TRUE(CVyrPasswordDlg::AskRelayPassword(memory, false, password, newPassword));
    EXPECT_EQ(runner.Run().size(), 1u);
    EXPECT_EQ(password, "AB 1");

    // Forgotten (off line, unloaded): the dialog asks again; Cancel ends the write.
    memory.Forget();
    // No script is queued for this run, and the dialog ends as if cancelled: the call returns
    // false and the count goes up to 2.
    EXPECT_FALSE(CVyrPasswordDlg::AskRelayPassword(memory, false, password, newPassword));
    EXPECT_EQ(runner.Run().size(), 2u);
}

// OK is clicked three times in the same password dialog, and each click opens the Enter String
// dialog anew: first with the pre-filled texts, then cancelled, then with two equal passwords. The
// inner answers are queued from within the outer script because the inner dialog opens during the
// click on OK.
TEST_F(VyrDlgTest, TheChangeStepTakesTwoEqualNewPasswords)
{
    AnswerModal<CVyrPasswordDlg>(
        runner, IDCANCEL,
        [&](CVyrPasswordDlg& d)
        {
            EXPECT_TRUE(Visible(d, IDC_VYR_PASSWORD_CHANGE));
            d.SetDlgItemText(IDC_VYR_PASSWORD, "1234");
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
                    // Both fields come filled with four masked characters, so they look alike
                    // although their texts differ.
                    EXPECT_EQ(Shown(e, IDC_VYR_ENTER_FIRST), "****");
                    EXPECT_EQ(Shown(e, IDC_VYR_ENTER_SECOND), "****");
                    Grab(e, "vyr-enter-string");
                    Click(e, IDOK);
                });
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
    // Three change steps leave a single message: the differing texts are told, while Cancel and
    // the accepted pair are silent.
    EXPECT_THAT(boxes.Texts(), ElementsAre("Password Error !\nPassword Not Changed."));
    EXPECT_EQ(password, "1234");
    EXPECT_EQ(newPassword, "9 9Z");
    EXPECT_TRUE(memory.MustAsk()) << "not to be remembered";
}

TEST_F(VyrDlgTest, WithoutChangeATickedBoxStartsNoChangeStep)
{
    // The dialog is built directly instead of through AskRelayPassword, so its members can be read
    // after it has closed, and m_bAllowChange keeps its initial value.
    CVyrPasswordDlg dlg(memory);
    const int nResult = RunModal(runner, dlg,
                                 [&](CVyrPasswordDlg& d)
                                 {
                                     d.SetDlgItemText(IDC_VYR_PASSWORD, "ABCD");
                                     // The tick is set from code and not by a click, so it gets
                                     // there even though no change was allowed. OK must then go by
                                     // the permission and not by the tick.
                                     d.CheckDlgButton(IDC_VYR_PASSWORD_CHANGE, BST_CHECKED);
                                     Click(d, IDOK);
                                 });
    EXPECT_EQ(nResult, IDOK);
    EXPECT_EQ(runner.Run().size(), 1u) << "no Enter String dialog";
    EXPECT_EQ(dlg.m_strNewPassword, "");
}
} // namespace
