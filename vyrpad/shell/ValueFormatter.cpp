/*
 * Turns the long or float a formatter points at into display text, with a printf format picked by
 * kind and format number. The pointer is followed at each Format call, so the text shows the field
 * as it is then.
 */
#include "ValueFormatter.h"

#include <cstdio>

namespace vyr
{
namespace
{
constexpr const char* kLongFormats[CValueFormatter::kFormats] = {" %ld ", "", "", "", ""};
constexpr const char* kFloatFormats[CValueFormatter::kFormats] = {" %.1f", " %.2f", "", "", ""};

template <typename T> std::string PrintValue(const char* format, T value)
{
    if (*format == '\0')
        return {};
    char text[64];
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    const int length = std::snprintf(text, sizeof text, format, value);
#pragma GCC diagnostic pop
    if (length < 0)
        return {};
    // snprintf returns the length the whole text would need, so the copy is held to the 63
    // characters the buffer can keep. The largest float takes 42 characters with " %.1f" and fits.
    return std::string(text, static_cast<size_t>(length) < sizeof text ? static_cast<size_t>(length) : sizeof text - 1);
}
} // namespace

CValueFormatter::CValueFormatter(int formatNumber, int kind) : m_nKind(kind), m_nFormatNumber(formatNumber) {}

const std::string& CValueFormatter::Format()
{
    // An unknown kind leaves before the clear, which is what keeps the previous text.
    if (m_nKind != kLong && m_nKind != kFloat)
        return m_strText;
    m_strText.clear();
    if (m_nFormatNumber < 0 || m_nFormatNumber >= kFormats)
        return m_strText;
    if (m_nKind == kLong && m_plValue != nullptr)
        m_strText = PrintValue(kLongFormats[m_nFormatNumber], static_cast<long>(*m_plValue));
    else if (m_nKind == kFloat && m_pfValue != nullptr)
        m_strText = PrintValue(kFloatFormats[m_nFormatNumber], static_cast<double>(*m_pfValue));
    return m_strText;
}
} // namespace vyr
