/*
 * Turns the raw value behind a descriptor into the text its cell shows, and writes an edited raw
 * value back through the descriptor's pointer. The descriptor is read afresh on each call, so
 * switching m_bUseSecond changes value and row together at the next call. Limits, step and scale
 * come from the table for the row in use. The descriptor is held by pointer and must stay alive
 * while it is set.
 */
#include "SettingCellRules.h"

namespace vyr
{
namespace
{
std::string Trim(const std::string& text)
{
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

constexpr const char* kUnknownChoice = "?";
} // namespace

int CSettingCellRules::Row() const
{
    // Without a descriptor the row getters ask the table for row 0.
    return m_pDescriptor ? m_pDescriptor->Row() : 0;
}

int32_t CSettingCellRules::GetShownValue() const
{
    const int32_t* pValue = m_pDescriptor ? m_pDescriptor->Value() : nullptr;
    return pValue ? *pValue : 0;
}

std::string CSettingCellRules::GetValueText() const
{
    if (!m_pDescriptor || !m_pDescriptor->Value())
        return {};
    // The special text stands for the raw maximum alone; a value one below it is formatted as
    // usual.
    if (m_pDescriptor->m_bHasSpecial && GetShownValue() == GetRowMax())
        return GetSpecialText();
    return FormatValue(GetShownValue());
}

std::string CSettingCellRules::FormatValue(int32_t raw) const
{
    if (!m_pDescriptor)
        return {};
    // Blanks around the table's text are trimmed, so the number has exactly one in front and none
    // behind.
    if (m_pDescriptor->m_bNumeric)
        return std::string(" ").append(Trim(m_table.FormatSettingValue(raw, Row())));
    return std::string(" ").append(GetChoiceText(raw));
}

std::string CSettingCellRules::GetChoiceText(int nIndex) const
{
    if (!m_pDescriptor || !m_pDescriptor->m_pChoiceTexts || nIndex < 0 || nIndex >= m_pDescriptor->m_nChoiceCount)
        return kUnknownChoice;
    return m_pDescriptor->m_pChoiceTexts[nIndex];
}

std::string CSettingCellRules::GetSpecialText() const
{
    return m_pDescriptor ? std::string(" ").append(m_pDescriptor->m_strSpecial) : std::string(" ");
}

int32_t CSettingCellRules::GetRowMin() const
{
    return m_table.GetSettingMin(Row());
}

int32_t CSettingCellRules::GetRowMax() const
{
    return m_table.GetSettingMax(Row());
}

int32_t CSettingCellRules::GetRowStep() const
{
    return m_table.GetSettingStep(Row());
}

int32_t CSettingCellRules::GetRowScale() const
{
    return m_table.GetSettingScale(Row());
}

double CSettingCellRules::ToRaw(double shown) const
{
    const double scale = GetRowScale();
    // The placeholder row has no scale: nothing is divided by it.
    if (scale == 0)
        return 0.0;
    // With scale 100 on a divide row, a shown 1.25 gives raw 125; with scale 10 on a multiply row,
    // a shown 50 gives raw 5.
    return CSettingRangeTable::IsMultiplyRow(Row()) ? shown / scale : shown * scale;
}

bool CSettingCellRules::Commit(int32_t raw)
{
    int32_t* pValue = m_pDescriptor ? m_pDescriptor->Value() : nullptr;
    if (!pValue)
        return false;
    // Read before the write, because afterwards the value being replaced is gone and no change
    // could be detected.
    const int32_t old = *pValue;
    *pValue = raw;
    return raw != old;
}
} // namespace vyr
