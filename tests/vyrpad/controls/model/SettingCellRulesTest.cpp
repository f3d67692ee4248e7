/*
 * Checks the rules of a setting cell and of the number entry working on it, without a dialog. The
 * cell reads the raw value, row and kind through the descriptor at each call, so a test changes
 * the descriptor and asks again. A number entry is built on a cell and keeps a working value of
 * its own, which text changes, spin steps and OK act on; Commit on the cell is the step that
 * writes the setting.
 */
#include "vyrpad/controls/model/SettingCellRules.h"
#include "vyrpad/controls/model/SettingNumberEntry.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
using vyr::CSettingCellRules;
using vyr::CSettingNumberEntry;
using vyr::CSettingRangeTable;
using vyr::SettingCellDescriptor;

// A cell over one numeric setting of a record copy.
class SettingCellRulesTest : public testing::Test
{
protected:
    SettingCellRulesTest() : cell(table)
    {
        // Both pointers are set from the start, but the second value comes into play only while
        // m_bUseSecond is set.
        descriptor.m_plValue = &value;
        descriptor.m_plSecondValue = &secondValue;
        cell.SetSetting(&descriptor);
    }

    // The raw value has to fit the row's scale: 150 is 15.00 on row 1, but would be 1.50 on row
    // 71.
    void OnRow(int row, int32_t raw)
    {
        descriptor.m_nRow = row;
        value = raw;
    }

    CSettingRangeTable table;
    SettingCellDescriptor descriptor;
    int32_t value = 0;
    int32_t secondValue = 0;
    CSettingCellRules cell;
};

TEST_F(SettingCellRulesTest, NewDescriptorIsANumberWithFirstFieldZeroAndLastOne)
{
    const SettingCellDescriptor fresh;
    EXPECT_EQ(fresh.m_nReserved, 0);
    EXPECT_EQ(fresh.m_bEnabled, 1);
    EXPECT_EQ(fresh.m_bNumeric, 1);
    EXPECT_EQ(fresh.m_bUseSecond, 0);
    EXPECT_EQ(fresh.m_bHasSpecial, 0);
}

TEST_F(SettingCellRulesTest, ValueTextsOfNumbersChoicesAndSpecialSettings)
{
    OnRow(1, 150);
    EXPECT_EQ(cell.GetValueText(), " 15.00");
    OnRow(71, 101);
    EXPECT_EQ(cell.GetValueText(), " 1.01");
    descriptor.m_bHasSpecial = 1;
    descriptor.m_strSpecial = "Disable  ";
    // The raw 101 is one above the maximum of row 71, which is 100. With a special text set it
    // stands for that text and no longer for 1.01.
    EXPECT_EQ(cell.GetValueText(), " Disable  ");

    // The second value and row while the host says so.
    descriptor.m_bHasSpecial = 0;
    descriptor.m_bUseSecond = 1;
    descriptor.m_nSecondRow = 3;
    secondValue = 7;
    EXPECT_EQ(cell.GetValueText(), " 7");
    EXPECT_EQ(cell.GetRowMax(), 2000);

    const std::string curves[] = {"Disable  ", "Percent Slope"};
    descriptor.m_bUseSecond = 0;
    descriptor.m_bNumeric = 0;
    descriptor.m_nChoiceCount = 2;
    descriptor.m_pChoiceTexts = curves;
    value = 1;
    EXPECT_EQ(cell.GetValueText(), " Percent Slope");
    value = 2; // a damaged record: no text past the list
    EXPECT_EQ(cell.GetValueText(), " ?");
}

TEST_F(SettingCellRulesTest, OnlyARealChangeModifies)
{
    OnRow(1, 150);
    EXPECT_FALSE(cell.Commit(150));
    EXPECT_TRUE(cell.Commit(152));
    EXPECT_EQ(value, 152);
    descriptor.m_bUseSecond = 1;
    // The write goes to the second value alone; the first keeps its 152.
    EXPECT_TRUE(cell.Commit(4));
    EXPECT_EQ(secondValue, 4);
    EXPECT_EQ(value, 152);
}

TEST_F(SettingCellRulesTest, NumberDialogRangeLineAndTypedNumbers)
{
    OnRow(1, 150);
    CSettingNumberEntry entry(cell);
    EXPECT_EQ(entry.RangeText(), "Range:  1.00- 150.00; Step: 0.20");
    EXPECT_EQ(entry.EditText(), " 15.00");

    // Mended: the product is rounded to the nearest raw unit, so "0.29" on a scale of 100 is 29, not 28.
    OnRow(14, 0);
    CSettingNumberEntry hundredths(cell);
    hundredths.OnTextChanged("0.29");
    EXPECT_EQ(hundredths.m_lWorking, 29);
    EXPECT_TRUE(hundredths.AcceptOnOK());
    EXPECT_EQ(hundredths.m_lWorking, 29);

    // 7 on row 38 is 70, which OK raises to the next step.
    OnRow(38, 100);
    CSettingNumberEntry harmonic(cell);
    harmonic.OnTextChanged("7");
    // Typing leaves the working value at 70, off the step; raising it is left to OK, so the number
    // does not move while the user types.
    EXPECT_EQ(harmonic.m_lWorking, 70);
    EXPECT_TRUE(harmonic.AcceptOnOK());
    EXPECT_EQ(harmonic.m_lWorking, 75);
}

TEST_F(SettingCellRulesTest, SpecialSettingAtTheMaximumOfTheRow)
{
    OnRow(71, 100);
    descriptor.m_bHasSpecial = 1;
    descriptor.m_strSpecial = "Disable  ";
    CSettingNumberEntry entry(cell);
    EXPECT_EQ(entry.RangeText(), "Range:  0.50- 1.00; Step: 0.01");
    // One step up from the maximum of 100 reaches 101, the special setting, although the range
    // line ends at 1.00.
    EXPECT_EQ(entry.Spin(+1), CSettingNumberEntry::kMoved);
    EXPECT_EQ(entry.m_lWorking, 101);
    EXPECT_EQ(entry.EditText(), " Disable  ");
    // The edit's own change to the special text is not read back as a number.
    entry.OnTextChanged(" Disable  ");
    EXPECT_EQ(entry.m_lWorking, 101);
    // OK takes 101 because it is the special setting, even though it exceeds the row's maximum.
    EXPECT_TRUE(entry.AcceptOnOK());
    EXPECT_EQ(entry.Spin(+1), CSettingNumberEntry::kHeldAtEnd);
    EXPECT_EQ(entry.m_lWorking, 101);
}

TEST_F(SettingCellRulesTest, SpinKeepsTheEndsAndRefusesAnOutOfRangeText)
{
    OnRow(1, 10);
    CSettingNumberEntry entry(cell);
    // Raw 10 is the minimum of row 1, so a step down holds it without reporting a range error.
    EXPECT_EQ(entry.Spin(-1), CSettingNumberEntry::kHeldAtEnd);
    EXPECT_EQ(entry.m_lWorking, 10);
    entry.OnTextChanged("abc"); // not a number: 0, below the minimum
    EXPECT_EQ(entry.Spin(+1), CSettingNumberEntry::kOutOfRange);
    EXPECT_FALSE(entry.AcceptOnOK());
    entry.OnTextChanged("150");
    // 150 gives raw 1500, the maximum. Being at the end is a different result from being out of
    // range, so no message is due.
    EXPECT_EQ(entry.Spin(+1), CSettingNumberEntry::kHeldAtEnd);
    EXPECT_EQ(entry.m_lWorking, 1500);
}

TEST_F(SettingCellRulesTest, PlaceholderRowHasNoRangeAndKeepsItsValue)
{
    OnRow(0, 42);
    // Without a range there is no scale to convert with, so any number typed here has no raw form.
    EXPECT_EQ(cell.ToRaw(3.0), 0.0);
    CSettingNumberEntry entry(cell);
    EXPECT_EQ(entry.RangeText(), "");
    entry.OnTextChanged("12");
    EXPECT_EQ(entry.Spin(+1), CSettingNumberEntry::kHeldAtEnd);
    // OK still succeeds, so a dialog on such a row can be closed, and the typed 12 leaves the 42
    // untouched.
    EXPECT_TRUE(entry.AcceptOnOK());
    EXPECT_EQ(entry.m_lWorking, 42);
}
} // namespace
