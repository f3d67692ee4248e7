#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace vyr
{
// One row of the VYR setting scale table: the raw limits and step of one kind of setting value, and how its
// raw value is shown. Callers copy rows whole.
struct SettingRangeRow
{
    int32_t m_lMin;     // smallest raw value accepted
    int32_t m_lMax;     // largest raw value accepted
    int32_t m_lStep;    // raw increment; accepted values are whole multiples of it
    int32_t m_lScale;   // divisor from raw to shown number (multiplier on a multiply row)
    char m_szFormat[8]; // printf format of the shown number, zero-terminated; one with 'f' prints a float
};

static_assert(sizeof(SettingRangeRow) == 24, "a scale row is copied whole as 24 bytes");

// The plug-in's setting scale table (rows 0 to 74): every numeric VYR setting is a raw signed 32-bit value
// shown, bounded and checked through its row. Rows 36, 44, 46, 68 and 70 are multiply rows (shown number =
// raw x scale); every other row divides (shown number = raw / scale). The mode object owns the one instance.
//
// Row 0 is the placeholder row (all numbers 0): a value on it has no range and formats as "0". A row number
// outside 0 to 74 reads as row 0 in every lookup, so that nothing is read past the table.
class CSettingRangeTable
{
public:
    static constexpr int kRowCount = 75;
    static constexpr const char* kCodeOutOfRangeText = "Code is out of range";
    static constexpr const char* kNoValueText = "0";

    // reportOutOfRange, when given, receives kCodeOutOfRangeText each time FormatSettingValue is asked for a
    // row outside the table; the plug-in's windows show it in a message box with an OK button.
    explicit CSettingRangeTable(std::function<void(const std::string&)> reportOutOfRange = {});
    virtual ~CSettingRangeTable();
    CSettingRangeTable(const CSettingRangeTable&) = delete;
    CSettingRangeTable& operator=(const CSettingRangeTable&) = delete;

    static bool IsValidRow(int row) { return row >= 0 && row < kRowCount; }
    static bool IsMultiplyRow(int row);

    // The shown number of a raw value followed by two blanks: raw / scale (raw x scale on a multiply row),
    // printed as a double when the format holds 'f', else as a long (integer quotient truncated toward zero).
    // A row outside the table is reported and gives "0"; the placeholder row 0 gives "0".
    std::string FormatSettingValue(int32_t raw, int row) const;
    // raw x scale printed with the row's format, two blanks appended, whatever the multiply flag says (phase
    // compensation steps of 30 degrees, ground CT ratios). A row outside the table gives "0".
    std::string FormatSettingProduct(int32_t raw, int row) const;

    int32_t GetSettingMin(int row) const { return Row(row).m_lMin; }
    int32_t GetSettingMax(int row) const { return Row(row).m_lMax; }
    int32_t GetSettingStep(int row) const { return Row(row).m_lStep; }
    int32_t GetSettingScale(int row) const { return Row(row).m_lScale; }
    void GetSettingRange(SettingRangeRow& out, int row) const { out = Row(row); }

    // The row itself; row 0 for a number outside the table.
    static const SettingRangeRow& Row(int row);

private:
    std::function<void(const std::string&)> m_reportOutOfRange;
};
} // namespace vyr
