/*
 * Checks the two tables of setting ranges, ANSI and IEC, that turn raw integer settings into
 * display text. A row holds a minimum, maximum, step, scale and printf format; values are divided
 * by the scale and products multiplied by it before the format is applied. The tests cover
 * formatting, plain lookups, indexes outside the table, and byte comparisons of whole rows within
 * and between the two tables.
 */
#include "quorel/shell/SettingRangeTable.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <set>

namespace
{
// One case: m_lRaw, formatted through row m_nIndex of the table m_bIec selects, must give
// m_pszText.
struct FormatRow
{
    bool m_bIec;
    int m_nIndex;
    int32_t m_lRaw;
    const char* m_pszText;
};

TEST(SettingRangeTable, FormatsValuesThroughTheirRow)
{
    // The raw value is divided by the row's scale, printed with its format and followed by two
    // spaces. Row 4 has the scale 1000, so 1250 gives 1.250. Row 61 shows the tables differing:
    // 100 is 5.00 with the ANSI scale of 20 and 0.50 with the IEC scale of 200.
    const FormatRow rows[] = {
        {false, 4, 1250, "1.250  "},   {false, 21, 71, "14  "}, // "%ld": integer quotient
        {false, 36, 9999, "999  "},    {false, 1, 15, "1.50  "},
        {false, 3, 5, "   5  "}, // the field width stays
        {false, 87, 65535, "65535  "}, {false, 23, 6000, "60.00  "},
        {false, 54, 11, " 5.5  "},     {false, 21, -7, "-1  "}, // truncated toward zero
        {false, 127, -1, "-1  "},      {false, 133, INT32_MAX, "2147483647  "},
        {false, 61, 100, "5.00  "},    {true, 61, 100, "0.50  "},
        {false, 109, 30, " 3.0  "},    {true, 109, 30, "  30  "},
        {true, 4, 1250, "1.250  "}, // rows without a difference format alike
    };
    for (const FormatRow& row : rows)
        EXPECT_EQ(CSettingRangeTable::For(row.m_bIec).FormatSettingValue(row.m_lRaw, row.m_nIndex), row.m_pszText)
            << "row " << row.m_nIndex << (row.m_bIec ? " IEC" : " ANSI") << " raw " << row.m_lRaw;
}

TEST(SettingRangeTable, FormatsProducts)
{
    // Here the scale multiplies: 15 in row 1, scale 10, gives 150.00, and 3 in row 21, scale 5,
    // gives 15. Row 0 with its scale of 0 gives a formatted 0.00, unlike FormatSettingValue, which
    // answers a bare "0" for that row.
    const CSettingRangeTable& ansi = CSettingRangeTable::Ansi();
    EXPECT_EQ(ansi.FormatSettingProduct(15, 1), "150.00  ");
    EXPECT_EQ(ansi.FormatSettingProduct(3, 21), "15  ");
    EXPECT_EQ(ansi.FormatSettingProduct(2, 4), "2000.000  ");
    EXPECT_EQ(ansi.FormatSettingProduct(7, 0), "0.00  ");
    // The integer product is taken in 64 bits rather than wrapping.
    EXPECT_EQ(ansi.FormatSettingProduct(INT32_MAX, 36), "21474836470  ");
}

TEST(SettingRangeTable, RowsOutsideTheTableAndTheEmptyRowGiveNoValue)
{
    for (bool bIec : {false, true})
    {
        const CSettingRangeTable& table = CSettingRangeTable::For(bIec);
        // The last row is 133, so 134 is the first index past the end. The two integer limits
        // catch index arithmetic that would overflow before the range check.
        for (int nIndex : {134, -1, INT_MIN, INT_MAX})
        {
            EXPECT_EQ(table.FormatSettingValue(100, nIndex), "0") << nIndex;
            EXPECT_EQ(table.FormatSettingProduct(100, nIndex), "0") << nIndex;
            EXPECT_EQ(table.GetSettingMax(nIndex), 0) << nIndex;
            EXPECT_EQ(table.GetSettingScale(nIndex), 0) << nIndex;
            EXPECT_STREQ(table.GetSettingFormat(nIndex), "%4.2f") << nIndex;
            EXPECT_EQ(table.ToDisplayValue(100, nIndex), 0.0) << nIndex;
        }
        // Row 0 has the scale 0: no division by it.
        EXPECT_EQ(table.FormatSettingValue(100, 0), "0");
        EXPECT_EQ(table.ToDisplayValue(100, 0), 0.0);
        EXPECT_EQ(table.GetSettingMinValue(0), 0.0);
    }
}

TEST(SettingRangeTable, LookupsReadTheRow)
{
    const CSettingRangeTable& ansi = CSettingRangeTable::Ansi();
    EXPECT_EQ(ansi.GetSettingMin(23), 5600);
    EXPECT_EQ(ansi.GetSettingMax(23), 6400);
    EXPECT_EQ(ansi.GetSettingStep(38), 25);
    EXPECT_EQ(ansi.GetSettingScale(4), 1000);
    EXPECT_STREQ(ansi.GetSettingFormat(87), "%5.0f");
    // The stored minimum of 5600 is divided by the row's scale of 100. The raw GetSettingMin above
    // returns it undivided.
    EXPECT_DOUBLE_EQ(ansi.GetSettingMinValue(23), 56.0);
    EXPECT_DOUBLE_EQ(ansi.ToDisplayValue(125, 4), 0.125);

    // In this row the maximum of -1 lies below the minimum of 1. The lookup must hand both back as
    // stored, without clamping or swapping them.
    const CSettingRange row = ansi.GetSettingRange(127);
    EXPECT_EQ(row.m_lMin, 1);
    EXPECT_EQ(row.m_lMax, -1);
    EXPECT_EQ(row.m_lStep, 1);
    EXPECT_EQ(row.m_lScale, 1);
    EXPECT_STREQ(row.m_szFormat, "%ld");
}

// Rows on both sides of the two-column layout the tables were printed in.
TEST(SettingRangeTable, AnsiRowsAtTheColumnSeams)
{
    struct Expected
    {
        int m_nIndex;
        CSettingRange m_row;
    };
    const Expected rows[] = {
        {0, {0, 0, 0, 0, "%4.2f"}},        {1, {10, 1500, 2, 10, "%4.2f"}},  {66, {1, 2000, 1, 1, "%4.0f"}},
        {67, {0, 60, 1, 1, "%4.0f"}},      {132, {0, 32767, 1, 1, "%ld"}},   {133, {0, 65535, 1, 1, "%ld"}},
        {56, {10, 200, 10, 200, "%4.2f"}}, {102, {5, 2500, 5, 10, "%4.2f"}},
    };
    for (const Expected& expected : rows)
    {
        const CSettingRange& row = CSettingRangeTable::Ansi().Row(expected.m_nIndex);
        // The comparison covers the raw bytes of the row, so a new member that brings padding into
        // CSettingRange would make it unreliable.
        EXPECT_EQ(std::memcmp(&row, &expected.m_row, sizeof row), 0) << "row " << expected.m_nIndex;
    }
}

TEST(SettingRangeTable, IecTableDiffersInNineRows)
{
    // The set is checked both ways: a listed row must differ and an unlisted one must match.
    // Changing a row in one table therefore fails here unless the other table or this set changes
    // with it.
    const std::set<int> differing = {3, 45, 61, 62, 63, 64, 66, 109, 115};
    const CSettingRangeTable& ansi = CSettingRangeTable::Ansi();
    const CSettingRangeTable& iec = CSettingRangeTable::Iec();
    for (int n = 0; n < CSettingRangeTable::kRowCount; ++n)
    {
        const bool bSame = std::memcmp(&ansi.Row(n), &iec.Row(n), sizeof(CSettingRange)) == 0;
        EXPECT_EQ(bSame, !differing.contains(n)) << "row " << n;
    }
    EXPECT_EQ(ansi.GetSettingMax(3), 2000);
    EXPECT_EQ(iec.GetSettingMax(3), 999);
    EXPECT_EQ(iec.GetSettingMax(64), 25000);
    EXPECT_STREQ(iec.GetSettingFormat(115), "%4.0f");
    EXPECT_EQ(iec.GetSettingStep(63), 10);
}
} // namespace
