/*
 * Pins down how raw integers become the texts of the setting fields. Most of it covers the range
 * table: a row gives limits, step, scale and a printf format, and a raw value is divided by the
 * scale, or multiplied by it in a few rows, before it is printed and followed by two blanks. Row
 * numbers outside the table fall back to the placeholder row 0. The last tests cover
 * CValueFormatter, which is separate from the table and prints a value through a pointer the
 * caller sets.
 */
#include "vyrpad/shell/SettingRangeTable.h"
#include "vyrpad/shell/ValueFormatter.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace
{
using vyr::CSettingRangeTable;
using vyr::CValueFormatter;
using vyr::SettingRangeRow;

// Removes the padding so that ranges can be compared without regard to field width. An all-blank
// text must be caught before substr, which throws when its start is npos.
std::string Trim(const std::string& text)
{
    const size_t first = text.find_first_not_of(' ');
    const size_t last = text.find_last_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

struct ShownRange
{
    int m_nRow;
    const char* m_pszMin;
    const char* m_pszMax;
};

// The shown range of every row: its minimum and maximum formatted through the row.
TEST(ScaleTable, EveryRowShowsItsRange)
{
    // The texts are in shown units, not raw ones. Row 23 holds 5600 and 6400 with scale 100,
    // giving 56.00 and 64.00; row 44 multiplies by 10, so its raw maximum 9999 shows as 99990.
    const ShownRange ranges[] = {
        {1, "1.00", "150.00"},  {2, "1.00", "10.00"},  {3, "1", "2000"},       {4, "0.001", "4.000"},
        {5, "1.0", "50.0"},     {6, "5", "60"},        {7, "18", "999"},       {8, "0", "63"},
        {9, "0", "9999"},       {10, "0.50", "1.00"},  {11, "1.0", "12.0"},    {12, "1.0", "10.0"},
        {13, "0.5", "20.0"},    {14, "0.00", "9.99"},  {15, "0.0", "10.0"},    {16, "3", "200"},
        {17, "0.1", "200.0"},   {18, "1", "200"},      {19, "0", "200"},       {20, "20", "200"},
        {21, "0", "90"},        {22, "90", "180"},     {23, "56.00", "64.00"}, {24, "0.08", "9.98"},
        {25, "40", "200"},      {26, "0", "60"},       {27, "4", "200"},       {28, "70", "250"},
        {29, "0", "256"},       {30, "1", "9999"},     {31, "1.00", "10.00"},  {32, "0.00", "10.00"},
        {33, "1.00", "10.00"},  {34, "0.00", "9.99"},  {35, "0", "255"},       {36, "10", "99990"},
        {37, "0.2", "0.5"},     {38, "7.5", "25.0"},   {39, "15.0", "40.0"},   {40, "15", "60"},
        {41, "6.0", "20.0"},    {42, "2.0", "9.0"},    {43, "0.5", "5.0"},     {44, "0", "99990"},
        {45, "0.00", "250.00"}, {46, "0", "330"},      {47, "5", "90"},        {48, "0.2", "1.0"},
        {49, "0.40", "1.80"},   {50, "0.20", "2.40"},  {51, "0", "255"},       {52, "0", "127"},
        {53, "0", "63"},        {54, "0", "31"},       {55, "0.020", "0.240"}, {56, "0.040", "0.180"},
        {57, "1", "20000"},     {58, "0.00", "60.00"}, {59, "1", "4000"},      {60, "1", "4500"},
        {61, "1", "11000"},     {62, "0.5", "20.1"},   {63, "1", "9999"},      {64, "0", "32"},
        {65, "0", "65535"},     {66, "0", "255"},      {67, "0", "10000"},     {68, "0", "100000"},
        {69, "1", "10000"},     {70, "10", "100000"},  {71, "0.50", "1.01"},   {72, "0", "10000"},
        {73, "20.0", "40.0"},   {74, "1", "32"}};
    // Row 0 is left out because it is only a placeholder. A row added to the table without a line
    // here stops the test.
    ASSERT_EQ(std::size(ranges), size_t(CSettingRangeTable::kRowCount - 1));
    const CSettingRangeTable table;
    for (const ShownRange& range : ranges)
    {
        const int row = range.m_nRow;
        EXPECT_EQ(Trim(table.FormatSettingValue(table.GetSettingMin(row), row)), range.m_pszMin) << "row " << row;
        EXPECT_EQ(Trim(table.FormatSettingValue(table.GetSettingMax(row), row)), range.m_pszMax) << "row " << row;
    }
}

TEST(ScaleTable, OnlyTheFiveLongRowsMultiply)
{
    std::vector<int> multiplyRows;
    // Runs one step past both ends, so that row numbers outside the table are also shown not to
    // multiply.
    for (int row = -1; row <= CSettingRangeTable::kRowCount; ++row)
        if (CSettingRangeTable::IsMultiplyRow(row))
            multiplyRows.push_back(row);
    EXPECT_EQ(multiplyRows, (std::vector<int>{36, 44, 46, 68, 70}));
}

TEST(ScaleTable, FormatsValuesWithTheFieldWidthAndTwoBlanks)
{
    struct Case
    {
        int32_t m_lRaw;
        int m_nRow;
        const char* m_pszText;
    };
    // Row 1 divides by 10, so 1500 shows as 150.00 and -15 as -1.50. Row 55 divides by 500: 25
    // gives 0.050. Row 46 multiplies by 30: 5 gives 150. The two trailing blanks are part of the
    // result, and callers that compare texts must count them.
    const Case cases[] = {
        {10, 1, "1.00  "},   {1500, 1, "150.00  "},
        {150, 1, "15.00  "}, {7, 3, "   7  "},
        {0, 44, "0  "},      {9999, 44, "99990  "},
        {101, 71, "1.01  "}, {5, 46, "150  "},
        {-15, 1, "-1.50  "}, {12345, 57, "12345  "},
        {25, 55, "0.050  "}, {INT32_MAX, 70, "21474836470  "}, // the product is taken in 64 bits rather than wrapping
    };
    const CSettingRangeTable table;
    for (const Case& c : cases)
        EXPECT_EQ(table.FormatSettingValue(c.m_lRaw, c.m_nRow), c.m_pszText)
            << "raw " << c.m_lRaw << " row " << c.m_nRow;
}

TEST(ScaleTable, RowOutsideTheTableIsReportedOnceAndFormatsAsZero)
{
    std::vector<std::string> reports;
    // The listener holds a reference to the vector, so the vector is declared first and outlives
    // the table.
    const CSettingRangeTable table([&](const std::string& text) { reports.push_back(text); });
    // 75 is the first number past the end and -1 the last before the start; the two extremes would
    // expose a bounds check that overflows.
    for (int row : {75, -1, INT_MIN, INT_MAX})
    {
        reports.clear();
        EXPECT_EQ(table.FormatSettingValue(5, row), "0") << row;
        // The plain "0" has no trailing blanks, unlike a real zero such as "0  " from row 44.
        EXPECT_EQ(reports, std::vector<std::string>{"Code is out of range"}) << row;
        // The other operations read such a row as the placeholder row and report nothing.
        EXPECT_EQ(table.FormatSettingProduct(5, row), "0") << row;
        EXPECT_EQ(table.GetSettingMax(row), 0) << row;
        EXPECT_EQ(table.GetSettingScale(row), 0) << row;
        // Still one report after three more calls, so only FormatSettingValue tells the listener.
        EXPECT_EQ(reports.size(), 1u) << row;
    }
    // The placeholder row has no range: "0", and nothing to report.
    reports.clear();
    // The placeholder row has scale 0, so it must give its fixed text instead of dividing. It lies
    // inside the table, which is why no report is made.
    EXPECT_EQ(table.FormatSettingValue(5, 0), "0");
    EXPECT_TRUE(reports.empty());
    // Without a listener the text is the same.
    EXPECT_EQ(CSettingRangeTable().FormatSettingValue(5, 75), "0");
}

// Row 1 normally divides, so 15 would show as 1.50 there; the product form gives 15 * 10 = 150.00.
// In a row that multiplies anyway, such as 46, both forms agree: 3 * 30 = 90. The last case needs
// 64 bits for its product.
TEST(ScaleTable, ProductMultipliesWhateverTheRowsFlag)
{
    const CSettingRangeTable table;
    EXPECT_EQ(table.FormatSettingProduct(3, 46), "90  ");
    EXPECT_EQ(table.FormatSettingProduct(12, 3), "  12  ");
    EXPECT_EQ(table.FormatSettingProduct(15, 1), "150.00  ");
    EXPECT_EQ(table.FormatSettingProduct(INT32_MAX, 44), "21474836470  ");
}

TEST(ScaleTable, RangeLookupsCopyTheRow)
{
    const CSettingRangeTable table;
    SettingRangeRow row = {};
    table.GetSettingRange(row, 23);
    EXPECT_EQ(row.m_lMin, 5600);
    EXPECT_EQ(row.m_lMax, 6400);
    // Steps are in raw units: one step with scale 100 is 0.01 in the shown value.
    EXPECT_EQ(row.m_lStep, 1);
    EXPECT_EQ(row.m_lScale, 100);
    // The stored format has no trailing blanks; they are added when a value is formatted.
    EXPECT_STREQ(row.m_szFormat, "%4.2f");
    EXPECT_EQ(table.GetSettingStep(38), 25);
    EXPECT_EQ(table.GetSettingScale(55), 500);
    // Row 80 does not exist, so the placeholder row is copied over the old contents. Its format
    // equals that of row 23, and it is the scale of 0 that proves the copy took place.
    table.GetSettingRange(row, 80);
    EXPECT_EQ(row.m_lScale, 0);
    EXPECT_STREQ(row.m_szFormat, "%4.2f");
}

TEST(ValueFormatter, FormatsThePointedValueWithItsFormat)
{
    float value = 2.5f;
    CValueFormatter twoPlaces(1, CValueFormatter::kFloat);
    // The formatter keeps the address, not the value, so the variable has to live as long as the
    // formatter is used.
    twoPlaces.m_pfValue = &value;
    EXPECT_EQ(twoPlaces.Format(), " 2.50");
    CValueFormatter onePlace(0, CValueFormatter::kFloat);
    onePlace.m_pfValue = &value;
    EXPECT_EQ(onePlace.Format(), " 2.5");
    // Float format 2 has no text of its own, and the result is empty even though the pointer is
    // valid.
    CValueFormatter empty(2, CValueFormatter::kFloat);
    empty.m_pfValue = &value;
    EXPECT_EQ(empty.Format(), "");

    int32_t count = -42;
    CValueFormatter whole; // (0, 0): a long with " %ld "
    whole.m_plValue = &count;
    EXPECT_EQ(whole.Format(), " -42 ");
    count = 7; // the formatter reads the field at each call
    EXPECT_EQ(whole.Format(), " 7 ");
}

TEST(ValueFormatter, NothingToFormatGivesAnEmptyTextAndAnUnknownKindKeepsTheText)
{
    int32_t count = 5;
    // Only the pointer that matches the kind counts: a long pointer does not stand in for the
    // missing float pointer.
    CValueFormatter noPointer(0, CValueFormatter::kFloat); // the float pointer was never set
    noPointer.m_plValue = &count;
    EXPECT_EQ(noPointer.Format(), "");
    // Format 1 exists for floats but not for longs, so the valid numbers depend on the kind. In
    // all three cases the old text is replaced by an empty one.
    for (int formatNumber : {-1, 5, 1})
    {
        CValueFormatter formatter(formatNumber, CValueFormatter::kLong);
        formatter.m_plValue = &count;
        formatter.m_strText = "old";
        EXPECT_EQ(formatter.Format(), "") << formatNumber;
    }
    // Kind 2 is neither long nor float. Here Format() leaves m_strText untouched and returns it,
    // in contrast to a bad format number, which clears it.
    CValueFormatter other(0, 2);
    other.m_plValue = &count;
    other.m_strText = "kept";
    EXPECT_EQ(other.Format(), "kept");
}
} // namespace
