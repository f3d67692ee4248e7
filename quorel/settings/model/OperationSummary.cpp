#include "OperationSummary.h"

#include "platform/RegularFile.h"
#include "platform/ReplacingFile.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <istream>
#include <ostream>
#include <sstream>
#include <unistd.h>

namespace
{
// The counters of each line of the file.
constexpr int kLineEnds[] = {5, 11, 20};

std::string Cut(std::string text)
{
    if (text.size() > COperationSummary::kTokenLimit)
        text.resize(COperationSummary::kTokenLimit);
    return text;
}

void SkipSpace(std::istream& in)
{
    while (in && std::isspace(in.peek()))
        in.get();
}

std::string Token(std::istream& in)
{
    SkipSpace(in);
    std::string token;
    while (in && in.peek() != EOF && !std::isspace(in.peek()))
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

void COperationSummary::Write(std::ostream& out) const
{
    out << kKind << '\0' << "\r\n";
    char buffer[64];
    std::snprintf(buffer, sizeof(buffer), "%d\r\n", kFormat);
    out << buffer << m_strCatalog << "\r\n" << m_strFirmware << "\r\n" << m_strVersion << "\r\n";
    std::snprintf(buffer, sizeof(buffer), "%02d/%02d/%04d   %02d:%02d:%02d\r\n", m_nMonth, m_nDay, m_nYear, m_nHour,
                  m_nMinute, m_nSecond);
    out << buffer << m_strUnitName << "\r\n\r\n";
    int nFirst = 0;
    for (int nEnd : kLineEnds)
    {
        for (int n = nFirst; n < nEnd; ++n)
            out << (n == nFirst ? "" : ", ") << static_cast<long>(m_alCounter[static_cast<size_t>(n)]);
        out << "\r\n";
        nFirst = nEnd;
    }
}

bool COperationSummary::Read(std::istream& in, std::string& strError)
{
    std::string kind;
    for (;;)
    {
        const int c = in.get();
        if (c == 0)
            break;
        if (kind.size() == kKindLimit - 1 || c == EOF)
        {
            strError = kWrongKind;
            return false;
        }
        kind += static_cast<char>(c);
    }
    if (kind != kKind)
    {
        strError = kWrongKind;
        return false;
    }
    COperationSummary read = *this;
    Token(in); // the format number
    read.m_strCatalog = Token(in);
    read.m_strFirmware = Token(in);
    read.m_strVersion = Token(in);
    Token(in); // the date
    Token(in); // the time
    std::string rest;
    // The unit name is the whole line after the date line, even when it is empty.
    if (!in || !Line(in, rest) || !Line(in, read.m_strUnitName))
    {
        strError = kWrongKind;
        return false;
    }
    read.m_alCounter.fill(0);
    // The counter lines: values separated by a comma and blanks; the first that does not parse ends them.
    for (int32_t& counter : read.m_alCounter)
    {
        SkipSpace(in);
        std::string number;
        while (in && number.size() < 12 && (std::isdigit(in.peek()) || (number.empty() && in.peek() == '-')))
            number += static_cast<char>(in.get());
        char* end = nullptr;
        errno = 0;
        const long value = std::strtol(number.c_str(), &end, 10);
        if (number.empty() || *end != '\0' || errno == ERANGE || value < INT32_MIN || value > INT32_MAX)
            break;
        counter = static_cast<int32_t>(value);
        SkipSpace(in);
        if (in.peek() == ',')
            in.get();
    }
    *this = std::move(read);
    return true;
}

bool COperationSummary::WriteFile(const std::string& path, std::string& strError) const
{
    std::ostringstream text;
    Write(text);
    const std::string bytes = text.str();
    CReplacingFile file;
    if (!file.Create(path) || !file.Write(bytes.data(), bytes.size()) || !file.Commit())
    {
        strError = kOpenFailed;
        return false;
    }
    return true;
}

bool COperationSummary::ReadFile(const std::string& path, std::string& strError)
{
    CRegularFile file;
    if (!file.Open(path))
    {
        strError = kOpenFailed;
        return false;
    }
    // Operation summaries are a few hundred bytes; anything past 64 KiB is no such file.
    std::string bytes;
    char buffer[4096];
    for (;;)
    {
        const ssize_t n = ::read(file.Handle(), buffer, sizeof(buffer));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
        {
            strError = kOpenFailed;
            return false;
        }
        if (n == 0 || bytes.size() > 65536)
            break;
        bytes.append(buffer, static_cast<size_t>(n));
    }
    std::istringstream in(bytes);
    return Read(in, strError);
}
