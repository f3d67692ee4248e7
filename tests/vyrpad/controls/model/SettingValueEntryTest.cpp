#include "vyrpad/controls/model/SettingValueEntry.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
using vyr::CSettingRangeTable;
using vyr::CSettingValueEntry;

CSettingValueEntry EntryOnRow(int row, int32_t value)
{
    CSettingValueEntry entry;
    CSettingRangeTable().GetSettingRange(entry.m_row, row);
    entry.m_bMultiply = CSettingRangeTable::IsMultiplyRow(row);
    entry.m_lValue = value;
    entry.m_strText = entry.FormatValue(value);
    return entry;
}

TEST(SettingValueEntry, RangeLineCarriesTheFieldWidthsAndTwoBlanks)
{
    EXPECT_EQ(EntryOnRow(24, 8).RangeText(), "Range: 0.08   - 9.98  ; Step: 0.02  ");
    EXPECT_EQ(EntryOnRow(46, 0).RangeText(), "Range: 0   - 330  ; Step: 30  ");
    EXPECT_EQ(EntryOnRow(3, 1).RangeText(), "Range:    1   - 2000  ; Step:    1  ");
    // A row whose ends meet has no range line (the placeholder row among them).
    EXPECT_EQ(EntryOnRow(0, 0).RangeText(), "");
}

struct TypedCase
{
    int m_nRow;
    const char* m_pszTyped;
    CSettingValueEntry::EResult m_eResult;
    CSettingValueEntry::EMessage m_eMessage;
    int32_t m_lValue;       // the value afterwards (the starting value when refused)
    const char* m_pszShown; // the normalised text afterwards
};

TEST(SettingValueEntry, TypedNumbersAreRoundedRangedAndStepped)
{
    using E = CSettingValueEntry;
    const TypedCase cases[] = {
        {24, "0.075", E::kAtRangeEnd, E::kNoMessage, 8, "0.08  "}, // 7.5 rounds up to the minimum
        {24, "9.981", E::kRefused, E::kOutOfRange, 100, "1.00  "}, // 998.1 never truncates into the range
        {24, "0.25", E::kRefused, E::kOffStep, 100, "1.00  "},     // 25 is not a multiple of 2
        {24, "0.255", E::kRefused, E::kOffStep, 100, "1.00  "},    // rounds to 26, but the fraction is off the step
        {24, "0.26", E::kAccepted, E::kNoMessage, 26, "0.26  "},
        {24, "  0.26 and more", E::kAccepted, E::kNoMessage, 26, "0.26  "},
        {24, "9.98", E::kAtRangeEnd, E::kNoMessage, 998, "9.98  "},
        {24, "abc", E::kRefused, E::kOutOfRange, 100, "1.00  "},  // letters read as 0
        {24, "1e30", E::kAccepted, E::kNoMessage, 100, "1.00  "}, // no exponents: the 1 before the letter is read
        {24, "99999999999999999999", E::kRefused, E::kOutOfRange, 100, "1.00  "},
        {24, "-0.5", E::kRefused, E::kOutOfRange, 100, "1.00  "},
        {46, "45", E::kAccepted, E::kNoMessage, 2, "60  "},      // 45 / 30 = 1 remainder 15: rounds up
        {46, "100", E::kAccepted, E::kNoMessage, 3, "90  "},     // remainder 10 rounds down
        {46, "331", E::kAtRangeEnd, E::kNoMessage, 11, "330  "}, // 11 remainder 1
        {46, "350", E::kRefused, E::kOutOfRange, 100, "1.00  "},
        {38, "7", E::kRefused, E::kOutOfRange, 100, "1.00  "}, // 70 lies below the minimum 75
        {38, "8", E::kRefused, E::kOffStep, 100, "1.00  "},    // 80 is not a multiple of 25
        {38, "10", E::kAccepted, E::kNoMessage, 100, "10.0  "},
    };
    for (const TypedCase& c : cases)
    {
        SCOPED_TRACE(std::string("row ") + std::to_string(c.m_nRow) + " typed \"" + c.m_pszTyped + "\"");
        CSettingValueEntry entry = EntryOnRow(c.m_nRow, 100);
        entry.m_strText = "1.00  ";
        const CSettingValueEntry::CCheck check = entry.Check(c.m_pszTyped);
        EXPECT_EQ(check.m_eResult, c.m_eResult);
        EXPECT_EQ(check.m_eMessage, c.m_eMessage);
        EXPECT_EQ(entry.m_lValue, c.m_lValue);
        EXPECT_EQ(entry.m_strText, c.m_pszShown);
    }
}

TEST(SettingValueEntry, ReservedTextsKeepTheValueUnlessItLayBelowTheMinimum)
{
    CSettingValueEntry entry = EntryOnRow(24, 500);
    for (const char* reserved : {"Lockout", "Disable  "})
    {
        EXPECT_EQ(entry.Check(reserved).m_eResult, CSettingValueEntry::kAccepted);
        entry.NormaliseOnOK();
        EXPECT_EQ(entry.m_lValue, 500);
    }
    // A caller's value below the minimum stands for the special setting: OK makes it the maximum plus one.
    entry.m_lValue = 0;
    EXPECT_EQ(entry.Check("Lockout").m_eResult, CSettingValueEntry::kAccepted);
    entry.NormaliseOnOK();
    EXPECT_EQ(entry.m_lValue, 999);
}

TEST(SettingValueEntry, FilterPointsAtTheFirstCharacterANumberCannotHold)
{
    const CSettingValueEntry fraction = EntryOnRow(24, 8);
    const CSettingValueEntry whole = EntryOnRow(46, 0);
    EXPECT_EQ(fraction.FirstRefusedChar("0.26"), -1);
    EXPECT_EQ(fraction.FirstRefusedChar("  12ab"), 4);   // leading blanks count
    EXPECT_EQ(fraction.FirstRefusedChar(".5"), 0);       // a point needs a digit before it
    EXPECT_EQ(fraction.FirstRefusedChar("1.2.3"), 3);    // and only one point
    EXPECT_EQ(fraction.FirstRefusedChar("1.2 x"), -1);   // a blank ends the number
    EXPECT_EQ(fraction.FirstRefusedChar("Lock"), 0);     // part of a reserved text is refused ...
    EXPECT_EQ(fraction.FirstRefusedChar("Lockout"), -1); // ... the whole of it passes
    EXPECT_EQ(whole.FirstRefusedChar("4.5"), 1);         // a row that prints a long takes no point
}

TEST(SettingValueEntry, SpinStaysWithinTheRow)
{
    CSettingValueEntry entry = EntryOnRow(24, 996);
    EXPECT_TRUE(entry.Spin(+1));
    EXPECT_EQ(entry.m_lValue, 998);
    EXPECT_EQ(entry.m_strText, "9.98  ");
    EXPECT_FALSE(entry.Spin(+1));
    EXPECT_EQ(entry.m_lValue, 998);
    entry.m_lValue = 8;
    EXPECT_FALSE(entry.Spin(-1));
    EXPECT_EQ(entry.m_lValue, 8);
}

TEST(SettingValueEntry, RowWhoseEndsMeetAcceptsOnlyThatValue)
{
    CSettingValueEntry entry;
    entry.m_row = {5, 5, 1, 1, "%4.0f"};
    entry.m_lValue = 5;
    EXPECT_EQ(entry.Check("5").m_eResult, CSettingValueEntry::kAtRangeEnd);
    EXPECT_EQ(entry.Check("6").m_eResult, CSettingValueEntry::kRefused);
    EXPECT_FALSE(entry.Spin(+1));
    EXPECT_EQ(entry.m_lValue, 5);
}

TEST(SettingValueEntry, PlaceholderRowIsNeverDividedBy)
{
    CSettingValueEntry entry = EntryOnRow(0, 0);
    entry.m_bMultiply = true;
    EXPECT_EQ(entry.FormatValue(7), "0");
    EXPECT_EQ(entry.Check("12").m_eResult, CSettingValueEntry::kAtRangeEnd);
    EXPECT_EQ(entry.m_lValue, 0);
}
} // namespace
