/*
 * Builds report text independently of the program's locale and collects it in pages.
 * CClassicLocaleScope switches the calling thread's locale around printf-style formatting, while
 * ReportClockText imbues its own stream instead.
 */
#include "TextReport.h"

#include <clocale>
#include <cstdarg>
#include <cstdio>
#include <iomanip>
#include <locale.h>
#include <locale>
#include <sstream>

namespace
{
locale_t TextReportClassicLocale()
{
    // Created once and kept for the life of the program, since threads may still have it in use.
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return locale;
}
} // namespace

CClassicLocaleScope::CClassicLocaleScope() : m_pPrevious(uselocale(TextReportClassicLocale())) {}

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
    // The measuring pass uses up its argument list, so the writing pass needs its own.
    va_copy(count, args);
    const int nLength = std::vsnprintf(nullptr, 0, pszFormat, count);
    va_end(count);
    std::string text;
    // A formatting error (negative length) gives an empty text, as does an empty result.
    if (nLength > 0)
    {
        text.resize(static_cast<size_t>(nLength));
        // The extra byte is the string's own terminator, which vsnprintf overwrites with zero.
        std::vsnprintf(text.data(), text.size() + 1, pszFormat, args);
    }
    va_end(args);
    return text;
}

int CTextReportPage::AddLine(std::string strText)
{
    m_lines.emplace_back(std::move(strText));
    return GetLineCount() - 1;
}

void CTextReportPage::AddBlankLine()
{
    AddLine("\r\n");
}

int CTextReportPageList::AddPage(std::unique_ptr<CTextReportPage> page)
{
    m_pages.push_back(std::move(page));
    return GetPageCount() - 1;
}

void BlankControlsForPrint(std::string& text)
{
    for (char& c : text)
        if (static_cast<unsigned char>(c) <= 32)
            c = ' ';
}

void BlankControlsForFile(std::string& text)
{
    for (char& c : text)
        if (static_cast<unsigned char>(c) <= 32 && c != '\r' && c != '\n')
            c = ' ';
}

std::string ReportClockText(const std::tm& local, const char* pszFormat)
{
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << std::put_time(&local, pszFormat);
    std::string text = out.str();
    if (text.size() > 49)
        text.resize(49);
    return text;
}
