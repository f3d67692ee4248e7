#include "HistoryTextHeader.h"

#include "FileText.h"

#include "platform/RegularFile.h"
#include "platform/ReplacingFile.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <istream>
#include <ostream>
#include <unistd.h>

namespace
{
std::string Cut(std::string text)
{
    if (text.size() > CHistoryTextHeader::kTokenLimit)
        text.resize(CHistoryTextHeader::kTokenLimit);
    return text;
}

// A header field that readers take as one blank-delimited token (catalog number, firmware, version): control
// characters as blanks, then only its first word, since a blank inside would shift every later field of the header
// and the records after it. A text without any word, an empty one included, becomes "?": readers would pass over an
// empty line and take every later field from the line after its own.
std::string HeaderToken(const std::string& text)
{
    const std::string blanked = FileText(text);
    const size_t first = blanked.find_first_not_of(' ');
    if (first == std::string::npos)
        return "?";
    return blanked.substr(first, blanked.find(' ', first) - first);
}

// What separates the header's tokens: white space and, as the writer puts them as blanks, control characters.
bool IsHeaderBlank(int c)
{
    return c != EOF && (std::isspace(c) || IsFileControl(static_cast<char>(c)));
}

void SkipSpace(std::istream& in)
{
    while (in && IsHeaderBlank(in.peek()))
        in.get();
}

std::string Token(std::istream& in)
{
    SkipSpace(in);
    std::string token;
    while (in && in.peek() != EOF && !IsHeaderBlank(in.peek()))
        token += static_cast<char>(in.get());
    return Cut(token);
}

// The rest of the current line without its end (CR LF or LF); false at the end of the file.
bool Line(std::istream& in, std::string& line)
{
    if (in.peek() == EOF)
        return false;
    std::getline(in, line);
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    line = Cut(line);
    return true;
}
} // namespace

void CHistoryTextHeader::SetTime(const std::tm& local)
{
    m_nMonth = local.tm_mon + 1;
    m_nDay = local.tm_mday;
    m_nYear = local.tm_year + 1900;
    m_nHour = local.tm_hour;
    m_nMinute = local.tm_min;
    m_nSecond = local.tm_sec;
}

void CHistoryTextHeader::WriteHeader(std::ostream& out, const std::string& kind) const
{
    out << kind << '\0' << "\r\n";
    char buffer[64];
    std::snprintf(buffer, sizeof(buffer), "%d\r\n", kFormat);
    out << buffer << HeaderToken(m_strCatalog) << "\r\n"
        << HeaderToken(m_strFirmware) << "\r\n"
        << HeaderToken(m_strVersion) << "\r\n";
    std::snprintf(buffer, sizeof(buffer), "%02d/%02d/%04d   %02d:%02d:%02d\r\n", m_nMonth, m_nDay, m_nYear, m_nHour,
                  m_nMinute, m_nSecond);
    out << buffer << FileText(m_strUnitName) << "\r\n\r\n";
}

bool CHistoryTextHeader::ReadHeader(std::istream& in, const std::string& kind)
{
    std::string name;
    for (;;)
    {
        const int c = in.get();
        if (c == 0)
            break;
        if (name.size() == kKindLimit - 1 || c == EOF)
            return false;
        name += static_cast<char>(c);
    }
    if (name != kind)
        return false;
    CHistoryTextHeader read = *this;
    Token(in); // the format number
    read.m_strCatalog = Token(in);
    read.m_strFirmware = Token(in);
    read.m_strVersion = Token(in);
    Token(in); // the date
    Token(in); // the time
    std::string rest;
    // The unit name is the whole line after the date line, even when it is empty.
    if (!in || !Line(in, rest) || !Line(in, read.m_strUnitName))
        return false;
    read.m_strUnitName = FileText(read.m_strUnitName);
    // The empty line that closes the header.
    if (in.peek() == '\r')
        in.get();
    if (in.peek() == '\n')
        in.get();
    *this = std::move(read);
    return true;
}

bool CHistoryTextHeader::ReadTextFile(const std::string& path, std::string& bytes)
{
    // A file over the limit is refused whole: cut to the limit it could read as a shorter file of its kind.
    CRegularFile file;
    std::string read;
    if (!file.Open(path) || !file.ReadAll(read, kFileLimit))
        return false;
    bytes = std::move(read);
    return true;
}

bool CHistoryTextHeader::ReplaceTextFile(const std::string& path, const std::string& bytes,
                                         const std::string& failedText, std::string& strError)
{
    CReplacingFile file;
    if (file.Create(path) && file.Write(bytes.data(), bytes.size()) && file.Commit())
        return true;
    strError = file.RefusedKind().empty() ? failedText : file.ErrorText();
    return false;
}
