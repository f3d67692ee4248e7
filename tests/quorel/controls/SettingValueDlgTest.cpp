/*
 * Runs the setting value dialog through scripted modal sessions, in its number form and its list
 * form. A test fills the dialog's public fields first, then RunModal hands the open dialog to a
 * lambda that types, steps, chooses and presses OK. What the user would see is checked inside the
 * lambda; the return value and the stored fields are checked after it. A result of 1 means a new
 * value was stored, and 2 means the value was left as it was.
 */
#include "quorel/controls/SettingValueDlg.h"
#include "quorel/controls/model/ControlsIds.h"
#include "quorel/settings/model/SettingsIds.h"
#include "quorel/shell/SettingRangeTable.h"
#include "resources/quorel/QuorelResources.h"
#include "resources/quorel/Resource.h"

#include "platform/ResourceModule.h"
#include "platform/ui/ControlStyles.h"
#include "platform/ui/SpinButton.h"
#include "tests/support/ui/DialogDriver.h"
#include "tests/support/ui/ScriptedMessageBoxes.h"
#include "tests/support/ui/ScriptedModalRunner.h"

#include <QDir>
#include <QLineEdit>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace
{
using namespace DialogDriver;
using testing::ElementsAre;
using testing::IsEmpty;

class SettingValueDlgTest : public testing::Test
{
protected:
    // Runs before each test body, ahead of the LoadString calls and the dialogs that the tests
    // open.
    SettingValueDlgTest() { QuorelResources(); }

    // A number editor on range row nRow of the ANSI table.
    void Number(CSettingValueDlg& dlg, int nRow, int32_t nValue, int nKind = CSettingValueEditor::kKindPlain)
    {
        // These fields have to be set before RunModal, because the open dialog already shows the
        // caption, label, range and value taken from them.
        dlg.m_strCaption = LoadString(IDS_ENTER_CAPTION);
        dlg.m_strLabel = "Power Factor";
        dlg.m_Range = CSettingRangeTable::Ansi().GetSettingRange(nRow);
        dlg.m_nValue = nValue;
        dlg.m_nKind = nKind;
    }

    CScriptedModalRunner runner;
    CScriptedMessageBoxes boxes;
};

TEST_F(SettingValueDlgTest, ANumberOpensInDisplayUnitsWithItsRangeAndIsStoredRaw)
{
    int bModified = 0;
    CSettingValueDlg dlg(&bModified, nullptr);
    // Raw values on this row count hundredths: 6000 opens as "60.00", and typing "60.01" stores
    // 6001.
    Number(dlg, 23, 6000);
    const int nResult = RunModal(runner, dlg,
                                 [&](CSettingValueDlg& d)
                                 {
                                     EXPECT_EQ(d.GetWindowText(), "Enter");
                                     EXPECT_EQ(d.GetDlgItemText(IDC_VALUE_LABEL), "Power Factor");
                                     EXPECT_EQ(d.GetDlgItemText(IDC_VALUE_EDIT), "60.00");
                                     EXPECT_EQ(d.GetDlgItemText(IDC_VALUE_RANGE), "Range: 56.00 - 64.00; Step: 0.01");
                                     EXPECT_FALSE(Visible(d, IDC_VALUE_LIST));
                                     EXPECT_FALSE(Visible(d, IDC_VALUE_SPARE_LABEL));
                                     EnterText(d, IDC_VALUE_EDIT, "60.01");
                                     Click(d, IDOK);
                                 });
    EXPECT_EQ(nResult, 1);
    EXPECT_EQ(dlg.m_nValue, 6001);
    EXPECT_EQ(dlg.m_strValue, "60.01");
    EXPECT_EQ(bModified, 1);
    EXPECT_THAT(boxes.Texts(), IsEmpty());

    CSettingValueDlg same(nullptr);
    Number(same, 23, 6000);
    EXPECT_EQ(RunModal(runner, same, [](CSettingValueDlg& d) { Click(d, IDOK); }), 2) << "OK without a change";
}

TEST_F(SettingValueDlgTest, WrongValuesAreToldAndTheDialogStaysOpen)
{
    struct CCase
    {
        int m_nRow;
        const char* m_szTyped;
        unsigned m_nMessage;
    };
    // 70.00 lies above the row's maximum of 64.00, and 60.005 falls between two steps of 0.01.
    // Text that is not a number gets the range message, while 0.30 on row 59 is told as a step
    // error.
    const CCase cases[] = {
        {23, "70.00", IDS_VALUE_OUT_OF_RANGE},
        {23, "60.005", IDS_VALUE_OFF_STEP},
        {23, "abc", IDS_VALUE_OUT_OF_RANGE},
        {59, "0.30", IDS_VALUE_OFF_STEP},
    };
    for (const CCase& c : cases)
    {
        SCOPED_TRACE(c.m_szTyped);
        // A new recorder for each case keeps the messages apart, so exactly one text is expected
        // every time.
        CScriptedMessageBoxes shown;
        CSettingValueDlg dlg(nullptr);
        // Starting from the row's minimum gives each case a valid value that must survive the
        // refused input.
        Number(dlg, c.m_nRow, CSettingRangeTable::Ansi().GetSettingMin(c.m_nRow));
        const int32_t nBefore = dlg.m_nValue;
        bool bStillOpen = false;
        const int nResult = RunModal(runner, dlg,
                                     [&](CSettingValueDlg& d)
                                     {
                                         EnterText(d, IDC_VALUE_EDIT, c.m_szTyped);
                                         Click(d, IDOK);
                                         // Read inside the script, straight after OK, because the
                                         // modal run is over once RunModal returns.
                                         bStillOpen = d.isVisible();
                                     });
        EXPECT_TRUE(bStillOpen);
        EXPECT_EQ(nResult, 2);
        EXPECT_EQ(dlg.m_nValue, nBefore);
        EXPECT_THAT(shown.Texts(), ElementsAre(LoadString(c.m_nMessage)));
    }
}

TEST_F(SettingValueDlgTest, TheSpinStepsToDisableAndOkStoresOneStepAboveTheMaximum)
{
    CSettingValueDlg dlg(nullptr);
    // The maximum here is 100, shown as "1.00". In the disable kind one more step is allowed, and
    // 101 is shown as "Disable" instead of "1.01".
    Number(dlg, 10, 100, CSettingValueEditor::kKindDisable);
    const int nResult = RunModal(runner, dlg,
                                 [&](CSettingValueDlg& d)
                                 {
                                     EXPECT_EQ(d.GetDlgItemText(IDC_VALUE_EDIT), "1.00");
                                     auto* spin = d.GetDlgItemAs<CSpinButton>(IDC_VALUE_SPIN);
                                     spin->Step(+1);
                                     EXPECT_EQ(d.GetDlgItemText(IDC_VALUE_EDIT), "Disable");
                                     spin->Step(-1);
                                     EXPECT_EQ(d.GetDlgItemText(IDC_VALUE_EDIT), "1.00");
                                     // Typing the number one step above the maximum has the same
                                     // meaning as stepping there: 101 is stored and the text
                                     // becomes "Disable".
                                     EnterText(d, IDC_VALUE_EDIT, "1.01");
                                     Click(d, IDOK);
                                 });
    EXPECT_EQ(nResult, 1);
    EXPECT_EQ(dlg.m_nValue, 101);
    EXPECT_EQ(dlg.m_strValue, "Disable");
    EXPECT_THAT(boxes.Texts(), IsEmpty());
}

TEST_F(SettingValueDlgTest, ATypedMinusBeepsAndIsMarked)
{
    CSettingValueDlg dlg(nullptr);
    Number(dlg, 23, 6000);
    RunModal(runner, dlg,
             [&](CSettingValueDlg& d)
             {
                 // The minus is selected in the edit box after typing, so the next key would
                 // replace it. The only signal is a beep; no message text appears.
                 EnterText(d, IDC_VALUE_EDIT, "6-0");
                 EXPECT_EQ(d.GetDlgItemAs<QLineEdit>(IDC_VALUE_EDIT)->selectedText(), "-");
             });
    EXPECT_THAT(boxes.Beeps(), ElementsAre(unsigned(MB_ICONEXCLAMATION)));
    EXPECT_THAT(boxes.Texts(), IsEmpty()) << "typing only beeps";
}

TEST_F(SettingValueDlgTest, AListLeavesOutTheSkippedChoiceAndCountsListPositions)
{
    const std::string choices[] = {"A", "B", "C", "D", "E"};
    CSettingValueDlg dlg(nullptr);
    dlg.m_strCaption = LoadString(IDS_SELECT_CAPTION);
    dlg.m_bListMode = 1;
    dlg.m_pChoices = choices;
    dlg.m_nChoiceCount = 5;
    // Index 2 is "C", so the list shows A, B, D, E at positions 0 to 3. Choosing "D" therefore
    // gives m_nSelected 2, its place in the list, and not 3, its index in the array. A caller that
    // needs the array index has to add one for positions from the skipped choice onwards.
    dlg.m_bSkipChoice = 1;
    dlg.m_nSkippedChoice = 2;
    dlg.m_nSelected = 0;
    const int nResult = RunModal(runner, dlg,
                                 [&](CSettingValueDlg& d)
                                 {
                                     EXPECT_EQ(d.GetWindowText(), "Select");
                                     EXPECT_THAT(Items(d, IDC_VALUE_LIST), ElementsAre("A", "B", "D", "E"));
                                     EXPECT_FALSE(Visible(d, IDC_VALUE_EDIT));
                                     EXPECT_FALSE(Visible(d, IDC_VALUE_SPIN));
                                     Choose(d, IDC_VALUE_LIST, "D");
                                     // Saving an image does not create its folder, so the folder
                                     // comes first. A failed ASSERT leaves only this lambda, which
                                     // would skip the click on OK.
                                     ASSERT_TRUE(QDir().mkpath(QUOREL_TEST_ARTIFACTS));
                                     d.grab().save(QString(QUOREL_TEST_ARTIFACTS) + "/setting-value-list.png");
                                     Click(d, IDOK);
                                 });
    EXPECT_EQ(nResult, 1);
    EXPECT_EQ(dlg.m_nSelected, 2);
    EXPECT_EQ(dlg.m_strSelected, "D");

    // This run only saves a picture of the number form; it relies on the folder made by the list
    // script above and stores no new value.
    CSettingValueDlg number(nullptr);
    Number(number, 23, 6000);
    RunModal(runner, number,
             [](CSettingValueDlg& d) { d.grab().save(QString(QUOREL_TEST_ARTIFACTS) + "/setting-value-number.png"); });
}
} // namespace
