/*
 * Writes and reads the operation counters as comma-separated text below the common history header.
 * The file methods only move whole texts between disk and memory; Write and Read do the formatting
 * and parsing on streams.
 */
#include "OperationSummary.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <istream>
#include <ostream>
#include <sstream>

namespace
{
// The counters of each line of the file.
constexpr int kLineEnds[] = {5, 11, 20};

void SkipSpace(std::istream& in)
{
    // CR and LF count as space too, so line ends need no handling of their own in Read.
    while (in && std::isspace(in.peek()))
        in.get();
}
} // namespace

void COperationSummary::Write(std::ostream& out) const
{
    WriteHeader(out, kKind);
    int nFirst = 0;
    for (int nEnd : kLineEnds)
    {
        // The ends 5, 11 and 20 give lines of 5, 6 and 9 counters.
        for (int n = nFirst; n < nEnd; ++n)
            out << (n == nFirst ? "" : ", ") << static_cast<long>(m_alCounter[static_cast<size_t>(n)]);
        out << "\r\n";
        nFirst = nEnd;
    }
}

bool COperationSummary::Read(std::istream& in, std::string& strError)
{
    // Parsing goes into a copy, so a failed header leaves this object as it was.
    COperationSummary read = *this;
    if (!read.ReadHeader(in, kKind))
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
        // The longest int32_t, -2147483648, has 11 characters, so it fits below the limit of 12.
        while (in && number.size() < 12 && (std::isdigit(in.peek()) || (number.empty() && in.peek() == '-')))
            number += static_cast<char>(in.get());
        char* end = nullptr;
        errno = 0;
        const long value = std::strtol(number.c_str(), &end, 10);
        // A lone "-" stops strtol at its first character and ends the loop. The range test is
        // needed where long is wider than 32 bits, ERANGE where it is not.
        if (number.empty() || *end != '\0' || errno == ERANGE || value < INT32_MIN || value > INT32_MAX)
            break;
        counter = static_cast<int32_t>(value);
        SkipSpace(in);
        // One comma is taken per value: "1,,2" gives 1, then an empty number ends the reading and
        // the rest stay 0.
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
    return ReplaceTextFile(path, text.str(), kOpenFailed, strError);
}

bool COperationSummary::ReadFile(const std::string& path, std::string& strError)
{
    std::string bytes;
    if (!ReadTextFile(path, bytes))
    {
        strError = kOpenFailed;
        return false;
    }
    std::istringstream in(bytes);
    return Read(in, strError);
}
