/*
 * Turns raw setting values into display text through a constant table of limits, scales and printf
 * formats. A compile-time check ties each row's format to a separate list of multiply rows, so the
 * two cannot drift apart. Both formatting methods look up the row and pass it to one helper, which
 * scales the number, prints it and appends the blanks. The table is shared by all instances; an
 * instance's own state is just the callback that reports a bad row number.
 */
#include "SettingRangeTable.h"

#include "quorel/records/RangeFormat.h"

#include <array>
#include <cstddef>
#include <cstdio>
#include <utility>

namespace vyr
{
namespace
{
using ScaleRows = std::array<SettingRangeRow, CSettingRangeTable::kRowCount>;

// A row's number is its position here, so inserting or removing a row in the middle renumbers all
// that follow and puts kMultiplyRows out of step. A format can have at most seven characters,
// since the eighth byte holds the terminating zero.
constexpr ScaleRows kRows = {{
    {0, 0, 0, 0, "%4.2f"},         // 0: placeholder
    {10, 1500, 2, 10, "%4.2f"},    // 1
    {100, 1000, 1, 100, "%4.2f"},  // 2
    {1, 2000, 1, 1, "%4.0f"},      // 3
    {1, 4000, 1, 1000, "%4.3f"},   // 4
    {10, 500, 1, 10, "%4.1f"},     // 5
    {5, 60, 1, 1, "%4.0f"},        // 6
    {18, 999, 1, 1, "%4.0f"},      // 7
    {0, 63, 1, 1, "%4.0f"},        // 8
    {0, 9999, 1, 1, "%4.0f"},      // 9
    {50, 100, 1, 100, "%4.2f"},    // 10
    {10, 120, 1, 10, "%4.1f"},     // 11
    {10, 100, 1, 10, "%4.1f"},     // 12
    {5, 200, 1, 10, "%4.1f"},      // 13
    {0, 999, 1, 100, "%4.2f"},     // 14
    {0, 100, 1, 10, "%4.1f"},      // 15
    {3, 200, 1, 1, "%4.0f"},       // 16
    {1, 2000, 1, 10, "%4.1f"},     // 17
    {1, 200, 1, 1, "%4.0f"},       // 18
    {0, 200, 1, 1, "%4.0f"},       // 19
    {20, 200, 2, 1, "%4.0f"},      // 20
    {0, 90, 5, 1, "%4.0f"},        // 21
    {90, 180, 5, 1, "%4.0f"},      // 22
    {5600, 6400, 1, 100, "%4.2f"}, // 23
    {8, 998, 2, 100, "%4.2f"},     // 24
    {40, 200, 1, 1, "%4.0f"},      // 25
    {0, 60, 1, 1, "%4.0f"},        // 26
    {4, 200, 1, 1, "%4.0f"},       // 27
    {70, 250, 1, 1, "%4.0f"},      // 28
    {0, 256, 1, 1, "%4.0f"},       // 29
    {1, 9999, 1, 1, "%4.0f"},      // 30
    {20, 200, 2, 20, "%4.2f"},     // 31
    {0, 200, 2, 20, "%4.2f"},      // 32
    {10, 100, 1, 10, "%4.2f"},     // 33
    {0, 999, 1, 100, "%4.2f"},     // 34
    {0, 255, 1, 1, "%4.0f"},       // 35
    {1, 9999, 1, 10, "%ld"},       // 36: multiply
    {2, 5, 1, 10, "%4.1f"},        // 37
    {75, 250, 25, 10, "%4.1f"},    // 38
    {150, 400, 25, 10, "%4.1f"},   // 39
    {15, 60, 5, 1, "%4.0f"},       // 40
    {60, 200, 1, 10, "%4.1f"},     // 41
    {20, 90, 1, 10, "%4.1f"},      // 42
    {5, 50, 1, 10, "%4.1f"},       // 43
    {0, 9999, 1, 10, "%ld"},       // 44: multiply
    {0, 25000, 1, 100, "%4.2f"},   // 45
    {0, 11, 1, 30, "%ld"},         // 46: multiply (phase compensation, 30 degrees a step)
    {5, 90, 5, 1, "%4.0f"},        // 47
    {2, 10, 1, 10, "%4.1f"},       // 48
    {20, 90, 1, 50, "%4.2f"},      // 49
    {10, 120, 1, 50, "%4.2f"},     // 50
    {0, 255, 1, 1, "%4.0f"},       // 51
    {0, 127, 1, 1, "%4.0f"},       // 52
    {0, 63, 1, 1, "%4.0f"},        // 53
    {0, 31, 1, 1, "%4.0f"},        // 54
    {10, 120, 10, 500, "%4.3f"},   // 55
    {20, 90, 10, 500, "%4.3f"},    // 56
    {1, 20000, 1, 1, "%5.0f"},     // 57
    {0, 6000, 1, 100, "%4.2f"},    // 58
    {1, 4000, 1, 1, "%4.0f"},      // 59
    {1, 4500, 1, 1, "%4.0f"},      // 60
    {1, 11000, 1, 1, "%5.0f"},     // 61
    {5, 201, 1, 10, "%4.1f"},      // 62
    {1, 9999, 1, 1, "%4.0f"},      // 63
    {0, 32, 1, 1, "%4.0f"},        // 64
    {0, 65535, 1, 1, "%5.0f"},     // 65
    {0, 255, 1, 1, "%4.0f"},       // 66
    {0, 10000, 1, 1, "%4.0f"},     // 67
    {0, 10000, 1, 10, "%ld"},      // 68: multiply
    {1, 10000, 1, 1, "%4.0f"},     // 69
    {1, 10000, 1, 10, "%ld"},      // 70: multiply
    {50, 101, 1, 100, "%4.2f"},    // 71
    {0, 10000, 1, 1, "%4.0f"},     // 72
    {200, 400, 25, 10, "%4.1f"},   // 73
    {1, 32, 1, 1, "%4.0f"},        // 74
}};

// A row printed with "%ld" must be listed here and a row printed as a float must not; otherwise
// the build stops at the assertion below.
constexpr int kMultiplyRows[] = {36, 44, 46, 68, 70};

// Runs at compile time. A scale of zero passes because row 0 has one, and FormatSettingValue
// catches it before dividing.
constexpr bool RowsAreSound()
{
    for (const SettingRangeRow& row : kRows)
        if (!IsSafeRangeFormat(row.m_szFormat) || row.m_lScale < 0)
            return false;
    // The multiply rows are exactly the rows that print a long.
    for (int n = 0; n < CSettingRangeTable::kRowCount; ++n)
    {
        bool multiply = false;
        for (int m : kMultiplyRows)
            multiply = multiply || m == n;
        // Equality is the error case: a multiply row with a float format, or a dividing row
        // without one.
        if (multiply == IsFloatRangeFormat(kRows[static_cast<size_t>(n)].m_szFormat))
            return false;
    }
    return true;
}

static_assert(RowsAreSound());
// The build stops where long has 32 bits, because the cast to long in Format could cut a product
// short there.
static_assert(sizeof(long) >= sizeof(int64_t), "the \"%ld\" rows print 64-bit products");

template <typename T> std::string Print(const char* format, T value)
{
    return PrintRangeValue(format, value, CSettingRangeTable::kNoValueText);
}

constexpr const char* kValueSuffix = "  ";

// raw x scale (multiply) or raw / scale (divide) printed with the row's format, two blanks appended.
std::string Format(const SettingRangeRow& row, int32_t raw, bool multiply)
{
    // The format alone picks the argument type, whatever the arithmetic: printf needs a double for
    // 'f' and a long for "%ld".
    if (IsFloatRangeFormat(row.m_szFormat))
    {
        // Held as a double so that the division keeps its fraction: raw 15 on row 5 gives 15 / 10
        // = 1.5, printed " 1.5" and then the two blanks.
        const double scale = row.m_lScale;
        return Print(row.m_szFormat, multiply ? raw * scale : raw / scale) + kValueSuffix;
    }
    // In 64 bits: the product of two 32-bit values never overflows.
    const int64_t value = multiply ? static_cast<int64_t>(raw) * row.m_lScale : raw / row.m_lScale;
    return Print(row.m_szFormat, static_cast<long>(value)) + kValueSuffix;
}
} // namespace

// The callback may be empty; FormatSettingValue tests it before each call.
CSettingRangeTable::CSettingRangeTable(std::function<void(const std::string&)> reportOutOfRange)
    : m_reportOutOfRange(std::move(reportOutOfRange))
{
}

CSettingRangeTable::~CSettingRangeTable() = default;

bool CSettingRangeTable::IsMultiplyRow(int row)
{
    for (int m : kMultiplyRows)
        if (m == row)
            return true;
    return false;
}

const SettingRangeRow& CSettingRangeTable::Row(int row)
{
    // The reference points into the constant table, so it stays valid for the whole run.
    return kRows[IsValidRow(row) ? static_cast<size_t>(row) : 0];
}

std::string CSettingRangeTable::FormatSettingValue(int32_t raw, int row) const
{
    // Checked before Row is called, since Row would quietly turn a bad number into row 0 and
    // nothing would be reported.
    if (!IsValidRow(row))
    {
        // Calling an empty std::function throws, hence the test.
        if (m_reportOutOfRange)
            m_reportOutOfRange(kCodeOutOfRangeText);
        return kNoValueText;
    }
    const SettingRangeRow& range = Row(row);
    // The placeholder row has the scale 0: nothing to divide by.
    if (range.m_lScale == 0)
        return kNoValueText;
    // The row's limits are not consulted, so a raw value outside them is still printed. Raw 1500
    // on row 1 gives 1500 / 10, shown as "150.00" and two blanks.
    return Format(range, raw, IsMultiplyRow(row));
}

std::string CSettingRangeTable::FormatSettingProduct(int32_t raw, int row) const
{
    // Unlike FormatSettingValue, a bad row number is not reported here.
    if (!IsValidRow(row))
        return kNoValueText;
    // Passing true forces the product on any row: raw 11 on row 46 gives 11 x 30 = "330" and two
    // blanks. Row 0 needs no guard, as nothing is divided; it prints "0.00" and two blanks.
    return Format(Row(row), raw, true);
}
} // namespace vyr
