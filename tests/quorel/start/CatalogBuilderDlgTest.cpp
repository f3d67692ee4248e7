/*
 * Drives the catalog number dialogs as a user would and checks that the typed number, the lists
 * beside it, the messages, the focus and the firmware in the document agree. A test first queues
 * its answers on the runner, then opens the dialog modally, and the queued callback types, chooses
 * and clicks while the dialog is open. Values that would be lost on closing are copied to locals
 * in the callback and checked afterwards. The dialogs of a test share the fixture's document,
 * which OK changes and Cancel leaves alone.
 */
#include "quorel/shell/QuorelDoc.h"
#include "quorel/start/FirmwareVersionDlg.h"
#include "quorel/start/Kzr4300XCatalog.h"
#include "quorel/start/Kzr6100Catalog.h"
#include "quorel/start/Kzr6100XCatalog.h"
#include "quorel/start/model/StartIds.h"
#include "resources/quorel/QuorelResources.h"
#include "resources/quorel/Resource.h"

#include "platform/ResourceModule.h"
#include "platform/ui/ControlStyles.h"
#include "tests/support/ui/DialogDriver.h"
#include "tests/support/ui/ScriptedMessageBoxes.h"
#include "tests/support/ui/ScriptedModalRunner.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
using namespace DialogDriver;
using testing::ElementsAre;
using testing::IsEmpty;

// Control ids of three lists in the KZR6100X dialog. In 930E4212-61110 their codes are the fourth,
// fifth and sixth characters: E, 4 and 2.
constexpr int kConfiguration = 1020;
constexpr int kCurrentRange = 1017;
constexpr int kControlVoltage = 1022;

// Google Test builds a new fixture for each test, so changes to the document do not reach the next
// test. Cases looped over inside one test do share the document.
class CatalogBuilderDlgTest : public testing::Test
{
protected:
    CatalogBuilderDlgTest()
    {
        // The members are already constructed when this body runs, so the document is first built
        // and then, after this call, reset to its defaults.
        QuorelResources();
        doc.ResetToDefaults();
    }

    CScriptedModalRunner runner;
    CScriptedMessageBoxes boxes;
    // Dialogs get the document in their constructor and are locals of the tests, so they are gone
    // before it is destroyed.
    CQuorelDoc doc;
};

TEST_F(CatalogBuilderDlgTest, Kzr6100XNumberAndListsStayInStep)
{
    CKzr6100XCatalog dlg(doc);
    dlg.SetCatalogNumber(LoadString(CKzr6100XCatalogBuilder::kDefaultCatalogId));
    // The scripted result is the opposite of the one expected from DoModal. The test can therefore
    // only pass if the click on OK in the callback closed the dialog.
    runner.Answer(IDCANCEL,
                  [&](QDialog&)
                  {
                      EXPECT_EQ(dlg.GetWindowText(), "Create KZR6100X Catalog Number");
                      EXPECT_EQ(dlg.GetDlgItemText(IDC_KZR6100X_CATALOG), "830R0412-61110");
                      EXPECT_EQ(Current(dlg, IDC_KZR6100X_STYLE), "8 = ANSI");
                      EXPECT_EQ(Current(dlg, 1010), "2 = Auxiliary Port & RS-232 (isolated)");

                      // Thirteen characters without a hyphen are accepted: the dialog puts it in
                      // after the eighth, giving 830R0412 and 61110, and shows no message.
                      Type(dlg, IDC_KZR6100X_CATALOG, "830R041261110");
                      EXPECT_EQ(dlg.GetDlgItemText(IDC_KZR6100X_CATALOG), "830R0412-61110");
                      EXPECT_THAT(boxes.Texts(), IsEmpty());

                      // The configuration brings the SE ranges; the current range follows.
                      Choose(dlg, kConfiguration, "E");
                      // One choice changes two characters: R becomes E, and the 0 after it becomes
                      // 4 because the current range list was refilled.
                      EXPECT_EQ(dlg.GetDlgItemText(IDC_KZR6100X_CATALOG), "830E4412-61110");
                      EXPECT_EQ(Items(dlg, kCurrentRange).size(), 6u);
                      EXPECT_EQ(Current(dlg, kCurrentRange), LoadString(40025));
                      Choose(dlg, IDC_KZR6100X_STYLE, "9");
                      // The whole list is compared, so a missing, extra or reordered control
                      // voltage for style 9 fails the test.
                      EXPECT_EQ(Items(dlg, kControlVoltage),
                                (std::vector<std::string>{LoadString(45795), LoadString(45796), LoadString(45797),
                                                          LoadString(45798), LoadString(45799)}));
                      Choose(dlg, kControlVoltage, "2");
                      // The three choices add up: 830R0412 became 830E4412 with the configuration,
                      // 930E4412 with the style and 930E4212 with the control voltage.
                      EXPECT_EQ(dlg.GetDlgItemText(IDC_KZR6100X_CATALOG), "930E4212-61110");

                      // Typing follows the number with the lists.
                      dlg.SetDlgItemText(IDC_KZR6100X_CATALOG, "830R0912-61110");
                      // The lists follow the text at once, before any loss of focus is reported:
                      // the 9 in 0912 selects the control voltage and the leading 8 the style.
                      EXPECT_EQ(Current(dlg, kControlVoltage), LoadString(45799));
                      EXPECT_EQ(Current(dlg, IDC_KZR6100X_STYLE), "8 = ANSI");
                      // Leaving the edit box for OK validates the typed number.
                      dlg.SendCommand(IDC_KZR6100X_CATALOG, EN_KILLFOCUS);
                      Click(dlg, IDOK);
                  });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.GetCatalogNumber(), "830R0912-61110");
    EXPECT_FLOAT_EQ(doc.m_model.m_fFirmware, 5.41f);
    EXPECT_EQ(doc.m_strFirmware, "V5.41");
    EXPECT_THAT(boxes.Texts(), IsEmpty());
}

TEST_F(CatalogBuilderDlgTest, WrongNumbersAreToldAndTheLastGoodOneShownAgain)
{
    struct Case
    {
        bool m_bKzr6100X; // else the KZR4300X builder
        const char* m_pszTyped;
        // What the edit box must hold once the typed number has been refused or corrected.
        const char* m_pszShown;
        std::string m_strMessage;
    };
    // In order: one digit short, one digit too many, the right length but with the hyphen one
    // place late, and a first digit of 9 that the KZR4300X builder turns back into 8.
    const Case cases[] = {
        {true, "830R0412-6111", "830R0412-61110", LoadString(IDS_CATALOG_NOT_COMPLETED)},
        {true, "830R0412-611100", "830R0412-61110", LoadString(IDS_CATALOG_TOO_MANY)},
        {false, "820R04126-1110", "820R0412-61110", LoadString(IDS_CATALOG_NOT_VALID)},
        {false, "920R0412-61110", "820R0412-61110", "Corrected Catalog number error in postion 1."},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.m_pszTyped);
        // A recorder for this case alone, so that exactly one message can be expected below. It
        // receives the boxes although the fixture's own recorder still exists.
        CScriptedMessageBoxes shown;
        std::unique_ptr<CCatalogBuilderDlg> dlg;
        int nEdit = 0;
        if (c.m_bKzr6100X)
        {
            dlg = std::make_unique<CKzr6100XCatalog>(doc);
            nEdit = IDC_KZR6100X_CATALOG;
        }
        else
        {
            dlg = std::make_unique<CKzr4300XCatalog>(doc);
            nEdit = IDC_KZR4300X_CATALOG;
        }
        dlg->SetCatalogNumber(c.m_bKzr6100X ? "830R0412-61110" : "820R0412-61110");
        std::string afterwards;
        // Read while the dialog is open, since closing it may move the focus. The pointer is
        // compared before the dialog is destroyed at the end of the loop body.
        QWidget* focus = nullptr;
        runner.Answer(IDCANCEL,
                      [&](QDialog&)
                      {
                          Type(*dlg, nEdit, c.m_pszTyped);
                          afterwards = dlg->GetDlgItemText(nEdit);
                          focus = dlg->focusWidget();
                      });
        // The callback leaves the dialog open, so the scripted IDCANCEL ends it, and the result is
        // of no interest here.
        dlg->DoModal();
        EXPECT_EQ(afterwards, c.m_pszShown);
        EXPECT_EQ(focus, dlg->GetDlgItem(nEdit));
        // Must be an ASSERT, because the lines below index the first message. A failure here ends
        // the whole test, including the remaining cases.
        ASSERT_EQ(shown.Shown().size(), 1u);
        EXPECT_EQ(shown.Shown()[0].m_strText, c.m_strMessage);
        // The type also carries button flags, so the mask keeps just the icon bits for the
        // comparison.
        EXPECT_EQ(shown.Shown()[0].m_nType & MB_ICONMASK, unsigned(MB_ICONEXCLAMATION));
        EXPECT_EQ(shown.Shown()[0].m_nBeepsBefore, 1u) << "a warning beep first";
    }
}

TEST_F(CatalogBuilderDlgTest, EnterInTheEditValidatesAndASecondEnterCloses)
{
    CKzr6100XCatalog dlg(doc);
    dlg.SetCatalogNumber("830R0412-61110");
    bool bOpenAfterFirst = false;
    std::string afterFirst;
    runner.Answer(IDCANCEL,
                  [&](QDialog&)
                  {
                      auto* edit = dlg.GetDlgItemAs<QLineEdit>(IDC_KZR6100X_CATALOG);
                      edit->setFocus();
                      edit->setText("830R041261110");
                      // The first Enter only validates: the hyphen is added, the dialog stays open
                      // and the focus moves on to the style list.
                      QTest::keyClick(edit, Qt::Key_Return);
                      bOpenAfterFirst = dlg.isVisible();
                      afterFirst = edit->text().toStdString();
                      EXPECT_EQ(dlg.focusWidget(), dlg.GetDlgItem(IDC_KZR6100X_STYLE));
                      // Sent to whichever control has the focus now. As that is no longer the edit
                      // box, this Enter acts as OK.
                      QTest::keyClick(dlg.focusWidget(), Qt::Key_Return);
                  });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_TRUE(bOpenAfterFirst);
    EXPECT_EQ(afterFirst, "830R0412-61110");
    EXPECT_EQ(dlg.GetCatalogNumber(), "830R0412-61110");
}

TEST_F(CatalogBuilderDlgTest, CancelAfterAWrongNumberSaysNothing)
{
    CKzr6100XCatalog dlg(doc);
    dlg.SetCatalogNumber("830R0412-61110");
    // IDOK is scripted so that the IDCANCEL expected below can only come from the click on Cancel.
    runner.Answer(IDOK,
                  [&](QDialog&)
                  {
                      dlg.SetDlgItemText(IDC_KZR6100X_CATALOG, "XYZ");
                      // The focus goes from the edit box to Cancel.
                      dlg.GetDlgItem(IDCANCEL)->setFocus();
                      dlg.SendCommand(IDC_KZR6100X_CATALOG, EN_KILLFOCUS);
                      Click(dlg, IDCANCEL);
                  });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_THAT(boxes.Texts(), IsEmpty());
    EXPECT_EQ(doc.m_strFirmware, CQuorelDoc::kNoFirmwareText) << "the document is untouched";
}

TEST_F(CatalogBuilderDlgTest, OkSetsTheDocumentsFirmware)
{
    struct Case
    {
        const char* m_pszNumber;
        float m_fDocument;
        float m_fExpected;
        const char* m_pszText;
    };
    // With 830C the document's 1.92 becomes 1.95, and with 930E its 5.41 becomes 103.03, while
    // 830R keeps the 3.07 it finds.
    const Case cases[] = {
        {"830C0412-61110", 1.92f, 1.95f, "V1.95"},
        {"930E4012-61110", 5.41f, 103.03f, "V103.03"},
        {"830R0412-61110", 3.07f, 3.07f, "V3.07"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.m_pszNumber);
        // Set before the dialog is built, as the document still holds the firmware that the case
        // before left in it.
        doc.m_model.m_fFirmware = c.m_fDocument;
        CKzr6100XCatalog dlg(doc);
        dlg.SetCatalogNumber("830R0412-61110");
        runner.Answer(IDCANCEL,
                      [&](QDialog&)
                      {
                          Type(dlg, IDC_KZR6100X_CATALOG, c.m_pszNumber);
                          Click(dlg, IDOK);
                      });
        EXPECT_EQ(dlg.DoModal(), IDOK);
        EXPECT_EQ(dlg.GetCatalogNumber(), c.m_pszNumber);
        EXPECT_FLOAT_EQ(doc.m_model.m_fFirmware, c.m_fExpected);
        EXPECT_EQ(doc.m_strFirmware, c.m_pszText);
    }
}

TEST_F(CatalogBuilderDlgTest, AdvancedChoosesTheFirmwareInTheVersionDialog)
{
    struct Case
    {
        const char* m_pszNumber;
        // The firmware that OK stores when the version list is left as it opens.
        float m_fExpected;
        size_t m_nVersions;
    };
    const Case cases[] = {
        {"830R0412-61110", 1.91f, 25},
        {"830C0412-61110", 1.95f, 22},
        {"930E4012-61110", 101.92f, 2},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.m_pszNumber);
        CKzr6100XCatalog dlg(doc);
        dlg.SetCatalogNumber("830R0412-61110");
        std::vector<std::string> versions;
        std::string caption;
        runner.Answer(IDCANCEL,
                      [&](QDialog&)
                      {
                          Type(dlg, IDC_KZR6100X_CATALOG, c.m_pszNumber);
                          // Opens the version dialog from inside this callback, so the answer for
                          // it is queued second, and both must be queued before DoModal.
                          Click(dlg, IDC_KZR6100X_ADVANCED);
                          Click(dlg, IDOK);
                      });
        // The Version dialog: OK without touching its list.
        AnswerModal<CFirmwareVersionDlg>(runner, IDOK,
                                         [&](CFirmwareVersionDlg& versionDlg)
                                         {
                                             caption = versionDlg.GetWindowText();
                                             versions = Items(versionDlg, IDC_FIRMWARE_VERSION_LIST);
                                         });
        EXPECT_EQ(dlg.DoModal(), IDOK);
        EXPECT_EQ(caption, "Version");
        EXPECT_EQ(versions.size(), c.m_nVersions);
        EXPECT_FLOAT_EQ(doc.m_model.m_fFirmware, c.m_fExpected);
    }

    // A version chosen is offered again on the next opening.
    CKzr6100XCatalog dlg(doc);
    dlg.SetCatalogNumber("830C0412-61110");
    std::string shownAgain;
    // Three answers are used up in the order the dialogs open: the catalog dialog, then the
    // version dialog twice, once for each click on Advanced.
    runner.Answer(IDCANCEL,
                  [&](QDialog&)
                  {
                      Click(dlg, IDC_KZR6100X_ADVANCED);
                      Click(dlg, IDC_KZR6100X_ADVANCED);
                      Click(dlg, IDOK);
                  });
    AnswerModal<CFirmwareVersionDlg>(runner, IDCANCEL,
                                     [&](CFirmwareVersionDlg& versionDlg)
                                     {
                                         Choose(versionDlg, IDC_FIRMWARE_VERSION_LIST, "3.07");
                                         Click(versionDlg, IDOK);
                                     });
    AnswerModal<CFirmwareVersionDlg>(
        runner, IDOK, [&](CFirmwareVersionDlg& version) { shownAgain = Current(version, IDC_FIRMWARE_VERSION_LIST); });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(shownAgain, "3.07");
    // The dialog's own model remembers the position in the list, which lets the second opening
    // show 3.07 again. The document receives the version itself.
    EXPECT_EQ(dlg.m_model.m_nVersionIndex, 8);
    EXPECT_FLOAT_EQ(doc.m_model.m_fFirmware, 3.07f);
}

TEST_F(CatalogBuilderDlgTest, Kzr6100AndKzr4300XBuilders)
{
    CKzr6100Catalog kzr6100(doc);
    kzr6100.SetCatalogNumber(LoadString(CKzr6100CatalogBuilder::kDefaultCatalogId));
    std::vector<std::string> protocols;
    runner.Answer(IDCANCEL,
                  [&](QDialog&)
                  {
                      EXPECT_EQ(kzr6100.GetWindowText(), "Create KZR6100 Catalog Number");
                      Choose(kzr6100, 1040, "3 = INCOM");
                      // Read after INCOM is chosen, since that choice cuts the protocol list down
                      // to a single entry. It also puts the 3 before the hyphen in the number
                      // expected below.
                      protocols = Items(kzr6100, 1045);
                      Click(kzr6100, IDC_KZR6100_ADVANCED);
                      Click(kzr6100, IDOK);
                  });
    // Answers the version dialog that Advanced opens. Without a callback its list stays as it
    // opened, which gives 1.61.
    runner.Answer(IDOK);
    EXPECT_EQ(kzr6100.DoModal(), IDOK);
    EXPECT_EQ(kzr6100.GetCatalogNumber(), "730V0413-61110");
    EXPECT_THAT(protocols, ElementsAre("0 = Standard (10 - Byte protocol)"));
    EXPECT_FLOAT_EQ(doc.m_model.m_fFirmware, 1.61f);
    EXPECT_EQ(doc.m_strFirmware, "V1.61");

    CKzr4300XCatalog kzr4300x(doc);
    kzr4300x.SetCatalogNumber(LoadString(CKzr4300XCatalogBuilder::kDefaultCatalogId));
    runner.Answer(IDCANCEL,
                  [&](QDialog&)
                  {
                      EXPECT_FALSE(kzr4300x.IsDlgItemVisible(IDC_KZR4300X_STYLE));
                      EXPECT_FALSE(kzr4300x.IsDlgItemVisible(IDC_KZR4300X_ADVANCED));
                      // The KZR4300X builder does not take a 9 in front. It corrects the number to
                      // 820R0412-61110 and says so, and OK then accepts it.
                      Type(kzr4300x, IDC_KZR4300X_CATALOG, "920R0412-61110");
                      Click(kzr4300x, IDOK);
                  });
    EXPECT_EQ(kzr4300x.DoModal(), IDOK);
    EXPECT_EQ(kzr4300x.GetCatalogNumber(), "820R0412-61110");
    // The fixture's recorder covers both dialogs, so a single entry also shows that the KZR6100
    // half raised no message.
    EXPECT_THAT(boxes.Texts(), ElementsAre("Corrected Catalog number error in postion 1."));
    // The same document held 1.61 from the KZR6100 dialog, so this also shows that OK replaced it.
    EXPECT_FLOAT_EQ(doc.m_model.m_fFirmware, 1.01f) << "off line";
    EXPECT_EQ(doc.m_strFirmware, "V1.01");
}
} // namespace

namespace
{
// Mended: Enter in the KZR4300X number field validated again and again (the hidden style list took no focus),
// and the "Style" label stayed shown above nothing.
TEST_F(CatalogBuilderDlgTest, Kzr4300XEnterAfterAValidNumberClosesAndTheStyleLabelHides)
{
    CKzr4300XCatalog dlg(doc);
    dlg.SetCatalogNumber(LoadString(CKzr4300XCatalogBuilder::kDefaultCatalogId));
    bool bOpenAfterFirst = false;
    // Starts as true so that the test fails if the callback never runs. The callback clears it and
    // sets it again only for a label still shown.
    bool bStyleLabelShown = true;
    const int nResult = RunModal(runner, dlg,
                                 [&](CKzr4300XCatalog& shown)
                                 {
                                     bStyleLabelShown = false;
                                     // The label is looked up by its text, and isVisibleTo tells
                                     // whether it was hidden within the dialog, whatever the state
                                     // of the window itself.
                                     for (QLabel* label : shown.findChildren<QLabel*>())
                                         if (label->text() == "Style" && label->isVisibleTo(&shown))
                                             bStyleLabelShown = true;
                                     auto* edit = shown.GetDlgItemAs<QLineEdit>(IDC_KZR4300X_CATALOG);
                                     edit->setFocus();
                                     edit->setText("820R0412-61110");
                                     QTest::keyClick(edit, Qt::Key_Return);
                                     bOpenAfterFirst = shown.isVisible();
                                     // Goes to the control that has the focus after validation,
                                     // which must not be the edit box if this Enter is to close
                                     // the dialog with IDOK.
                                     QTest::keyClick(shown.focusWidget(), Qt::Key_Return);
                                 });
    EXPECT_EQ(nResult, IDOK);
    EXPECT_TRUE(bOpenAfterFirst);
    EXPECT_FALSE(bStyleLabelShown);
    EXPECT_EQ(dlg.GetCatalogNumber(), "820R0412-61110");
    EXPECT_THAT(boxes.Texts(), IsEmpty());
}
} // namespace
