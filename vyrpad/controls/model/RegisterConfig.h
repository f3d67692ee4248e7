#pragma once

#include "vyrpad/shell/SettingRangeTable.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class CUserReg;

namespace vyr
{
// The six configuration values of one user-definable register as the register dialog (dialog 218) shows and edits
// them: scale and source register address as numbers of their scale rows, destination data type and size, source
// scale type and source data type as choices of the record's own lists. The dialog works on this copy; the opener
// writes it back when it differs from the record.
class CRegisterConfig
{
public:
    static constexpr int kValues = 6;
    static constexpr int kScale = 0;
    static constexpr int kSourceAddress = 1;

    explicit CRegisterConfig(const CSettingRangeTable& table) : m_table(table) {}

    // Reads register nRegister (0 to 31) of the record, with its rows and choice lists; false, with nothing read,
    // for a register outside the record.
    bool Load(const CUserReg& record, int nRegister);
    // Whether the values differ from the record's register; Store writes all six into it.
    bool Differs(const CUserReg& record, int nRegister) const;
    void Store(CUserReg& record, int nRegister) const;

    bool IsNumeric(int nValue) const { return nValue == kScale || nValue == kSourceAddress; }
    // The scale row of a number value.
    int RangeRow(int nValue) const;
    const std::vector<std::string>& Choices(int nValue) const;
    // The shown text: a number formatted through its row, " " and the entry of a choice ("?" for an index the
    // list does not hold).
    std::string ValueText(int nValue) const;
    // The editor's result for a value: its raw number or choice index, with the text a number editor gave.
    void SetValue(int nValue, int32_t lValue, const std::string& numberText = {});
    const std::string& Text(int nValue) const { return m_texts[static_cast<size_t>(nValue)]; }

    // The value text controls and the strings of the labels, in value order.
    static int ValueControl(int nValue);
    static unsigned LabelString(int nValue);

    std::array<int32_t, kValues> m_values{};

private:
    const CSettingRangeTable& m_table;
    std::array<int, 2> m_rows{};
    std::array<std::vector<std::string>, kValues> m_choices;
    std::array<std::string, kValues> m_texts;
};
} // namespace vyr
