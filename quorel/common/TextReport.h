#pragma once

#include <ctime>
#include <memory>
#include <string>
#include <vector>

// The mechanics both families' text reports share: a report is a list of pages, a page a list of lines, a line
// a text that carries its own "\r\n" where it has one. The families' line makers build on the page; the printer
// and the report file of the windows layer take any page list.

// One line of a report page: its text, character for character the output, with its own "\r\n" where it has
// one (a page written to a file is the concatenation of its line texts).
class CReportLine
{
public:
    explicit CReportLine(std::string strText) : m_strText(std::move(strText)) {}

    std::string m_strText;
    int32_t m_nAttribute = -1; // no report reads or changes it
};

// The lines of one report page in output order.
class CTextReportPage
{
public:
    virtual ~CTextReportPage() = default;

    // Appends text unchanged; the new line's index.
    int AddLine(std::string strText);
    // "\r\n".
    void AddBlankLine();

    const std::string& GetLine(int nIndex) const { return m_lines.at(static_cast<size_t>(nIndex)).m_strText; }
    CReportLine& GetReportLine(int nIndex) { return m_lines.at(static_cast<size_t>(nIndex)); }
    int GetLineCount() const { return static_cast<int>(m_lines.size()); }
    void RemoveAllLines() { m_lines.clear(); }

private:
    std::vector<CReportLine> m_lines;
};

// A report: its pages in output order. The list owns its pages, and through them every line.
class CTextReportPageList
{
public:
    virtual ~CTextReportPageList() = default;

    // Appends a page; its index.
    int AddPage(std::unique_ptr<CTextReportPage> page);
    CTextReportPage& GetPage(int nIndex) { return *m_pages.at(static_cast<size_t>(nIndex)); }
    const CTextReportPage& GetPage(int nIndex) const { return *m_pages.at(static_cast<size_t>(nIndex)); }
    int GetPageCount() const { return static_cast<int>(m_pages.size()); }
    void RemoveAllPages() { m_pages.clear(); }

private:
    std::vector<std::unique_ptr<CTextReportPage>> m_pages;
};

// Makes a line printable: every character of code 0 to 32 becomes a blank, line ends included.
void BlankControlsForPrint(std::string& text);
// Makes a line writable: every character of code 0 to 32 but carriage return and line feed becomes a blank.
void BlankControlsForFile(std::string& text);

// Report texts are formatted with the C library's printf conventions in the "C" locale, whatever locale the
// program runs in: a report file reads the same on every machine.
std::string FormatReportText(const char* pszFormat, ...) __attribute__((format(printf, 1, 2)));

// A local date or time of a report header formatted with strftime's picture in the "C" locale (English month
// names); the header's fields hold 49 characters.
std::string ReportClockText(const std::tm& local, const char* pszFormat);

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
