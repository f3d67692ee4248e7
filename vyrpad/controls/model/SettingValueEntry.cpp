#include "SettingValueEntry.h"

#include "ControlStrings.h"
#include "TypedNumber.h"

#include "quorel/records/RangeFormat.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace vyr
{
namespace
{
constexpr const char* kNoNumber = "0";

bool InRange(long long d, const SettingRangeRow& row)
{
    return d >= row.m_lMin && d <= row.m_lMax;
}
} // namespace

std::string CSettingValueEntry::FormatValue(int32_t raw) const
{
    const long long scale = m_row.m_lScale;
    if (scale == 0)
        return kNoNumber;
    if (IsFloatRangeFormat(m_row.m_szFormat))
    {
        const double shown = m_bMultiply ? double(raw) * double(scale) : double(raw) / double(scale);
        return PrintRangeValue(m_row.m_szFormat, shown, kNoNumber) + "  ";
    }
    const long long shown = m_bMultiply ? raw * scale : raw / scale;
    return PrintRangeValue(m_row.m_szFormat, static_cast<long>(shown), kNoNumber) + "  ";
}

std::string CSettingValueEntry::RangeText() const
{
    if (m_row.m_lMin == m_row.m_lMax)
        return {};
    const std::string format = LoadVyrString(IDS_VALUE_RANGE_LINE);
    const std::string min = FormatValue(m_row.m_lMin);
    const std::string max = FormatValue(m_row.m_lMax);
    const std::string step = FormatValue(m_row.m_lStep);
    // The line is "Range: %s - %s; Step: %s": three texts, in that order.
    std::string line;
    const std::string* parts[] = {&min, &max, &step};
    size_t nPart = 0;
    for (size_t i = 0; i < format.size(); ++i)
    {
        if (format[i] == '%' && i + 1 < format.size() && format[i + 1] == 's' && nPart < 3)
        {
            line += *parts[nPart++];
            ++i;
        }
        else
            line += format[i];
    }
    return line;
}

bool CSettingValueEntry::IsReservedText(const std::string& text) const
{
    return text == m_strReserved[0] || text == m_strReserved[1];
}

int CSettingValueEntry::FirstRefusedChar(const std::string& text) const
{
    if (IsReservedText(text))
        return -1;
    const bool bFraction = IsFloatRangeFormat(m_row.m_szFormat);
    bool bDigit = false;
    bool bPoint = false;
    size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    for (; i < text.size(); ++i)
    {
        const char c = text[i];
        if (c >= '0' && c <= '9')
            bDigit = true;
        else if (c == '.' && bFraction && bDigit && !bPoint)
            bPoint = true;
        else if (c == ' ')
            return -1; // a blank ends the number; what follows is not looked at
        else
            return static_cast<int>(i);
    }
    return -1;
}

CSettingValueEntry::CCheck CSettingValueEntry::Check(const std::string& text)
{
    if (IsReservedText(text))
        return {kAccepted, kNoMessage};

    const long long scale = m_row.m_lScale;
    const bool bFraction = IsFloatRangeFormat(m_row.m_szFormat);
    long long d = 0;
    double f = 0.0; // the raw value before rounding; 0 on a row that prints a long
    if (bFraction)
    {
        const double x = ReadTypedDecimal(text);
        // A row without a scale (the placeholder row) is never divided by.
        const double product = m_bMultiply ? (scale != 0 ? x / double(scale) : 0.0) : x * double(scale);
        const float fRaw = static_cast<float>(product);
        if (!std::isfinite(fRaw) || std::fabs(double(fRaw)) > 2147483647.0)
            return {kRefused, kOutOfRange};
        f = fRaw;
        d = static_cast<long long>(std::trunc(fRaw));
        // Half a raw unit rounds up; a number a fraction above the maximum never truncates into the range.
        if (fRaw - static_cast<float>(d) >= 0.5f)
            ++d;
        else if (f > double(m_row.m_lMax) + 0.0001)
            ++d;
    }
    else
    {
        const long long v = ReadTypedInteger(text);
        if (!m_bMultiply)
            d = v * scale;
        else if (scale != 0)
        {
            d = v / scale;
            if ((v % scale) * 2 >= scale)
                ++d;
        }
    }

    if (!InRange(d, m_row))
        return {kRefused, kOutOfRange};
    if (d == m_row.m_lMin || d == m_row.m_lMax)
    {
        m_lValue = static_cast<int32_t>(d);
        m_strText = FormatValue(m_lValue);
        return {kAtRangeEnd, kNoMessage};
    }
    const long long step = m_row.m_lStep;
    if (step > 0)
    {
        // The grid counts from 0, not from the minimum.
        if (d % step != 0)
            return {kRefused, kOffStep};
        // A typed fraction finer than the step's hundredths is off the step even when it rounds onto it.
        if (f != 0.0 && f != double(d))
        {
            const long long h = static_cast<long long>(std::trunc(f * 100.0)) % (step * 100);
            if (h != 0)
                return {kRefused, kOffStep};
        }
    }
    m_lValue = static_cast<int32_t>(d);
    m_strText = FormatValue(m_lValue);
    return {kAccepted, kNoMessage};
}

bool CSettingValueEntry::Spin(int nDelta)
{
    const long long next = static_cast<long long>(m_lValue) + static_cast<long long>(m_row.m_lStep) * nDelta;
    if (!InRange(next, m_row))
        return false;
    m_lValue = static_cast<int32_t>(next);
    m_strText = FormatValue(m_lValue);
    return true;
}

void CSettingValueEntry::NormaliseOnOK()
{
    if (m_lValue < m_row.m_lMin && m_row.m_lMax < std::numeric_limits<int32_t>::max())
        m_lValue = m_row.m_lMax + 1;
}
} // namespace vyr
