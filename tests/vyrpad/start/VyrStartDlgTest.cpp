/*
 * Opens the real catalog builder and version dialogs and works them as a user would, by typing,
 * choosing and clicking. Each test queues its script with the runner before it calls DoModal. The
 * script runs while the dialog is open, and the code queued with it becomes the result only when
 * the script has not closed the dialog itself. What can be seen only in the open window is checked
 * or copied inside the script, and the outcome is checked after DoModal returns. Message boxes are
 * recorded, so their texts can be compared.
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
#include <string>
#include <vector>

namespace
{
using namespace DialogDriver;
using namespace vyr;
using testing::ElementsAre;
using testing::IsEmpty;

// Both range lists belong to the same dialog, and the configuration decides which of them is
// visible.
constexpr int kThreeWindingRange = 1018;
constexpr int kTwoWindingRange = 1017;

// Saves a picture of the window; no test here compares it with anything. The return type has to be
// void, because a failing ASSERT_TRUE leaves the function with a plain return.
void Grab(QWidget& window, const char* name)
{
    // mkpath also succeeds when the directory is already there. A failure here ends this helper,
    // but not the test that called it.
    ASSERT_TRUE(QDir().mkpath(QUOREL_TEST_ARTIFACTS));
    EXPECT_TRUE(window.grab().save(QString(QUOREL_TEST_ARTIFACTS) + "/" + name + ".png"));
}

// GoogleTest builds a new fixture for each test, so every test has its own runner and its own
// record of messages.
class VyrDlgTest : public testing::Test
{
protected:
    CScriptedModalRunner runner;
    CScriptedMessageBoxes boxes;
    CVyrPasswordMemory memory;
    std::string password;
    std::string newPassword;
};

// Types each text into a newly opened builder, then checks both what the edit shows and what the
// user was told. A wrong character is corrected in place, while a text of the wrong length or
// shape is dropped for the number shown before.
TEST_F(VyrDlgTest, TypedCatalogNumbersAreToldAndTheLastGoodOneShownAgain)
{
    struct Case
    {
        bool m_bVyr6100X; // else the VYR6100 builder
        const char* m_pszTyped;
        const char* m_pszShown;
        std::vector<std::string> m_messages;
    };
    // Length alone does not decide. "831V040261110" and "831V0402-6111" both have 13 characters,
    // but the first lacks just the dash and is completed silently, while the second has its dash
    // and lacks a digit. "731V04020-6111" has the full 14 characters with the dash one place too
    // far right, so it is not valid. Positions count from 1 and include the dash, which makes the
    // last digit position 14.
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
        // Declared inside the loop so that each case has its own record. While it is alive it
        // receives the boxes, so the exact comparison below is not disturbed by earlier cases.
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
        // The script types and reads but presses no button, so the dialog ends with the IDCANCEL
        // given here.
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
            // The type also carries bits for the buttons, so the mask leaves just the icon to
            // compare.
            EXPECT_EQ(box.m_nType & MB_ICONMASK, unsigned(MB_ICONEXCLAMATION));
            EXPECT_EQ(box.m_strCaption, "") << "no caption of its own";
            EXPECT_EQ(box.m_nBeepsBefore, 1u) << "a warning beep first";
        }
    }
}

// Follows one number through linked choices: the configuration swaps the range list, the port
// narrows the protocols, and OK reports the firmware through the callback.
TEST_F(VyrDlgTest, Vyr6100XListsFollowTheConfigurationAndOkSetsTheFirmware)
{
    CVyr6100XCatalog dlg;
    dlg.SetCatalogNumber(LoadVyrString(IDS_VYR6100X_CATALOG));
    float fFirmware = 0;
    std::string firmwareText;
    // Called with the version as a number and as text; both are kept, because they are checked
    // separately below.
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
                      // 'T' is a three-winding configuration, so the two lists change places. The
                      // list that was hidden must be visible before the script chooses from it.
                      Choose(dlg, IDC_VYR6100X_CONFIGURATION, "T");
                      EXPECT_FALSE(Visible(dlg, kTwoWindingRange));
                      EXPECT_TRUE(Visible(dlg, kThreeWindingRange));
                      EXPECT_EQ(Items(dlg, kThreeWindingRange).back(), LoadVyrString(IDS_CURRENT_RANGE_L));
                      Choose(dlg, kThreeWindingRange, "L");
                      EXPECT_EQ(dlg.GetDlgItemText(IDC_VYR6100X_CATALOG), "831TL402-61110");
                      // List 1010 writes the eighth character, the rear port, and list 1019 offers
                      // the protocols for the last one. Port 7 leaves protocol 4 alone on offer,
                      // so this single choice turns 831TL402-61110 into 831TL407-61114.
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

// Checks that the Version dialog opened by Advanced works from the number now in the edit, and not
// from the one the builder was opened with.
TEST_F(VyrDlgTest, AdvancedOffersTheVersionsOfTheConfiguration)
{
    CVyr6100XCatalog dlg;
    dlg.SetCatalogNumber("831V0402-61110");
    float fFirmware = 0;
    dlg.m_fnSetFirmware = [&](float fVersion, const std::string&) { fFirmware = fVersion; };
    std::vector<std::string> versions;
    runner.Answer(IDCANCEL,
                  [&](QDialog&)
                  {
                      // The builder starts with the two-winding 'V'. Typing 'Q' makes it three
                      // windings, which is why the list below has the seven versions from 3.01 on.
                      Type(dlg, IDC_VYR6100X_CATALOG, "831QC402-61110");
                      Click(dlg, IDC_VYR6100X_ADVANCED);
                      Click(dlg, IDOK);
                  });
    // Queued before DoModal although it runs second: the click on Advanced opens this dialog from
    // inside the first script, and the click on OK there waits until it has closed.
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
    // 3.10 is kept although it is lower than 3.22. Only a two-winding version, such as the
    // starting 2.42, is raised for a three-winding relay.
    EXPECT_FLOAT_EQ(fFirmware, 3.10f);
    EXPECT_EQ(dlg.m_model.m_nVersionIndex, 2);

    // A wrong number opens no Version dialog.
    CVyr6100Catalog vyr6100;
    vyr6100.SetCatalogNumber(LoadVyrString(IDS_VYR6100_CATALOG));
    // No answer is queued for a Version dialog this time, since the incomplete number has to stop
    // Advanced before it opens one.
    runner.Answer(IDCANCEL,
                  [&](QDialog&)
                  {
                      vyr6100.SetDlgItemText(IDC_VYR6100_CATALOG, "731V0402");
                      Click(vyr6100, IDC_VYR6100_ADVANCED);
                  });
    EXPECT_EQ(vyr6100.DoModal(), IDCANCEL);
    // The last dialog run is the builder itself, so nothing was opened after it. The single
    // message also shows that the first half of the test raised none.
    EXPECT_EQ(runner.Run().back().m_strTitle, "Create VYR6100 Catalog Number");
    EXPECT_THAT(boxes.Texts(), ElementsAre("The catalog number is not completed."));
}

// The same kind of incomplete number that brings a message elsewhere must not hold up a user who
// is leaving.
TEST_F(VyrDlgTest, CancelWithAnIncompleteNumberSaysNothingAndKeepsTheFirmware)
{
    CVyr6100Catalog dlg;
    dlg.SetCatalogNumber(LoadVyrString(IDS_VYR6100_CATALOG));
    bool bFirmwareSet = false;
    dlg.m_fnSetFirmware = [&](float, const std::string&) { bFirmwareSet = true; };
    runner.Answer(IDOK,
                  [&](QDialog&)
                  {
                      dlg.SetDlgItemText(IDC_VYR6100_CATALOG, "731V04");
                      // The focus moves to Cancel before the edit reports its loss, so a handler
                      // that asks where the focus went finds the button. The other order would not
                      // stand for a click on Cancel.
                      dlg.GetDlgItem(IDCANCEL)->setFocus();
                      dlg.SendCommand(IDC_VYR6100_CATALOG, EN_KILLFOCUS);
                      Click(dlg, IDCANCEL);
                  });
    // The queued code is IDOK, so IDCANCEL can only come from the click.
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_THAT(boxes.Texts(), IsEmpty());
    EXPECT_FALSE(bFirmwareSet);
}

// Enter must not reach the default button here: it completes the number, adding the dash, and
// leaves the dialog open.
TEST_F(VyrDlgTest, EnterInTheVyr6100EditChecksTheNumberAndStays)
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
                      // keyClick delivers the key before it returns, so the next two lines see the
                      // dialog as Enter left it.
                      QTest::keyClick(edit, Qt::Key_Return);
                      bOpen = dlg.isVisible();
                      shown = edit->text().toStdString();
                      Grab(dlg, "vyr6100-catalog");
                  });
    // Nothing in the script closes the dialog, so the queued IDCANCEL is the result; an Enter that
    // had pressed OK would give IDOK.
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_TRUE(bOpen);
    EXPECT_EQ(shown, "731V0405-61110");
    EXPECT_THAT(boxes.Texts(), IsEmpty());
}

// Unlike the VYR6100 builder, this one passes the focus on after the check, so Enter pressed twice
// accepts the number.
TEST_F(VyrDlgTest, EnterInTheVyr6100XEditMovesToTheConfigurationAndASecondEnterCloses)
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
                      // Sent to whatever has the focus now, which is no longer the edit; this
                      // second Enter acts as OK.
                      QTest::keyClick(dlg.focusWidget(), Qt::Key_Return);
                  });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_TRUE(bOpen);
    EXPECT_EQ(shown, "831R0402-61110");
    EXPECT_EQ(dlg.GetCatalogNumber(), "831R0402-61110");
    EXPECT_THAT(boxes.Texts(), IsEmpty());
}
} // namespace
