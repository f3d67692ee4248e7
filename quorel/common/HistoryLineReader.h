#pragma once

#include "FileText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <climits>
#include <cstdint>
#include <cstring>
#include <istream>
#include <string>
#include <string_view>

// A record's date or time text as the writers of both families put it into a line: at most nLimit characters of
// the field up to its 0 byte, control characters and commas as blanks, so that it can neither break the line nor
// split into two values, and CHistoryLineReader::ReadText takes it back as it stands (the blanks around it aside).
template <size_t N> std::string HistoryLineText(const char (&field)[N], size_t nLimit)
{
    std::string text = FileText(std::string_view(field, strnlen(field, std::min(N, nLimit))));
    std::replace(text.begin(), text.end(), ',', ' ');
    return text;
}

// Reads the comma-separated values of a history text file's record lines, as both families write them: each value
// a bounded token ending at a comma or white space, each text everything up to the next comma with control
// characters taken as blanks and the blanks around it taken off. The first value that is missing, too long or does
// not parse makes the reader fail; it then reads nothing more.
class CHistoryLineReader
{
public:
    explicit CHistoryLineReader(std::istream& in) : m_in(in) {}

    void ReadInt(int32_t& value)
    {
        const std::string token = Token();
        long parsed = 0;
        if (!Parse(token, parsed) || parsed < INT32_MIN || parsed > INT32_MAX)
            return Fail();
        value = int32_t(parsed);
    }
    void ReadFloat(float& value)
    {
        if (!Parse(Token(), value))
            Fail();
    }
    // A text of at most nLimit characters into a field of nSize bytes (nSize > nLimit), zero-filled behind it.
    void ReadText(char* field, size_t nSize, size_t nLimit)
    {
        if (m_bFailed)
            return;
        SkipSpace();
        std::string read;
        for (int c = m_in.peek(); c != ','; c = m_in.peek())
        {
            if (c == EOF || c == '\r' || c == '\n' || read.size() == kTokenLimit)
                return Fail();
            read += char(m_in.get());
        }
        m_in.get();
        // Control characters as the writers put them, as blanks; the blanks around the text are taken off before
        // and after it is cut to its field, so that the text read is written and read back the same.
        for (char& c : read)
            if (IsFileControl(c))
                c = ' ';
        TrimBlanks(read);
        read.resize(std::min({read.size(), nLimit, nSize - 1}));
        TrimBlanks(read);
        std::memset(field, 0, nSize);
        std::memcpy(field, read.data(), read.size());
    }
    // A line's last value must be followed by its line end: a file cut inside a line fails here.
    void EndLine()
    {
        if (!m_bLineEnded)
            Fail();
    }
    bool Failed() const { return m_bFailed; }

private:
    static constexpr size_t kTokenLimit = 64;

    void Fail() { m_bFailed = true; }
    static void TrimBlanks(std::string& text)
    {
        const size_t last = text.find_last_not_of(' ');
        text.erase(last == std::string::npos ? 0 : last + 1);
        text.erase(0, text.find_first_not_of(' '));
    }
    void SkipSpace()
    {
        while (std::isspace(m_in.peek()))
            m_bLineEnded |= m_in.get() == '\n';
    }
    std::string Token()
    {
        if (m_bFailed)
            return {};
        SkipSpace();
        m_bLineEnded = false;
        std::string token;
        for (int c = m_in.peek(); c != EOF && c != ',' && !std::isspace(c); c = m_in.peek())
        {
            if (token.size() == kTokenLimit)
                return {};
            token += char(m_in.get());
        }
        SkipSpace();
        if (!m_bLineEnded && m_in.peek() == ',')
            m_in.get();
        return token;
    }
    template <class T> static bool Parse(const std::string& token, T& value)
    {
        const char* first = token.data();
        if (!token.empty() && token[0] == '+')
            ++first;
        const char* last = token.data() + token.size();
        const auto result = std::from_chars(first, last, value);
        return !token.empty() && result.ec == std::errc() && result.ptr == last;
    }

    std::istream& m_in;
    bool m_bFailed = false;
    bool m_bLineEnded = false; // the last value read was followed by a line end
};
