/*
 * Drives the page of function rows and name boxes with simulated clicks and keys, and compares
 * what the widgets show with what reaches m_doc.m_fli. The fixture prepares the document, puts the
 * view over it, and Open() brings the page up in the settings sheet. A reply to a modal chooser is
 * queued before the click that opens it. The page's tab state is the second thing watched: a
 * user's change must turn it to kDataEdited, while filling or refreshing must leave it alone. The
 * last test runs the two choosers directly, without the page.
 */
#include "quorel/settings/FLIIndexNamesPage.h"
#include "quorel/frame/QuorelView.h"
#include "quorel/settings/InputFunctionDlg.h"
#include "quorel/settings/OutputFunctionDlg.h"
#include "quorel/settings/SettingsSheet.h"
#include "quorel/settings/SettingsSheetWnd.h"
#include "quorel/settings/model/SettingsIds.h"
#include "quorel/shell/QuorelDoc.h"
#include "resources/quorel/QuorelResources.h"

#include "tests/support/ui/DialogDriver.h"
#include "tests/support/ui/ScriptedMessageBoxes.h"
#include "tests/support/ui/ScriptedModalRunner.h"
#include "tests/support/ui/TempProfileFolder.h"

#include <QDir>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace
{
using namespace DialogDriver;

// Rows count from 1 but record slots from 0: Function(1) is the first ID itself and shows
// m_alIndex[0].
constexpr int Function(int nRow)
{
    return IDC_FLI_FUNCTION_FIRST + nRow - 1;
}
// Same counting for the name boxes: Name(5) is IDC_FLI_NAME_FIRST + 4 and edits m_aszName[4].
constexpr int Name(int nRow)
{
    return IDC_FLI_NAME_FIRST + nRow - 1;
}

// The document's settings sheet over the view, on the FLI Index && User Names page.
class FliIndexNamesPageTest : public testing::Test
{
protected:
    FliIndexNamesPageTest() : m_view(m_doc)
    {
        QuorelResources();
        m_doc.ResetToDefaults();
        m_doc.m_model.m_nRelayType = 3;
        m_doc.m_model.m_fFirmware = 5.41f;
        m_doc.m_model.m_strCatalog = "830R0412-61110";
        // Initialize works from the document, so type, firmware and catalog are set before it; a
        // test that switches the relay has to call it again.
        m_doc.m_fli.Initialize(m_doc);
        m_view.SetSheetFactory(MakeSettingsSheet);
        m_view.resize(1000, 700);
        m_view.show();
    }
    ~FliIndexNamesPageTest() override { m_view.CloseSettingsSheet(); }

    // Shows what the record holds at that moment, so tests seed m_doc first, or call
    // UpdateDisplay() after a later change. The cast to a reference throws std::bad_cast if the
    // page under this ID has another class.
    CFLIIndexNamesPage& Open()
    {
        m_view.OpenSettingsSheet();
        CSettingsSheet& sheet = static_cast<CSettingsSheetWnd*>(m_view.GetSettingsSheet())->GetSheet();
        sheet.SetActivePage(sheet.TabOf(kPageFliIndexNames));
        return dynamic_cast<CFLIIndexNamesPage&>(*sheet.FindPage(kPageFliIndexNames));
    }
    // ASSERT_TRUE returns from the function it stands in, so this must stay void, and a failed
    // mkpath ends the helper but not the test.
    void SaveGrab(QWidget& widget, const QString& name)
    {
        ASSERT_TRUE(QDir().mkpath(QUOREL_TEST_ARTIFACTS));
        widget.grab().save(QString(QUOREL_TEST_ARTIFACTS) + "/" + name);
    }
    int State() const { return m_doc.m_model.m_anTabState[kTabFliNames]; }

    // Members are built in this order and destroyed in reverse: the profile folder and the
    // scripted runners exist before the document and outlive it, and m_view comes last because it
    // is built on m_doc.
    CTempProfileFolder m_profile;
    CScriptedModalRunner m_runner;
    CScriptedMessageBoxes m_boxes;
    CQuorelDoc m_doc;
    CQuorelView m_view;
};

TEST_F(FliIndexNamesPageTest, RowsShowTheRecordAndAChosenFunctionIsStored)
{
    // 255 is the code of an unused row and shows as "----"; 200 has no name in this relay's list
    // and shows as "?".
    m_doc.m_fli.m_alIndex[0] = 255;
    m_doc.m_fli.m_alIndex[1] = 200;
    std::strcpy(m_doc.m_fli.m_aszName[2], "43A (AR)");
    std::strcpy(m_doc.m_fli.m_aszName[3], "AB      ");
    // Set to something other than kDataEdited before the page opens, so an edit wrongly noted
    // while the boxes are filled would show.
    m_doc.m_model.m_anTabState[kTabFliNames] = kDataFromRelay;
    CFLIIndexNamesPage& page = Open();
    EXPECT_EQ(page.GetDlgItemText(Function(1)), "----");
    EXPECT_EQ(page.GetDlgItemText(Function(2)), "?");
    // The box shows a shortened form, "43A" for the stored "43A (AR)", so filling it must not
    // write the text back; the record is compared below.
    EXPECT_EQ(page.GetDlgItemText(Name(3)), "43A");
    EXPECT_EQ(page.GetDlgItemText(Name(4)), "AB");
    EXPECT_EQ(State(), kDataFromRelay) << "filling the edits is not an edit";
    EXPECT_STREQ(m_doc.m_fli.m_aszName[2], "43A (AR)");
    SaveGrab(m_view, "fli-index-names-page.png");

    // The chooser opens on the row's function, captioned with the page's name.
    AnswerModal<CInputFunctionDlg>(m_runner, IDOK,
                                   [](CInputFunctionDlg& dlg)
                                   {
                                       EXPECT_EQ(dlg.GetWindowText(), "FLI Index & User Names");
                                       EXPECT_EQ(Current(dlg, IDC_INPUT_FUNCTION_LIST), "----:   Entry not used");
                                       Choose(dlg, IDC_INPUT_FUNCTION_LIST, "SWSET");
                                   });
    QTest::mouseClick(page.GetDlgItem(Function(1)), Qt::LeftButton);
    // The list text is turned back into its code: "SWSET" is stored as 70.
    EXPECT_EQ(m_doc.m_fli.m_alIndex[0], 70);
    EXPECT_EQ(page.GetDlgItemText(Function(1)), "SWSET");
    EXPECT_EQ(State(), kDataEdited);

    // Cancel, or OK on the function already shown, leaves the record and the page state alone.
    m_doc.m_model.m_anTabState[kTabFliNames] = kDataFromRelay;
    AnswerModal<CInputFunctionDlg>(m_runner, IDCANCEL,
                                   [](CInputFunctionDlg& dlg) { Choose(dlg, IDC_INPUT_FUNCTION_LIST, "TCM"); });
    QTest::mouseClick(page.GetDlgItem(Function(1)), Qt::LeftButton);
    // No choice is made in this run. The chooser must open on "SWSET", which also proves that the
    // cancelled "TCM" did not stick.
    AnswerModal<CInputFunctionDlg>(m_runner, IDOK,
                                   [](CInputFunctionDlg& dlg)
                                   { EXPECT_EQ(Current(dlg, IDC_INPUT_FUNCTION_LIST).rfind("SWSET:", 0), 0u); });
    QTest::mouseClick(page.GetDlgItem(Function(1)), Qt::LeftButton);
    EXPECT_EQ(m_doc.m_fli.m_alIndex[0], 70);
    EXPECT_EQ(State(), kDataFromRelay);

    AnswerModal<CInputFunctionDlg>(
        m_runner, IDOK, [](CInputFunctionDlg& dlg) { Choose(dlg, IDC_INPUT_FUNCTION_LIST, "----:   Entry not used"); });
    QTest::mouseClick(page.GetDlgItem(Function(1)), Qt::LeftButton);
    // Choosing the unused entry stores its code 255, not a position in the list.
    EXPECT_EQ(m_doc.m_fli.m_alIndex[0], 255);
    EXPECT_EQ(m_doc.m_fli.m_alIndex[1], 200) << "a row the user left alone keeps its code";
}

TEST_F(FliIndexNamesPageTest, TypedNamesGoToTheRecordUpToTheRelaysEightCharacters)
{
    CFLIIndexNamesPage& page = Open();
    m_doc.m_model.m_anTabState[kTabFliNames] = kDataFromRelay;
    page.UpdateDisplay();
    EXPECT_EQ(State(), kDataFromRelay) << "a refresh after an upload is not an edit";

    auto* edit = page.GetDlgItemAs<QLineEdit>(Name(5));
    ASSERT_NE(edit, nullptr);
    edit->setFocus();
    edit->clear();
    // Nine characters are typed and eight kept. The record is checked with no OK or page change in
    // between, so the name is stored as it is typed.
    QTest::keyClicks(edit, "FEEDER123");
    EXPECT_EQ(page.GetDlgItemText(Name(5)), "FEEDER12") << "the ninth character is refused";
    EXPECT_STREQ(m_doc.m_fli.m_aszName[4], "FEEDER12");
    EXPECT_EQ(State(), kDataEdited);
}

TEST_F(FliIndexNamesPageTest, The4300XFamilyShowsOnlyTheLabelsOfRows30To32)
{
    m_doc.m_model.m_nRelayType = 6;
    m_doc.m_model.m_strCatalog = "430X000000000";
    // The fixture initialized the names for type 3, so this is repeated after the type and catalog
    // change and before the page opens.
    m_doc.m_fli.Initialize(m_doc);
    CFLIIndexNamesPage& page = Open();
    for (int nRow = 1; nRow <= 32; ++nRow)
    {
        // Rows 1 to 29 have both controls visible; for 30, 31 and 32 the expected value turns
        // false.
        EXPECT_EQ(Visible(page, Function(nRow)), nRow <= 29) << nRow;
        EXPECT_EQ(Visible(page, Name(nRow)), nRow <= 29) << nRow;
    }
    EXPECT_TRUE(Visible(page, 3675));
    EXPECT_EQ(page.GetDlgItemText(3675), "FLI32");
}

TEST_F(FliIndexNamesPageTest, ChoosersOfferTheRelaysListAndReturnOneOnlyForAChange)
{
    m_doc.m_model.m_nRelayType = 6;
    m_doc.m_model.m_fFirmware = 5.2f;
    CInputFunctionDlg input(m_doc);
    input.m_strTitle = "Programmable Inputs";
    input.m_strSelection = "TCM (TCS)";
    const int nUnchanged =
        RunModal(m_runner, input,
                 [&](CInputFunctionDlg& dlg)
                 {
                     const auto items = Items(dlg, IDC_INPUT_FUNCTION_LIST);
                     EXPECT_EQ(std::count(items.begin(), items.end(), "WCI:   Waveform Capture Initiated"), 1);
                     EXPECT_EQ(std::count(items.begin(), items.end(), "ULI10:   User Logical Input 10"), 1);
                     EXPECT_EQ(std::count(items.begin(), items.end(), "ULI 1:   User Logical Input 1"), 0);
                     EXPECT_EQ(Current(dlg, IDC_INPUT_FUNCTION_LIST), "TCM (TCS):   Trip Coil Monitoring");
                     // Moving to ALT1 and back to TCM counts as no change: the selection at OK is
                     // compared with the one at opening, not whether the list was touched.
                     Choose(dlg, IDC_INPUT_FUNCTION_LIST, "ALT1");
                     Choose(dlg, IDC_INPUT_FUNCTION_LIST, "TCM");
                     SaveGrab(dlg, "input-function-chooser.png");
                     Click(dlg, IDOK);
                 });
    // OK was clicked in both runs, yet this one returns 2 and the changed one below returns 1, so
    // the caller can act on the return value alone.
    EXPECT_EQ(nUnchanged, 2);

    COutputFunctionDlg output(m_doc);
    output.m_strSelection = "BFA";
    const int nChanged = RunModal(m_runner, output,
                                  [&](COutputFunctionDlg& dlg)
                                  {
                                      EXPECT_EQ(dlg.GetWindowText(), "Programmable Outputs");
                                      EXPECT_EQ(Current(dlg, IDC_OUTPUT_FUNCTION_LIST), "BFA:   Breaker Failure Alarm");
                                      Choose(dlg, IDC_OUTPUT_FUNCTION_LIST, "CLOSE :");
                                      SaveGrab(dlg, "output-function-chooser.png");
                                      Click(dlg, IDOK);
                                  });
    EXPECT_EQ(nChanged, 1);
    // After a change the selection holds the whole list line, although the short name "BFA" was
    // enough to set it going in.
    EXPECT_EQ(output.m_strSelection, "CLOSE :   Actuated by Reclosing Function");
}
} // namespace
