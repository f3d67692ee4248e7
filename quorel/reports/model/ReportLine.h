#pragma once

#include <cstdint>
#include <string>

// One line of a report page: its text, character for character the output, with its own "\r\n" where it has
// one (a page written to a file is the concatenation of its line texts).
class CReportLine
{
public:
    explicit CReportLine(std::string strText) : m_strText(std::move(strText)) {}

    std::string m_strText;
    int32_t m_nAttribute = -1; // no report reads or changes it
};
