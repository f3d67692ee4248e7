/*
 * Holds the ANSI and IEC setting range tables and converts raw setting values to text or display
 * numbers. The IEC rows are computed at compile time as a copy of the ANSI rows with nine
 * replaced, and static assertions check the formats of both. Lookups go through Row, which turns
 * an index outside the table into the empty row 0. That row has scale 0, so the methods that
 * divide test the scale first.
 */
#include "SettingRangeTable.h"

#include "quorel/records/RangeFormat.h"

#include <cstdio>
#include <cstring>

namespace
{
using RangeRows = std::array<CSettingRange, CSettingRangeTable::kRowCount>;

// The ANSI table, one row a setting index.
constexpr RangeRows kAnsiRows = {{
    {0, 0, 0, 0, "%4.2f"},         // 0
    {10, 1500, 2, 10, "%4.2f"},    // 1
    {100, 1000, 1, 100, "%4.2f"},  // 2
    {1, 2000, 1, 1, "%4.0f"},      // 3
    {1, 4000, 1, 1000, "%4.3f"},   // 4
    {1, 1250, 1, 10, "%4.1f"},     // 5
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
    {0, 254, 1, 1, "%4.0f"},       // 19
    {20, 200, 2, 1, "%4.0f"},      // 20
    {0, 71, 1, 5, "%ld"},          // 21
    {90, 180, 5, 1, "%4.0f"},      // 22
    {5600, 6400, 1, 100, "%4.2f"}, // 23
    {8, 998, 2, 100, "%4.2f"},     // 24
    {40, 200, 1, 1, "%4.0f"},      // 25
    {0, 60, 1, 1, "%4.0f"},        // 26
    {4, 240, 1, 1, "%4.0f"},       // 27
    {70, 250, 1, 1, "%4.0f"},      // 28
    {0, 256, 1, 1, "%4.0f"},       // 29
    {1, 9999, 1, 1, "%4.0f"},      // 30
    {20, 200, 2, 20, "%4.2f"},     // 31
    {0, 200, 2, 20, "%4.2f"},      // 32
    {10, 100, 1, 10, "%4.2f"},     // 33
    {0, 999, 1, 100, "%4.2f"},     // 34
    {0, 255, 1, 1, "%4.0f"},       // 35
    {1, 9999, 1, 10, "%ld"},       // 36
    {2, 5, 1, 10, "%4.1f"},        // 37
    {75, 250, 25, 10, "%4.1f"},    // 38
    {200, 400, 25, 10, "%4.1f"},   // 39
    {15, 60, 5, 1, "%4.0f"},       // 40
    {6, 14, 1, 1, "%4.0f"},        // 41
    {20, 90, 1, 10, "%4.1f"},      // 42
    {5, 50, 1, 10, "%4.1f"},       // 43
    {0, 9999, 1, 10, "%ld"},       // 44
    {0, 25000, 1, 100, "%4.2f"},   // 45
    {10, 120, 1, 50, "%4.2f"},     // 46
    {4600, 5400, 1, 100, "%4.2f"}, // 47
    {0, 999, 1, 1, "%4.0f"},       // 48
    {0, 127, 1, 1, "%4.0f"},       // 49
    {10, 200, 1, 1, "%4.0f"},      // 50
    {0, 63, 1, 1, "%4.0f"},        // 51
    {0, 31, 1, 1, "%4.0f"},        // 52
    {1, 2000, 1, 1, "%4.0f"},      // 53
    {10, 400, 1, 2, "%4.1f"},      // 54
    {50, 18000, 10, 100, "%4.2f"}, // 55
    {10, 200, 10, 200, "%4.2f"},   // 56
    {1, 18000, 1, 10, "%4.1f"},    // 57
    {0, 1000, 1, 100, "%4.2f"},    // 58
    {0, 1000, 25, 100, "%4.2f"},   // 59
    {5, 100, 5, 1, "%4.0f"},       // 60
    {10, 120, 1, 20, "%4.2f"},     // 61
    {1, 2000, 10, 10, "%4.1f"},    // 62
    {1, 999, 1, 1, "%4.0f"},       // 63
    {0, 6000, 1, 100, "%4.2f"},    // 64
    {1, 500, 1, 10, "%4.1f"},      // 65
    {1, 2000, 1, 1, "%4.0f"},      // 66
    {0, 60, 1, 1, "%4.0f"},        // 67
    {5, 80, 5, 1, "%4.0f"},        // 68
    {1, 90, 1, 1, "%4.0f"},        // 69
    {10, 150, 1, 1, "%4.0f"},      // 70
    {5, 500, 5, 1000, "%4.3f"},    // 71
    {0, 1200, 1, 10, "%4.2f"},     // 72
    {0, 600, 1, 1, "%4.0f"},       // 73
    {20, 150, 5, 10, "%4.1f"},     // 74
    {0, 600, 1, 10, "%4.2f"},      // 75
    {5, 80, 1, 1, "%4.0f"},        // 76
    {2, 20, 1, 1, "%4.0f"},        // 77
    {5, 120, 1, 50, "%4.2f"},      // 78
    {5, 120, 1, 10, "%4.1f"},      // 79
    {4, 120, 1, 50, "%4.2f"},      // 80
    {4, 120, 1, 10, "%4.1f"},      // 81
    {2, 20, 1, 1, "%4.0f"},        // 82
    {1, 3000, 1, 1, "%4.0f"},      // 83
    {10, 60, 1, 10, "%4.1f"},      // 84
    {10, 60, 1, 50, "%4.2f"},      // 85
    {0, 32, 1, 1, "%4.0f"},        // 86
    {0, 65535, 1, 1, "%5.0f"},     // 87
    {1, 65535, 1, 1, "%5.0f"},     // 88
    {0, 7200, 1, 1, "%4.0f"},      // 89
    {10, 60, 1, 50, "%4.2f"},      // 90
    {4, 60, 1, 50, "%4.2f"},       // 91
    {10, 500, 5, 10, "%4.1f"},     // 92
    {0, 300, 1, 10, "%4.2f"},      // 93
    {8, 6000, 1, 100, "%4.2f"},    // 94
    {18, 16000, 1, 1, "%4.0f"},    // 95
    {50, 250, 5, 10, "%4.1f"},     // 96
    {0, 600, 1, 10, "%4.2f"},      // 97
    {1, 500, 1, 10, "%4.2f"},      // 98
    {100, 900, 1, 10, "%4.2f"},    // 99
    {0, 100, 1, 10, "%4.2f"},      // 100
    {10, 60, 1, 10, "%4.2f"},      // 101
    {5, 2500, 5, 10, "%4.2f"},     // 102
    {20, 120, 2, 100, "%4.2f"},    // 103
    {100, 150, 1, 100, "%4.2f"},   // 104
    {50, 5000, 25, 100, "%4.2f"},  // 105
    {100, 150, 1, 100, "%4.2f"},   // 106
    {30, 180, 1, 1, "%4.0f"},      // 107
    {100, 150, 1, 100, "%4.2f"},   // 108
    {30, 600, 1, 10, "%4.1f"},     // 109
    {10, 100, 1, 100, "%4.2f"},    // 110
    {50, 5000, 25, 100, "%4.2f"},  // 111
    {10, 100, 1, 100, "%4.2f"},    // 112
    {30, 180, 1, 1, "%4.0f"},      // 113
    {10, 100, 1, 100, "%4.2f"},    // 114
    {30, 600, 1, 10, "%4.1f"},     // 115
    {0, 10, 1, 100, "%4.2f"},      // 116
    {50, 3000, 25, 100, "%4.2f"},  // 117
    {3, 60, 1, 1, "%4.0f"},        // 118
    {60, 180, 1, 1, "%4.0f"},      // 119
    {100, 150, 1, 100, "%4.2f"},   // 120
    {1, 3600, 1, 1, "%4.0f"},      // 121
    {10, 100, 1, 100, "%4.2f"},    // 122
    {1, 3600, 1, 1, "%4.0f"},      // 123
    {1, 50, 1, 1, "%4.0f"},        // 124
    {1, 50, 1, 1, "%4.0f"},        // 125
    {1, 1600, 1, 1, "%4.0f"},      // 126
    {1, -1, 1, 1, "%ld"},          // 127
    {2, 1984, 1, 1, "%ld"},        // 128
    {5, 400, 1, 10, "%4.1f"},      // 129
    {5, 50, 5, 1, "%ld"},          // 130
    {10, 800, 1, 2, "%4.1f"},      // 131
    {0, 32767, 1, 1, "%ld"},       // 132
    {0, 65535, 1, 1, "%ld"},       // 133
}};

// One replacement for the IEC table. The whole row is swapped, so limits, step, scale and format
// must all be given, even those equal to the ANSI row.
struct CIecDifference
{
    // Must lie in 0 to 133; any other index stops the build, because kIecRows is evaluated at
    // compile time.
    int m_nIndex;
    CSettingRange m_row;
};

// The rows in which the IEC table differs from the ANSI table.
constexpr CIecDifference kIecDifferences[] = {
    {3, {1, 999, 1, 1, "%4.0f"}},    {45, {0, 6000, 1, 100, "%4.2f"}}, {61, {10, 200, 10, 200, "%4.2f"}},
    {62, {10, 120, 1, 20, "%4.2f"}}, {63, {1, 2000, 10, 10, "%4.1f"}}, {64, {0, 25000, 1, 100, "%4.2f"}},
    {66, {1, 3000, 1, 1, "%4.0f"}},  {109, {3, 60, 1, 1, "%4.0f"}},    {115, {3, 60, 1, 1, "%4.0f"}},
};

// An edit to an ANSI row also changes the IEC table unless kIecDifferences lists that index. The
// same raw value can read differently in the two: raw 100 in row 61 is 100 / 20 = 5.00 in ANSI but
// 100 / 200 = 0.50 in IEC.
constexpr RangeRows kIecRows = []
{
    RangeRows rows = kAnsiRows;
    for (const CIecDifference& difference : kIecDifferences)
        rows[static_cast<size_t>(difference.m_nIndex)] = difference.m_row;
    return rows;
}();

// Runs at compile time over every row, so a format that IsSafeRangeFormat rejects stops the build
// instead of reaching the print call.
constexpr bool AllFormatsSafe(const RangeRows& rows)
{
    for (const CSettingRange& row : rows)
        if (!IsSafeRangeFormat(row.m_szFormat))
            return false;
    return true;
}

static_assert(AllFormatsSafe(kAnsiRows) && AllFormatsSafe(kIecRows));
// Pins both ends of the list. If a row were dropped, the array would still compile with a
// zero-filled row 133 and the later rows would shift by one; the check on the last maximum catches
// that.
static_assert(kAnsiRows[0].m_lScale == 0 && kAnsiRows[133].m_lMax == 65535);
// Where long has 32 bits, as on 64-bit Windows, the build stops here, since the cast to long in
// FormatSettingProduct could cut off the product.
static_assert(sizeof(long) >= sizeof(int64_t), "the \"%ld\" rows print 64-bit products");

// The value type must fit the printf format: double for the 'f' rows and long for the "%ld" rows.
// The callers choose the branch with IsFloatRangeFormat and cast before calling.
template <typename T> std::string Print(const char* format, T value)
{
    return PrintRangeValue(format, value, CSettingRangeTable::kNoValueText);
}

// Follows printed values only. A real zero in row 8 thus gives "   0  ", which differs from the
// bare "0" of kNoValueText.
constexpr const char* kValueSuffix = "  ";
} // namespace

const CSettingRangeTable& CSettingRangeTable::Ansi()
{
    // The table keeps a reference to the rows, not a copy, so the array passed in must outlive it;
    // kAnsiRows and kIecRows last for the whole program.
    static const CSettingRangeTable table(kAnsiRows);
    return table;
}

const CSettingRangeTable& CSettingRangeTable::Iec()
{
    static const CSettingRangeTable table(kIecRows);
    return table;
}

const CSettingRange& CSettingRangeTable::Row(int nIndex) const
{
    // Indexes -1 and 134 both give row 0, so a caller cannot tell a bad index from the empty row
    // by the result. Methods that need the difference call IsValidIndex themselves.
    return m_rows[IsValidIndex(nIndex) ? static_cast<size_t>(nIndex) : 0];
}

std::string CSettingRangeTable::FormatSettingValue(int32_t lRaw, int nIndex) const
{
    const CSettingRange& row = Row(nIndex);
    // Out of the table, or the empty row: no row names a real value here, and its scale is 0.
    if (!IsValidIndex(nIndex) || row.m_lScale == 0)
        return kNoValueText;
    // In ANSI row 1, with scale 10 and "%4.2f", raw 1500 becomes 150.0 and prints as "150.00  ".
    if (IsFloatRangeFormat(row.m_szFormat))
        return Print(row.m_szFormat, static_cast<double>(lRaw) / static_cast<double>(row.m_lScale)) + kValueSuffix;
    // Integer division drops the fraction: in row 36, with scale 10, raw 99 gives 9 and raw -15
    // gives -1.
    return Print(row.m_szFormat, static_cast<long>(lRaw / row.m_lScale)) + kValueSuffix;
}

std::string CSettingRangeTable::FormatSettingProduct(int32_t lRaw, int nIndex) const
{
    // Without this test a bad index would be multiplied by the zero scale of row 0 and print as a
    // formatted zero instead of "0". Index 0 itself is valid and does take that path; a product
    // needs no test for a zero scale.
    if (!IsValidIndex(nIndex))
        return kNoValueText;
    const CSettingRange& row = Row(nIndex);
    // Multiplies where FormatSettingValue divides: raw 3 in row 31, with scale 20, prints as
    // "60.00  ".
    if (IsFloatRangeFormat(row.m_szFormat))
        return Print(row.m_szFormat, static_cast<double>(lRaw) * static_cast<double>(row.m_lScale)) + kValueSuffix;
    // In 64 bits: the product of two 32-bit values never overflows.
    return Print(row.m_szFormat, static_cast<long>(static_cast<int64_t>(lRaw) * row.m_lScale)) + kValueSuffix;
}

double CSettingRangeTable::GetSettingMinValue(int nIndex) const
{
    const CSettingRange& row = Row(nIndex);
    // In row 94 the minimum is 8 / 100 = 0.08. An index outside the table gives 0.0, because it
    // reads row 0.
    return row.m_lScale == 0 ? 0.0 : static_cast<double>(row.m_lMin) / static_cast<double>(row.m_lScale);
}

double CSettingRangeTable::ToDisplayValue(int32_t lRaw, int nIndex) const
{
    const CSettingRange& row = Row(nIndex);
    // Keeps the fraction whatever the row's format is: raw 71 in row 21, with scale 5, gives 14.2
    // here, while FormatSettingValue prints "14  " through that row's "%ld".
    return row.m_lScale == 0 ? 0.0 : static_cast<double>(lRaw) / static_cast<double>(row.m_lScale);
}
