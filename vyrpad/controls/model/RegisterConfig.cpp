/*
 * Holds a working copy of one register's six values, so edits reach the record only through Store.
 * Load copies rows, choice lists and values and builds the texts, SetValue replaces one value with
 * its text, and Differs compares the copy with the record. Values 0 and 1 are numbers shown
 * through a scale row; values 2 to 5 are indexes into choice lists.
 */
#include "RegisterConfig.h"

#include "ControlStrings.h"

#include "quorel/records/UserReg.h"

namespace vyr
{
namespace
{
template <size_t N> std::vector<std::string> ListOf(const std::string (&texts)[N])
{
    return std::vector<std::string>(texts, texts + N);
}

bool IsRegister(int nRegister)
{
    return nRegister >= 0 && nRegister < CUserReg::kRegisters;
}
} // namespace

bool CRegisterConfig::Load(const CUserReg& record, int nRegister)
{
    if (!IsRegister(nRegister))
        return false;
    m_rows = {record.m_index.m_anRow[CUserReg::kIndexScale], record.m_index.m_anRow[CUserReg::kIndexSourceAddress]};
    m_choices[2] = ListOf(record.m_astrTypeChoice);
    m_choices[3] = ListOf(record.m_astrSizeChoice);
    m_choices[4] = ListOf(record.m_astrKindChoice);
    m_choices[5] = ListOf(record.m_astrFormatChoice);
    for (int n = 0; n < kValues; ++n)
    {
        m_values[static_cast<size_t>(n)] = record.m_aalRegister[n][nRegister];
        // ValueText reads the rows, the choice lists and m_values, so all of these must be filled
        // before the text is made.
        m_texts[static_cast<size_t>(n)] = ValueText(n);
    }
    return true;
}

bool CRegisterConfig::Differs(const CUserReg& record, int nRegister) const
{
    if (!IsRegister(nRegister))
        return false;
    for (int n = 0; n < kValues; ++n)
        if (m_values[static_cast<size_t>(n)] != record.m_aalRegister[n][nRegister])
            return true;
    return false;
}

void CRegisterConfig::Store(CUserReg& record, int nRegister) const
{
    if (!IsRegister(nRegister))
        return;
    for (int n = 0; n < kValues; ++n)
        record.m_aalRegister[n][nRegister] = m_values[static_cast<size_t>(n)];
}

int CRegisterConfig::RangeRow(int nValue) const
{
    // m_rows has entries for the two number values only; a choice must not index it and gets row
    // 0.
    return IsNumeric(nValue) ? m_rows[static_cast<size_t>(nValue)] : 0;
}

const std::vector<std::string>& CRegisterConfig::Choices(int nValue) const
{
    return m_choices[static_cast<size_t>(nValue)];
}

std::string CRegisterConfig::ValueText(int nValue) const
{
    const int32_t lValue = m_values[static_cast<size_t>(nValue)];
    if (IsNumeric(nValue))
        return m_table.FormatSettingValue(lValue, RangeRow(nValue));
    const std::vector<std::string>& choices = Choices(nValue);
    // A stored index outside the list changes only the text; the raw value stays in m_values and
    // Store writes it back as it was.
    if (lValue < 0 || lValue >= static_cast<int32_t>(choices.size()))
        return " ?";
    return " " + choices[static_cast<size_t>(lValue)];
}

void CRegisterConfig::SetValue(int nValue, int32_t lValue, const std::string& numberText)
{
    m_values[static_cast<size_t>(nValue)] = lValue;
    // A number keeps the text passed in, so a caller that omits numberText leaves its shown text
    // empty. A choice ignores numberText and takes its text from the list, which needs the new
    // value stored first.
    m_texts[static_cast<size_t>(nValue)] = IsNumeric(nValue) ? numberText : ValueText(nValue);
}

int CRegisterConfig::ValueControl(int nValue)
{
    static constexpr int kControls[kValues] = {2989, 2984, 2985, 2986, 2987, 2988};
    // The index is not checked: nValue must be 0 to 5.
    return kControls[nValue];
}

unsigned CRegisterConfig::LabelString(int nValue)
{
    // Labels of values 1 to 5 have consecutive string numbers: value 3 gives 45175 + 2 = 45177.
    return nValue == kScale ? IDS_REGISTER_SCALE_LABEL : IDS_REGISTER_SOURCE_LABEL + static_cast<unsigned>(nValue - 1);
}
} // namespace vyr
