#pragma once

#include <string>

// Report texts are formatted with the C library's printf conventions in the "C" locale, whatever locale the
// program runs in: a report file reads the same on every machine.
std::string FormatReportText(const char* pszFormat, ...) __attribute__((format(printf, 1, 2)));

// Makes the "C" locale the calling thread's for its lifetime (numbers that other helpers print while a report is
// built, such as setting values, use a decimal point), then puts the previous one back.
class CClassicLocaleScope
{
public:
    CClassicLocaleScope();
    ~CClassicLocaleScope();
    CClassicLocaleScope(const CClassicLocaleScope&) = delete;
    CClassicLocaleScope& operator=(const CClassicLocaleScope&) = delete;

private:
    void* m_pPrevious;
};
