/*
 * Reads resource text into a map of numbered strings and answers lookups from it. Parse cuts the
 * text line by line and passes what follows the tab to Unescape. Entries collect in a local map
 * that joins m_texts after the last line, so an error return on the way needs no undoing.
 */
#include "StringTable.h"

#include <charconv>

namespace
{
bool Unescape(std::string_view raw, std::string& text)
{
    text.clear();
    for (size_t i = 0; i < raw.size(); ++i)
    {
        if (raw[i] != '\\')
        {
            text += raw[i];
            continue;
        }
        // Steps onto the character after the backslash; a backslash that ends the text has none,
        // and the text is refused.
        if (++i == raw.size())
            return false;
        switch (raw[i])
        {
        case 'n':
            text += '\n';
            break;
        case 't':
            text += '\t';
            break;
        case '\\':
            text += '\\';
            break;
        default:
            return false;
        }
    }
    return true;
}
} // namespace

bool CStringTable::Parse(std::string_view text, std::string* pError)
{
    std::map<unsigned, std::string> added;
    int nLine = 0;
    auto fail = [&](const std::string& why)
    {
        if (pError)
            *pError = "line " + std::to_string(nLine) + ": " + why;
        return false;
    };

    while (!text.empty())
    {
        ++nLine;
        size_t end = text.find('\n');
        // With no line break left, end is npos and substr takes the rest, so a last line without
        // one still counts.
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.empty() || line[0] == '#')
            continue;

        size_t tab = line.find('\t');
        if (tab == std::string_view::npos)
            return fail("no tab after the number");
        unsigned nID = 0;
        std::string_view number = line.substr(0, tab);
        auto [ptr, error] = std::from_chars(number.data(), number.data() + number.size(), nID);
        // from_chars accepts neither sign nor blank here and stops at the first foreign character:
        // "12x" leaves ptr before the end and is refused.
        if (number.empty() || error != std::errc() || ptr != number.data() + number.size() || nID > 0xFFFF)
            return fail(std::string("\"").append(number).append("\" is not a string number"));
        std::string entry;
        if (!Unescape(line.substr(tab + 1), entry))
            return fail("unknown escape in string " + std::to_string(nID));
        if (m_texts.count(nID) || !added.emplace(nID, std::move(entry)).second)
            return fail("string " + std::to_string(nID) + " is given twice");
    }
    // merge would leave behind entries whose number is taken; the check in the loop has ruled that
    // out.
    m_texts.merge(added);
    return true;
}

bool CStringTable::Lookup(unsigned nID, std::string& text) const
{
    auto found = m_texts.find(nID);
    if (found == m_texts.end())
        return false;
    text = found->second;
    return true;
}
