#pragma once

#include "Export.h"

#include <map>
#include <string>
#include <string_view>

// The string table of one deliverable: message, caption and prompt texts looked up by number, as the system
// loads them. Read from the deliverable's resource text, one entry a line: the number, one tab, the text. The
// text runs to the end of the line, leading and trailing blanks included; "\n", "\t" and "\\" stand for a line
// break, a tab and a backslash. Empty lines and lines starting with '#' are skipped. Texts are UTF-8.
class QUOREL_EXPORT CStringTable
{
public:
    // Adds the entries of text. All or nothing: on a malformed line (no number, no tab, a number out of range
    // or given twice, an unknown escape) nothing is added, false is returned and pError (when given) names the
    // line and the fault.
    bool Parse(std::string_view text, std::string* pError = nullptr);

    // The text of entry nID; false when the table has none (text is then left as it was).
    bool Lookup(unsigned nID, std::string& text) const;
    bool Contains(unsigned nID) const { return m_texts.count(nID) != 0; }
    size_t GetCount() const { return m_texts.size(); }

private:
    std::map<unsigned, std::string> m_texts;
};
