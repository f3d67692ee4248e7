// The plug-in's value dialogs run modally through the scripted seams: the value cell with its choice (195) and
// numeric (196) dialogs, the value entry dialog (136), unit information (151) and the register dialog (218).
#include "vyrpad/connect/UnitInfoDlg.h"
#include "vyrpad/connect/model/VyrConnectIds.h"
#include "vyrpad/controls/SettingChoiceDlg.h"
#include "vyrpad/controls/SettingNumberDlg.h"
#include "vyrpad/controls/SettingValueCell.h"
#include "vyrpad/controls/VyrRegisterConfigDlg.h"
#include "vyrpad/controls/VyrSettingValueDlg.h"
#include "vyrpad/controls/model/VyrControlsIds.h"

#include "quorel/records/UnitInfo.h"
#include "quorel/records/UserReg.h"
#include "vyrpad/records/CommonRecordRows.h"

#include "platform/ui/ControlStyles.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/SpinButton.h"
#include "tests/support/ui/DialogDriver.h"
#include "tests/support/ui/ScriptedMessageBoxes.h"
#include "tests/support/ui/ScriptedModalRunner.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace
{
using namespace DialogDriver;
using namespace vyr;
using testing::ElementsAre;
using testing::IsEmpty;

// The message box tests compare whole texts, so this must match the box word for word, including
// the sentence break between the two literals.
const std::string kOutOfRange = "The value entered is out of the range. Please make sure to enter the value which is "
                                "within the range shown below.";
// The two trailing spaces are part of the compared text; trimming them here makes the step cases
// fail.
const std::string kOffStep = "Please enter a value which increments by the step shown.  ";

// One id ties the parts together: the host's template creates the control under it, the cell
// subclasses it, and the tests click it and read it back.
constexpr int kValueText = 1152;

// An element dialog's stand-in: one value text with its cell, the dialog listening to it.
class CHostDlg : public CDialog, public CSettingListener
{
public:
    CHostDlg() : CDialog(0) {}
    // The cell calls this after OK, even when the value is the same, and the host then fetches the
    // new text from the cell. It runs apart from the modified count, which lets a test tell a
    // plain redraw from a real change.
    void ShowValue(CSettingValueCell& cell, int nControlId) override
    {
        SetDlgItemText(nControlId, cell.GetValueText());
        ++m_nShown;
    }
    // Stays 0 after Cancel and becomes 1 after OK on an unchanged value, while m_nModified stays 0
    // in both cases.
    int m_nShown = 0;

protected:
    void BuildTemplate(CDialogTemplate& t) override
    {
        // The value text starts empty, and the host writes to it in ShowValue alone, so the cell
        // fills it after an accepted dialog and not at creation.
        t.Row().Text(IDC_STATIC, "87T Min I Operate").Text(kValueText, "", SS_SUNKEN).Size(60, 0);
    }
};

class ValueDialogsTest : public testing::Test
{
protected:
    // A script has to be queued before the click or call that opens its dialog, because that call
    // returns only when the modal run has ended.
    CScriptedModalRunner runner;
    // Collects boxes for the whole test without clearing between steps, so a later check of the
    // texts also covers the earlier steps.
    CScriptedMessageBoxes boxes;
};

class ValueCellTest : public ValueDialogsTest
{
protected:
    // Wires cell and host in a fixed order: the control must exist before the cell can subclass
    // it, and the host must be visible with its events processed before a simulated click can
    // reach the value text.
    ValueCellTest()
    {
        // The cell works on the raw integer through this pointer. On row 1 a raw unit is a tenth,
        // so 150 is shown as 15.00.
        descriptor.m_plValue = &value;
        descriptor.m_nRow = 1;
        descriptor.m_nValueControl = kValueText;
        descriptor.m_strCaption = "Select Pickup";
        descriptor.m_strLabel = "51P Pickup";
        // The cell keeps the address and reads the descriptor at each use. Tests may therefore
        // change the row, the kind or the choice list afterwards without setting it again.
        cell.SetSetting(&descriptor);
        cell.m_pListener = &host;
        host.CreateControls();
        EXPECT_TRUE(cell.SubclassDlgItem(kValueText, host));
        host.show();
        QApplication::processEvents();
    }

    // Returns after the dialog opened by the click has closed, so value and host can be checked on
    // the next line.
    void ClickValue() { QTest::mouseClick(host.GetDlgItem(kValueText), Qt::LeftButton); }

    // Members are destroyed in reverse order: the host with its controls goes first, then the cell
    // attached to one of them, and last the descriptor and value that the cell points to. Keep
    // this order when adding members.
    int32_t value = 150;
    SettingCellDescriptor descriptor;
    CSettingValueCell cell;
    CHostDlg host;
};

TEST_F(ValueCellTest, NumberDialogShowsTheRangeAndRaisesToTheStep)
{
    // IDCANCEL is the result used when the script leaves the dialog open. Here the script's own
    // click on OK closes it first, so the value is committed.
    AnswerModal<CSettingNumberDlg>(runner, IDCANCEL,
                                   [](CSettingNumberDlg& dlg)
                                   {
                                       EXPECT_EQ(dlg.GetWindowText(), "Select Pickup");
                                       EXPECT_EQ(dlg.GetDlgItemText(IDC_NUMBER_LABEL), "51P Pickup");
                                       EXPECT_EQ(dlg.GetDlgItemText(IDC_NUMBER_RANGE),
                                                 "Range:  1.00- 150.00; Step: 0.20");
                                       EXPECT_EQ(dlg.GetDlgItemText(IDC_NUMBER_EDIT), " 15.00");
                                       // 20.3 is raw 203, which is off the step: row 1 starts at
                                       // raw 10 and goes in twos. OK raises it to 204, shown as
                                       // 20.40, instead of refusing it.
                                       EnterText(dlg, IDC_NUMBER_EDIT, "20.3");
                                       Click(dlg, IDOK);
                                   });
    ClickValue();
    EXPECT_EQ(value, 204);
    EXPECT_EQ(host.GetDlgItemText(kValueText), " 20.40");
    EXPECT_EQ(host.m_nModified, 1);
}

TEST_F(ValueCellTest, CancelOrTheSameValueLeavesThePageUnmodified)
{
    // The script types but does not press OK, so the runner cancels the dialog and the typed 20 is
    // dropped.
    AnswerModal<CSettingNumberDlg>(runner, IDCANCEL,
                                   [](CSettingNumberDlg& dlg) { EnterText(dlg, IDC_NUMBER_EDIT, "20"); });
    ClickValue();
    EXPECT_EQ(value, 150);
    EXPECT_EQ(host.m_nShown, 0);

    AnswerModal<CSettingNumberDlg>(runner, IDCANCEL, [](CSettingNumberDlg& dlg) { Click(dlg, IDOK); });
    ClickValue();
    EXPECT_EQ(value, 150);
    // OK on the unchanged 15.00 redraws the text once but must not count as a modification, or the
    // page would be marked changed for nothing.
    EXPECT_EQ(host.m_nShown, 1);
    EXPECT_EQ(host.m_nModified, 0);
}

TEST_F(ValueCellTest, OutOfRangeIsRefusedOnSpinAndOnOK)
{
    AnswerModal<CSettingNumberDlg>(runner, IDCANCEL,
                                   [](CSettingNumberDlg& dlg)
                                   {
                                       // 0.5 is raw 5, below the row's minimum of 10. The spin
                                       // step and OK each refuse it with a box of their own, which
                                       // gives the two texts expected below.
                                       EnterText(dlg, IDC_NUMBER_EDIT, "0.5");
                                       dlg.GetDlgItemAs<CSpinButton>(IDC_VALUE_SPIN)->Step(+1);
                                       Click(dlg, IDOK);
                                       // A refused OK must leave the dialog open, so that the user
                                       // can correct the number.
                                       EXPECT_TRUE(dlg.isVisible());
                                       EnterText(dlg, IDC_NUMBER_EDIT, "150");
                                       // 150 is the upper end, raw 1500. Stepping up from there
                                       // holds the value and shows no box; the edit is just
                                       // rewritten in the padded two-decimal form.
                                       dlg.GetDlgItemAs<CSpinButton>(IDC_VALUE_SPIN)->Step(+1);
                                       EXPECT_EQ(dlg.GetDlgItemText(IDC_NUMBER_EDIT), " 150.00");
                                   });
    ClickValue();
    EXPECT_THAT(boxes.Texts(), ElementsAre(kOutOfRange, kOutOfRange));
    // The refusal is announced by at least one beep before its box. The exact count is left open
    // here, unlike in the unit information test.
    EXPECT_GE(boxes.Shown()[0].m_nBeepsBefore, 1u);
    // The script leaves the dialog open at 150.00, so it is cancelled and the setting keeps raw
    // 150, which is 15.00.
    EXPECT_EQ(value, 150);
}

TEST_F(ValueCellTest, RowOutsideTheTableIsReportedAndShowsNoNumber)
{
    // Building the text is enough to raise the report, without a click or a dialog. The text falls
    // back to a plain 0 instead of a figure scaled by a row that does not exist.
    descriptor.m_nRow = 75;
    EXPECT_EQ(cell.GetValueText(), " 0");
    EXPECT_THAT(boxes.Texts(), ElementsAre("Code is out of range"));
}

TEST_F(ValueCellTest, ChoiceDialogOffersTheTextsWithTheCurrentOneChosen)
{
    const std::string enables[] = {"Disable  ", "Enable  "};
    // Clearing the numeric flag makes the same click open the choice dialog. The raw value is then
    // an index into the texts: 0 is the first entry and 1 the second.
    descriptor.m_bNumeric = 0;
    descriptor.m_nChoiceCount = 2;
    // The descriptor takes a bare pointer with a separate count, so the array has to stay alive
    // while the cell is used and the count must match it.
    descriptor.m_pChoiceTexts = enables;
    value = 0;
    AnswerModal<CSettingChoiceDlg>(runner, IDCANCEL,
                                   [](CSettingChoiceDlg& dlg)
                                   {
                                       EXPECT_EQ(dlg.GetWindowText(), "Select Pickup");
                                       EXPECT_EQ(dlg.GetDlgItemText(IDC_CHOICE_LABEL), "51P Pickup");
                                       EXPECT_THAT(Items(dlg, IDC_VALUE_CHOICE), ElementsAre("Disable  ", "Enable  "));
                                       EXPECT_EQ(Current(dlg, IDC_VALUE_CHOICE), "Disable  ");
                                       // The entry is named without its padding, but the text
                                       // shown afterwards keeps the two trailing spaces of the
                                       // list entry.
                                       Choose(dlg, IDC_VALUE_CHOICE, "Enable");
                                       Click(dlg, IDOK);
                                   });
    ClickValue();
    EXPECT_EQ(value, 1);
    EXPECT_EQ(host.GetDlgItemText(kValueText), " Enable  ");
    EXPECT_EQ(host.m_nModified, 1);
}

// What the value entry dialog does with a typed number: its result, its message and what it gives back.
struct EntryCase
{
    int m_nRow;
    // Typed as text, so that a case can hold more decimals than the row stores, such as 0.075 on a
    // row of hundredths.
    const char* m_pszTyped;
    int m_nResult;            // DoModal's result; 2 also when OK was refused
    const char* m_pszMessage; // the box shown, or nullptr
    // The raw value expected after result 1. After result 2 it is not used: the entry is compared
    // with the value it had before the run.
    int32_t m_lValue;
    // Compared after result 1 alone, so the refused cases leave it empty.
    const char* m_pszValueText;
};

TEST_F(ValueDialogsTest, ValueEntryRoundsRangesAndSteps)
{
    // These two words are tags, not box texts. The check further down compares the pointers, so a
    // case must use the variable and not repeat the literal.
    const char* kRange = "out of range";
    const char* kStep = "step";
    // Row 24 holds hundredths from 8 to 998 in steps of 2: 0.075 becomes 8 and 0.26 is 26, but
    // 0.25 is the odd 25. 0.255 is off the step too, though 26 would fit, and 9.981 is out of
    // range, though it lies closest to 998. On row 46 a raw unit stands for 30: 45 is 1.5 units,
    // rounded to 2 and shown as 60, and 100 is 3.33 units, rounded to 3 and shown as 90.
    const EntryCase cases[] = {
        {24, "0.075", 1, nullptr, 8, "0.08  "}, {24, "9.981", 2, kRange, 100, ""},
        {24, "0.25", 2, kStep, 100, ""},        {24, "0.255", 2, kStep, 100, ""},
        {24, "0.26", 1, nullptr, 26, "0.26  "}, {46, "45", 1, nullptr, 2, "60  "},
        {46, "100", 1, nullptr, 3, "90  "},
    };
    for (const EntryCase& c : cases)
    {
        SCOPED_TRACE(std::string("row ") + std::to_string(c.m_nRow) + " typed " + c.m_pszTyped);
        // A recorder for each case takes the boxes in place of the fixture's, so a message from
        // one case does not show up in the next.
        CScriptedMessageBoxes shown;
        int32_t modified = 0;
        CVyrSettingValueDlg dlg(&modified, nullptr);
        dlg.m_strCaption = "Enter";
        dlg.m_strLabel = "Trip Failure Time";
        CSettingRangeTable().GetSettingRange(dlg.m_entry.m_row, c.m_nRow);
        // The caller sets this flag besides the row's range. It marks rows such as 46, where the
        // shown number is a multiple of the raw one.
        dlg.m_entry.m_bMultiply = CSettingRangeTable::IsMultiplyRow(c.m_nRow);
        // No accepted case ends on its starting value (8 and 26 against 100, 2 and 3 against 1),
        // so result 1 here stands for a real change.
        dlg.m_entry.m_lValue = c.m_nRow == 24 ? 100 : 1;
        const int32_t lBefore = dlg.m_entry.m_lValue;
        const int nResult = RunModal(runner, dlg,
                                     [&](CVyrSettingValueDlg& shownDlg)
                                     {
                                         // The text is checked for row 24 alone. Each number in it
                                         // carries two trailing spaces, the same form in which the
                                         // accepted value comes back.
                                         if (c.m_nRow == 24)
                                         {
                                             EXPECT_EQ(shownDlg.GetDlgItemText(IDC_VALUE_RANGE),
                                                       "Range: 0.08   - 9.98  ; Step: 0.02  ");
                                         }
                                         EXPECT_FALSE(Visible(shownDlg, IDC_VALUE_CHOICE));
                                         EnterText(shownDlg, IDC_VALUE_EDIT, c.m_pszTyped);
                                         Click(shownDlg, IDOK);
                                     });
        EXPECT_EQ(nResult, c.m_nResult);
        // The flag is raised together with result 1, and a refused entry must leave it at 0.
        EXPECT_EQ(modified, c.m_nResult == 1 ? 1 : 0);
        if (c.m_pszMessage)
        {
            EXPECT_THAT(shown.Texts(), ElementsAre(c.m_pszMessage == kRange ? kOutOfRange : kOffStep));
        }
        else
        {
            EXPECT_THAT(shown.Texts(), IsEmpty());
        }
        // A refused number must not reach the entry, even though the dialog has already parsed it.
        EXPECT_EQ(dlg.m_entry.m_lValue, c.m_nResult == 1 ? c.m_lValue : lBefore);
        if (c.m_nResult == 1)
        {
            EXPECT_EQ(dlg.m_strValue, c.m_pszValueText);
        }
    }
}

TEST_F(ValueDialogsTest, ValueEntryFilterSelectsTheFirstRefusedCharacter)
{
    CVyrSettingValueDlg dlg;
    CSettingRangeTable().GetSettingRange(dlg.m_entry.m_row, 24);
    dlg.m_entry.m_lValue = 100;
    RunModal(runner, dlg,
             [&](CVyrSettingValueDlg& shown)
             {
                 EnterText(shown, IDC_VALUE_EDIT, "12ab");
                 // Both letters are foreign to a number, but the selection covers the first one
                 // alone, so the next key replaces it. The whole text gives one beep, not one for
                 // each letter.
                 EXPECT_EQ(shown.GetDlgItemAs<QLineEdit>(IDC_VALUE_EDIT)->selectedText().toStdString(), "a");
                 EXPECT_EQ(boxes.Beeps().size(), 1u);
                 // Made of letters too, yet taken whole as a reserved text: the beep count stays
                 // at 1 and OK closes the dialog.
                 EnterText(shown, IDC_VALUE_EDIT, "Lockout");
                 EXPECT_EQ(boxes.Beeps().size(), 1u);
                 Click(shown, IDOK);
                 EXPECT_FALSE(shown.isVisible());
             });
    // A reserved text keeps the value: nothing changed.
    EXPECT_EQ(dlg.m_entry.m_lValue, 100);
}

TEST_F(ValueDialogsTest, ValueEntryChoiceFormReportsOnlyAChange)
{
    const std::string modes[] = {"Disable  ", "2nd Harmonics", "2nd & 5th Harmonics", "All  "};
    // The first choice is the entry already selected, index 1, and the second is a real change to
    // index 3.
    for (const char* chosen : {"2nd Harmonics", "All"})
    {
        int32_t modified = 0;
        CVyrSettingValueDlg dlg(&modified, nullptr);
        // Switches the dialog to its list form, in which the number edit is hidden; the numeric
        // cases above check the opposite.
        dlg.m_bChoice = 1;
        dlg.m_nChoiceCount = 4;
        dlg.m_pChoiceTexts = modes;
        dlg.m_nChoice = 1;
        const int nResult = RunModal(runner, dlg,
                                     [&](CVyrSettingValueDlg& shown)
                                     {
                                         EXPECT_FALSE(Visible(shown, IDC_VALUE_EDIT));
                                         EXPECT_EQ(Current(shown, IDC_VALUE_CHOICE), "2nd Harmonics");
                                         Choose(shown, IDC_VALUE_CHOICE, chosen);
                                         Click(shown, IDOK);
                                     });
        const bool bChanged = std::string(chosen) == "All";
        // OK on the entry already selected gives 2, the same result as a refused number, so the
        // caller needs no comparison of its own.
        EXPECT_EQ(nResult, bChanged ? 1 : 2) << chosen;
        EXPECT_EQ(modified, bChanged ? 1 : 0) << chosen;
        if (bChanged)
        {
            EXPECT_EQ(dlg.m_strChoice, "All  ");
        }
    }
}

TEST_F(ValueDialogsTest, UnitInformationShowsTheReadOrSaysTheUnitDidNotAnswer)
{
    CUnitInfoDlg failed;
    // The reader is passed in as a callback, which lets the test play a unit that does not answer.
    // The false result also tells the caller that nothing was shown.
    EXPECT_FALSE(failed.ReadAndShow([](CUnitInfo&) { return false; }));
    EXPECT_THAT(boxes.Texts(), ElementsAre("The unit did not answer the request for its unit information. Check the "
                                           "connection and try again."));
    EXPECT_EQ(boxes.Shown()[0].m_nBeepsBefore, 1u);
    EXPECT_EQ(boxes.Shown()[0].m_strCaption, "");
    // No dialog has run up to here. This has to be checked before the second part, which does run
    // one.
    EXPECT_TRUE(runner.Run().empty());

    CUnitInfoDlg dlg;
    runner.Answer(IDOK,
                  [](QDialog& shown)
                  {
                      // The runner hands over a plain QDialog. The cast holds because the next
                      // dialog to run is the one opened by ReadAndShow below.
                      auto& info = static_cast<CUnitInfoDlg&>(shown);
                      EXPECT_EQ(info.GetWindowText(), "Unit Information");
                      EXPECT_EQ(info.GetDlgItemText(IDC_UNIT_PRODUCT), " VYR6100X");
                      // The ids follow the order of the texts from the product on: offset 4 is the
                      // front panel version and offset 5 the rear communication version, whose
                      // 25.5 is shown as N/A.
                      EXPECT_EQ(info.GetDlgItemText(IDC_UNIT_PRODUCT + 4), " 1.10");
                      EXPECT_EQ(info.GetDlgItemText(IDC_UNIT_PRODUCT + 5), " N/A");
                      EXPECT_EQ(info.GetDlgItemText(IDC_UNIT_SERIAL), " 4711");
                  });
    EXPECT_TRUE(dlg.ReadAndShow(
        [](CUnitInfo& info)
        {
            std::strcpy(info.m_szProduct, "VYR6100X");
            info.m_fFrontPanelVersion = 1.1f;
            info.m_fRearCommVersion = 25.5f;
            info.m_dwSerialNumber = 4711;
            return true;
        }));
    // The one box is still that of the failed read, so the successful read showed none.
    EXPECT_EQ(boxes.Texts().size(), 1u);
}

TEST_F(ValueDialogsTest, RegisterDialogEditsItsCopyThroughTheValueEntry)
{
    CUserReg record;
    record.Initialize();
    SetVyrIndex(record);
    const CSettingRangeTable table;
    CVyrRegisterConfigDlg dlg(record, table);
    // The title goes into a text inside the dialog, while the caption becomes the window text,
    // here and in the value editors it opens.
    dlg.m_strTitle = "Register 3";
    dlg.m_strCaption = "Register Configuration";
    // Counted from 0, so register 3 is index 2, the same index as in the record's array below.
    dlg.m_nRegister = 2;
    const auto clickValue = [&](int nID) { QTest::mouseClick(dlg.GetDlgItem(nID), Qt::LeftButton); };
    const int nResult =
        RunModal(runner, dlg,
                 [&](CVyrRegisterConfigDlg& shown)
                 {
                     EXPECT_EQ(shown.GetWindowText(), "Register Configuration");
                     EXPECT_EQ(shown.GetDlgItemText(IDC_REGISTER_TITLE), "Register 3");
                     EXPECT_EQ(shown.GetDlgItemText(2985), " Bipolar (LSB)");
                     EXPECT_EQ(shown.GetDlgItemText(2986), " 8 Bit");
                     EXPECT_EQ(shown.GetDlgItemText(2987), " Voltage");
                     EXPECT_EQ(shown.GetDlgItemText(2988), " Signed 32 Bit");

                     // Queued from within the outer script: the click that follows runs the editor
                     // inside the register dialog's own modal run, and the outer script goes on
                     // once it has closed.
                     AnswerModal<CVyrSettingValueDlg>(runner, IDCANCEL,
                                                      [](CVyrSettingValueDlg& editor)
                                                      {
                                                          EXPECT_EQ(editor.GetWindowText(), "Register Configuration");
                                                          EXPECT_EQ(editor.GetDlgItemText(IDC_VALUE_LABEL),
                                                                    "Destination Data Size");
                                                          Choose(editor, IDC_VALUE_CHOICE, "16 Bit");
                                                          Click(editor, IDOK);
                                                      });
                     clickValue(2986);
                     EXPECT_EQ(shown.GetDlgItemText(2986), " 16 Bit");

                     // Cancel, and OK with the value unchanged, change no text.
                     AnswerModal<CVyrSettingValueDlg>(
                         runner, IDCANCEL, [](CVyrSettingValueDlg& editor) { EnterText(editor, IDC_VALUE_EDIT, "9"); });
                     clickValue(IDC_REGISTER_SCALE);
                     AnswerModal<CVyrSettingValueDlg>(runner, IDCANCEL,
                                                      [](CVyrSettingValueDlg& editor) { Click(editor, IDOK); });
                     clickValue(IDC_REGISTER_SOURCE);
                     AnswerModal<CVyrSettingValueDlg>(runner, IDCANCEL,
                                                      [](CVyrSettingValueDlg& editor)
                                                      {
                                                          // 40001 is above the source's range, so OK is
                                                          // refused with a box, the editor ends by cancel and
                                                          // the source stays 1.
                                                          EnterText(editor, IDC_VALUE_EDIT, "40001");
                                                          Click(editor, IDOK);
                                                      });
                     clickValue(IDC_REGISTER_SOURCE);
                     // Checked after all three editors: the cancelled 9, the unchanged OK and the
                     // refused 40001 must all have left these texts alone.
                     EXPECT_EQ(shown.GetDlgItemText(IDC_REGISTER_SCALE), "    1  ");
                     EXPECT_EQ(shown.GetDlgItemText(IDC_REGISTER_SOURCE), "   1  ");
                     Click(shown, IDOK);
                 });
    EXPECT_EQ(nResult, IDOK);
    EXPECT_THAT(boxes.Texts(), ElementsAre(kOutOfRange));
    // The dialog worked on its copy: the opener writes it back.
    EXPECT_EQ(record.m_aalRegister[CUserReg::kRowDestinationSize][2], 2);
    // OK on the register dialog does not store: the record still holds 2 for 8 Bit, while the
    // working copy holds 4 for 16 Bit. Differs is how the opener learns that there is something to
    // write back.
    EXPECT_TRUE(dlg.m_config.Differs(record, 2));
    EXPECT_EQ(dlg.m_config.m_values[3], 4);
}
} // namespace
