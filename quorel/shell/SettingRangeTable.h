#pragma once

#include "SettingRange.h"

#include <array>
#include <cstddef>
#include <string>

// The setting range tables (ANSI and IEC, rows 0 to 133) and the helpers through which pages, dialogs,
// reports and validation turn a raw setting value into text or read a row's limits. The document picks the
// table with its IEC range-table flag: CSettingRangeTable::For(m_bIecTable).
//
// Row 0 is the empty row (all numbers 0) that stands for "no value". A row number outside 0 to 133, which a
// damaged file or index companion can carry, reads as row 0 everywhere: nothing is read past the table and
// nothing divides by a zero scale.
class CSettingRangeTable
{
public:
    static constexpr int kRowCount = 134;

    // Text of a row number outside the table, and of a value formatted through the empty row 0.
    static constexpr const char* kNoValueText = "0";

    static const CSettingRangeTable& Ansi();
    static const CSettingRangeTable& Iec();
    static const CSettingRangeTable& For(bool bIecTable) { return bIecTable ? Iec() : Ansi(); }

    static bool IsValidIndex(int nIndex) { return nIndex >= 0 && nIndex < kRowCount; }

    // raw / scale printed with the row's format, then two blanks ("  "). Formats with 'f' print the quotient
    // computed in floating point; the "%ld" rows print the integer quotient, truncated toward zero.
    // A row outside the table, or the empty row 0, gives "0" (no blanks).
    std::string FormatSettingValue(int32_t lRaw, int nIndex) const;

    // raw x scale printed with the row's format, then two blanks; integer product for the "%ld" rows.
    // A row outside the table gives "0".
    std::string FormatSettingProduct(int32_t lRaw, int nIndex) const;

    double GetSettingMinValue(int nIndex) const;           // min / scale; 0 for the empty row
    double ToDisplayValue(int32_t lRaw, int nIndex) const; // raw / scale; 0 for the empty row

    const char* GetSettingFormat(int nIndex) const { return Row(nIndex).m_szFormat; }
    int32_t GetSettingMin(int nIndex) const { return Row(nIndex).m_lMin; }
    int32_t GetSettingMax(int nIndex) const { return Row(nIndex).m_lMax; }
    int32_t GetSettingStep(int nIndex) const { return Row(nIndex).m_lStep; }
    int32_t GetSettingScale(int nIndex) const { return Row(nIndex).m_lScale; }

    // A copy of the whole row.
    CSettingRange GetSettingRange(int nIndex) const { return Row(nIndex); }

    // The row itself; row 0 for a number outside the table.
    const CSettingRange& Row(int nIndex) const;

private:
    explicit CSettingRangeTable(const std::array<CSettingRange, kRowCount>& rows) : m_rows(rows) {}

    const std::array<CSettingRange, kRowCount>& m_rows;
};
