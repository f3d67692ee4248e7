/*
 * Formats metered values for display and moves text in and out of fixed-size record fields.
 */
#include "MonitorTexts.h"

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <locale.h>

namespace
{
// The values are written with a decimal point whatever locale the program runs in.
std::string FormatClassic(const char* pszFormat, double value)
{
    static const locale_t classic = newlocale(LC_ALL_MASK, "C", nullptr);
    // uselocale switches only the calling thread, so the previous locale must be put back before
    // returning.
    const locale_t previous = uselocale(classic);
    char text[64];
    std::snprintf(text, sizeof text, pszFormat, value);
    uselocale(previous);
    return text;
}
} // namespace

std::string WholeText(int32_t lValue)
{
    return std::to_string(lValue) + "  ";
}

std::string HundredthsText(float fValue)
{
    return FormatClassic("%4.2f  ", fValue);
}

std::string FieldText(const char* pField, size_t nSize)
{
    const char* pEnd = std::find(pField, pField + nSize, '\0');
    return std::string(pField, pEnd);
}

bool IsCurrentOnlyCatalog(const std::string& strCatalog)
{
    return strCatalog.compare(0, 3, "737") == 0;
}

void SetField(char* pField, size_t nSize, const std::string& text)
{
    std::memset(pField, 0, nSize);
    // Text as long as the field or longer leaves no terminating zero, so the field has to be read
    // back with its size, as FieldText does.
    std::memcpy(pField, text.data(), std::min(nSize, text.size()));
}
