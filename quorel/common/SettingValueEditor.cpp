/*
 * Converts a ranged setting between its raw integer and the text shown for it. Open gives the
 * first text and sets the step that RangeText prints; ValidateValue parses, scales and checks
 * typed text, and Ok and Spin both run it before they adjust the value. These methods share
 * m_nValue, the current raw value, and m_nShownStep, the step in force. FindTypingError judges the
 * characters alone and changes neither.
 */
#include "SettingValueEditor.h"

#include "quorel/records/RangeFormat.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace
{
bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

// The text without blanks around it.
std::string Trimmed(const std::string& text)
{
    size_t nFirst = 0;
    size_t nEnd = text.size();
    while (nFirst < nEnd && IsBlank(text[nFirst]))
        ++nFirst;
    while (nEnd > nFirst && IsBlank(text[nEnd - 1]))
        --nEnd;
    return text.substr(nFirst, nEnd - nFirst);
}

// A whole text that is one decimal number: an optional sign, digits, and (bPoint) at most one decimal point, at
// least one digit. Anything else (letters, exponents, a second number) makes it no number at all.
bool IsDecimalNumber(const std::string& text, bool bPoint)
{
    size_t n = 0;
    if (n < text.size() && (text[n] == '-' || text[n] == '+'))
        ++n;
    bool bDigit = false;
    bool bSeenPoint = false;
    for (; n < text.size(); ++n)
    {
        const char c = text[n];
        if (c >= '0' && c <= '9')
            bDigit = true;
        else if (c == '.' && bPoint && !bSeenPoint)
            bSeenPoint = true;
        else
            return false;
    }
    return bDigit;
}

// Held as 64-bit values, so that a raw value beyond 32 bits can be compared with them before it is
// narrowed.
constexpr int64_t kLargestRaw = std::numeric_limits<int32_t>::max();
constexpr int64_t kSmallestRaw = std::numeric_limits<int32_t>::min();
} // namespace

bool CSettingValueEditor::IsFloatFormat() const
{
    return IsFloatRangeFormat(m_range.m_strFormat.c_str());
}

// Gives the shown size for the comparisons with 10 that choose the decade step: raw 125 at scale
// 10 is 12.5, or 1250 when the scale multiplies.
float CSettingValueEditor::Displayed(int32_t lRaw) const
{
    const float fScale = static_cast<float>(m_range.m_lScale);
    return m_bMultiplyScale ? static_cast<float>(lRaw) * fScale : static_cast<float>(lRaw) / fScale;
}

std::string CSettingValueEditor::SpecialText() const
{
    return m_nKind == kKindLockout ? m_strLockout : m_strDisable;
}

std::string CSettingValueEditor::FormatValue(int32_t lRaw, bool bPlain) const
{
    // bPlain passes over the special text. RangeText needs that for the step, which is a distance
    // and may itself lie outside the range.
    if (!bPlain && !InRange(lRaw) && (m_nKind == kKindDisable || m_nKind == kKindLockout))
        return SpecialText();
    // A row whose format is not one safe conversion shows its value as a plain integer.
    const char* format = IsSafeRangeFormat(m_range.m_strFormat.c_str()) ? m_range.m_strFormat.c_str() : "%ld";
    // A zero scale counts as 1, since the integer division below must not divide by zero.
    const int64_t lScale = m_range.m_lScale == 0 ? 1 : m_range.m_lScale;
    if (IsFloatRangeFormat(format))
    {
        const double dValue = m_bMultiplyScale ? static_cast<double>(lRaw) * static_cast<double>(lScale)
                                               : static_cast<double>(lRaw) / static_cast<double>(lScale);
        return PrintRangeValue(format, dValue, "?");
    }
    // Widened before multiplying, as the product may exceed 32 bits. Division drops the remainder:
    // raw 125 at scale 10 shows 12.
    const int64_t lValue = m_bMultiplyScale ? int64_t{lRaw} * lScale : int64_t{lRaw} / lScale;
    return PrintRangeValue(format, static_cast<long>(lValue), "?");
}

std::string CSettingValueEditor::Open()
{
    m_nShownStep = m_range.m_lStep;
    // From a shown value of 10 upwards the step is ten times as large: with scale 10 as divisor
    // and step 5, raw 125 shows 12.5 and gets step 50. Equal limits mean that there is no range,
    // and the plain step stays.
    if (m_range.m_lMin != m_range.m_lMax && m_bDecadeStep && InRange(m_nValue) && Displayed(m_nValue) >= 10.0f)
        m_nShownStep = m_range.m_lStep * 10;
    if (m_bAllowDisable && !InRange(m_nValue))
        return m_strDisable;
    return FormatValue(m_nValue, false);
}

std::string CSettingValueEditor::RangeText(const std::string& pattern) const
{
    if (m_range.m_lMin == m_range.m_lMax)
        return {};
    const std::string texts[3] = {FormatValue(m_range.m_lMin, false), FormatValue(m_range.m_lMax, false),
                                  FormatValue(m_nShownStep, true)};
    std::string result;
    int nNext = 0;
    for (size_t n = 0; n < pattern.size(); ++n)
    {
        // Replaces the first three "%s" with minimum, maximum and step, in that order. The pattern
        // is not handed to printf, so a further "%s" or another percent sign is copied as it
        // stands.
        if (pattern[n] == '%' && n + 1 < pattern.size() && pattern[n + 1] == 's' && nNext < 3)
        {
            result += texts[nNext++];
            ++n;
        }
        else
            result += pattern[n];
    }
    return result;
}

// Returns the index of the first character that cannot belong to the number, or -1: "12a" gives 2.
// Checking stops at a blank after the number, so "12 x" gives -1 here, though ValidateValue
// refuses it.
int CSettingValueEditor::FindTypingError(const std::string& text) const
{
    if (text == m_strDisable || text == m_strLockout)
        return -1;
    size_t n = 0;
    while (n < text.size() && text[n] == ' ')
        ++n;
    const size_t nStart = n;
    bool bDigit = false;
    bool bPoint = false;
    for (; n < text.size(); ++n)
    {
        const char c = text[n];
        if (c >= '0' && c <= '9')
            bDigit = true;
        else if (c == '.' && IsFloatFormat() && !bPoint && (bDigit || n == nStart))
            bPoint = true;
        else if (c == ' ')
            break;
        else
            return static_cast<int>(n);
    }
    return -1;
}

CSettingValueEditor::CCheck CSettingValueEditor::ValidateValue(const std::string& typed)
{
    CCheck check;
    // Compared before trimming, so the special texts must match exactly. They are accepted without
    // touching m_nValue.
    if (typed == m_strDisable || typed == m_strLockout)
    {
        check.m_nResult = kAccepted;
        check.m_strShown = typed;
        return check;
    }
    const std::string text = Trimmed(typed);
    const bool bFloat = IsFloatFormat();
    const int64_t lStep = m_range.m_lStep;
    const int64_t lScale = m_range.m_lScale;
    // The form is tested before strtod and strtoll, which would stop quietly at trailing
    // characters; strtod would also take exponents. A zero scale is turned away here, ahead of the
    // divisions by it.
    bool bNumber = IsDecimalNumber(text, bFloat) && lScale != 0;
    int64_t lRaw = 0;
    float f = 0.0f;
    if (bNumber && bFloat)
    {
        f = static_cast<float>(std::strtod(text.c_str(), nullptr));
        f = m_bMultiplyScale ? f / static_cast<float>(lScale) : f * static_cast<float>(lScale);
        // The range is checked before the value is turned into a whole number, so that a huge value cannot
        // overflow the conversion.
        bNumber = std::isfinite(f) && f < static_cast<float>(kLargestRaw) && f > static_cast<float>(kSmallestRaw);
        if (bNumber)
        {
            // The cast drops the fraction, so a product that float arithmetic leaves at 28.99999
            // would become 28; the rounding below makes it 29.
            lRaw = static_cast<int64_t>(f);
            const float fFraction = f - static_cast<float>(lRaw);
            if (fFraction >= 0.5f)
                ++lRaw;
            // A typed value beyond the maximum is never rounded down onto it; a value that is whole already (the
            // "Disable" value one step above the maximum) keeps its number.
            else if (fFraction > 0.0f && f - static_cast<float>(m_range.m_lMax) > 0.0001f)
                ++lRaw;
        }
    }
    else if (bNumber)
    {
        // strtoll sets errno on overflow but does not clear it on success, so an older error would
        // refuse a good number.
        errno = 0;
        const long long n = std::strtoll(text.c_str(), nullptr, 10);
        bNumber = errno == 0 && n < kLargestRaw * 1000 && n > kSmallestRaw * 1000;
        if (bNumber && m_bMultiplyScale)
        {
            // Rounds a half up: at scale 10 a typed 15 becomes raw 2, and 14 becomes 1.
            lRaw = n / lScale;
            if (2 * (n % lScale) >= lScale)
                ++lRaw;
        }
        else if (bNumber)
            lRaw = n * lScale;
        bNumber = bNumber && lRaw <= kLargestRaw && lRaw >= kSmallestRaw;
    }

    // A refusal leaves m_nValue as it was, though m_nShownStep may already have changed when the
    // reason is kOffStep.
    auto refuse = [&check](EMessage nMessage)
    {
        check.m_nResult = kRefused;
        check.m_nMessage = nMessage;
        return check;
    };
    if (!bNumber)
        return refuse(kOutOfRange);

    if (!InRange(lRaw))
    {
        if (m_nKind != kKindDisable && m_nKind != kKindLockout)
            return refuse(kOutOfRange);
        // Up to one step beyond either end counts as the special value and is moved exactly one
        // step out. With range 10 to 100 and step 5, 103 becomes 105 and 7 becomes 5, while 106 is
        // refused.
        if (lRaw < m_range.m_lMin - lStep || lRaw > m_range.m_lMax + lStep)
            return refuse(kOutOfRange);
        m_nValue = static_cast<int32_t>(lRaw < m_range.m_lMin ? m_range.m_lMin - lStep : m_range.m_lMax + lStep);
        check.m_nResult = kAccepted;
        check.m_strShown = SpecialText();
        return check;
    }
    const int32_t nRaw = static_cast<int32_t>(lRaw);
    // The limits are taken before the step test, so a limit that is no multiple of the step can
    // still be entered.
    if (nRaw == m_range.m_lMin || nRaw == m_range.m_lMax)
    {
        m_nValue = nRaw;
        check.m_nResult = kAtLimit;
        check.m_strShown = FormatValue(nRaw, false);
        return check;
    }
    // The new value chooses the step, not the old one. With scale 10 as divisor and step 1, 9.5 is
    // raw 95 and passes, but 12.5 is raw 125 against step 10 and is refused.
    if (m_bDecadeStep)
        m_nShownStep = static_cast<int32_t>(Displayed(nRaw) >= 10.0f ? lStep * 10 : lStep);
    const int64_t lStepInForce = m_bDecadeStep ? m_nShownStep : lStep;
    // Multiples count from zero, not from the minimum. The zero test keeps the remainder from
    // dividing by zero.
    if (lStepInForce == 0 || lRaw % lStepInForce != 0)
        return refuse(kOffStep);
    // Catches decimals that rounding has hidden: with step 1, a scaled 12.6 was rounded to 13 and
    // passed the test above, but 1260 is no multiple of 100.
    if (bFloat && f != 0.0f && std::fabs(f - static_cast<float>(lRaw)) > 0.0001f &&
        static_cast<int64_t>(f * 100.0f) % (100 * lStepInForce) != 0)
        return refuse(kOffStep);
    m_nValue = nRaw;
    check.m_nResult = kAccepted;
    check.m_strShown = FormatValue(nRaw, false);
    return check;
}

CSettingValueEditor::CCheck CSettingValueEditor::Ok(const std::string& text)
{
    CCheck check = ValidateValue(text);
    // Both special positions end as one stored value, a step above the maximum: with range 10 to
    // 100 and step 5, 5 becomes 105.
    if (check.m_nResult != kRefused && m_nValue < m_range.m_lMin)
        m_nValue = m_range.m_lMax + m_range.m_lStep;
    return check;
}

CSettingValueEditor::CSpin CSettingValueEditor::Spin(int nDelta, const std::string& text)
{
    CSpin spin;
    // Validated first, so that the spin starts from an accepted typed number, not from the value
    // before it.
    const CCheck check = ValidateValue(text);
    int64_t lStep = m_range.m_lStep;
    if (m_bDecadeStep)
    {
        const float x = Displayed(m_nValue);
        // At exactly 10 the direction decides: with scale 10 as divisor and step 1, raw 100 goes
        // up to 110 but down to 99, shown as 9.9.
        if (x > 10.0f || (x == 10.0f && nDelta > 0))
            lStep = int64_t{m_range.m_lStep} * 10;
        m_nShownStep = static_cast<int32_t>(lStep);
        // Moves the special value out by the step in force, so that one step down lands on the
        // maximum. With maximum 500 and step 10, 501 becomes 510 and then 500; from 501 it would
        // reach 491.
        if (m_nValue > m_range.m_lMax)
            m_nValue = static_cast<int32_t>(m_range.m_lMax + lStep);
        else if (check.m_nResult == kRefused)
        {
            spin.m_strShown = text;
            return spin;
        }
    }
    const int64_t lNew = int64_t{m_nValue} + nDelta * lStep;
    if (InRange(lNew))
    {
        m_nValue = static_cast<int32_t>(lNew);
        spin.m_bMoved = true;
        spin.m_strShown = FormatValue(m_nValue, false);
        return spin;
    }
    if (m_nKind == kKindDisable || m_nKind == kKindLockout)
    {
        // However far nDelta overshoots, the value stops one plain step beyond the end, the same
        // place ValidateValue gives it.
        m_nValue = static_cast<int32_t>(lNew < m_range.m_lMin ? int64_t{m_range.m_lMin} - m_range.m_lStep
                                                              : int64_t{m_range.m_lMax} + m_range.m_lStep);
        spin.m_bMoved = true;
        spin.m_strShown = SpecialText();
        return spin;
    }
    // A plain value stops at the end of its range.
    spin.m_strShown = check.m_nResult == kRefused ? text : FormatValue(m_nValue, false);
    return spin;
}
