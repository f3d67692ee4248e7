/*
 * Formats printf-style text with the calling thread switched to the "C" locale, so that numbers
 * keep their decimal point whatever locale the program runs in.
 */
#include "ReportFormat.h"

#include <clocale>
#include <cstdarg>
#include <cstdio>
#include <locale.h>

namespace
{
locale_t ClassicLocale()
{
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return locale;
}
} // namespace

CClassicLocaleScope::CClassicLocaleScope() : m_pPrevious(uselocale(ClassicLocale())) {}

// Puts back the thread's earlier locale, so scopes may nest.
CClassicLocaleScope::~CClassicLocaleScope()
{
    uselocale(static_cast<locale_t>(m_pPrevious));
}

std::string FormatReportText(const char* pszFormat, ...)
{
    CClassicLocaleScope scope;
    va_list args;
    va_start(args, pszFormat);
    va_list count;
    va_copy(count, args);
    // This pass only measures and uses up its own copy of the arguments; an error or a zero length
    // leaves the text empty.
    const int nLength = std::vsnprintf(nullptr, 0, pszFormat, count);
    va_end(count);
    std::string text;
    if (nLength > 0)
    {
        text.resize(static_cast<size_t>(nLength));
        std::vsnprintf(text.data(), text.size() + 1, pszFormat, args);
    }
    va_end(args);
    return text;
}
