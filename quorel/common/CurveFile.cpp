/*
 * Converts a curve record to the lines of a curve file and back, with one table of tail-line
 * counts driving both directions. Writing runs from Lines to Text. Read splits the text, checks
 * the mark, then parses header, points and tail in file order and stops at the first bad line.
 * Both directions walk m_CurveBytes with a running offset, so the order of the count table is part
 * of the file format.
 */
#include "CurveFile.h"

#include "quorel/records/CurveData.h"

#include <charconv>
#include <cstdint>
#include <iterator>

namespace CurveFile
{
namespace
{
// The number of values of each tail line, in file order: T1;T2, then 19 lines of three, T60, four, five.
constexpr int kTailLineValues[] = {2, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 1, 4, 5};
constexpr int kTailLines = int(std::size(kTailLineValues));
static_assert(kFirstTailLine + kTailLines - 1 == kLines);
static_assert(
    []
        {
            int n = 0;
            for (int v : kTailLineValues)
                n += v;
            return n;
        }() == CCurveData::kTailValues,
    "the tail lines carry every tail value once");
static_assert(kFirstPointLine + CCurveData::kPoints == kFirstTailLine);

std::string Joined(const int32_t* values, int count)
{
    std::string line;
    for (int i = 0; i < count; ++i)
    {
        if (i > 0)
            line += ';';
        line += std::to_string(values[i]);
    }
    return line;
}

// The file split into lines, without their line ends (CR LF or LF).
std::vector<std::string_view> SplitLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty())
    {
        const size_t end = text.find('\n');
        // Without a further LF, end is npos and substr takes the rest, so a last line lacking its
        // line end still counts. A final LF adds no empty line, because the loop stops once text
        // is empty.
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

bool IsBlankCurveText(char c)
{
    return c == ' ' || c == '\t';
}

// Exactly count numbers separated by ';' into values; false for anything else on the line.
bool ParseLine(std::string_view line, int32_t* values, int count)
{
    const char* p = line.data();
    const char* const end = p + line.size();
    for (int i = 0; i < count; ++i)
    {
        while (p < end && IsBlankCurveText(*p))
            ++p;
        // from_chars accepts a minus sign but no plus sign, and skips no blanks, so both are
        // passed over by hand.
        if (p < end && *p == '+')
            ++p;
        int32_t value = 0;
        const auto [next, error] = std::from_chars(p, end, value);
        // A number too large for 32 bits, such as 2147483648, fails here just as a missing one
        // does.
        if (error != std::errc())
            return false;
        // Values are stored as they are parsed, so a line that fails later has already changed the
        // first ones; callers must pass storage they can discard.
        values[i] = value;
        p = next;
        while (p < end && IsBlankCurveText(*p))
            ++p;
        if (i + 1 < count)
        {
            if (p == end || *p != ';')
                return false;
            ++p;
        }
    }
    // Anything left over fails the line: with a count of 3, "1;2;3;" stops at the last separator.
    return p == end;
}

// The file mark: a number first on the line, a NUL byte after it allowed.
bool ParseMark(std::string_view line, int32_t& mark)
{
    while (!line.empty() && (line.back() == '\0' || IsBlankCurveText(line.back())))
        line.remove_suffix(1);
    return ParseLine(line, &mark, 1);
}
} // namespace

std::vector<std::string> Lines(const CCurveData& curve, bool bMarkNul)
{
    std::vector<std::string> lines;
    lines.reserve(kLines);
    lines.push_back(std::to_string(kFileMark));
    // The NUL counts in the string's length, so the line must be written by its size and not as a
    // C string.
    if (bMarkNul)
        lines.back() += '\0';
    lines.push_back(Joined(curve.m_CurveHeader, CCurveData::kHeaderValues));
    for (int n = 0; n < CCurveData::kPoints; ++n)
    {
        const int32_t point[] = {curve.m_CurveWord[n], curve.m_CurveLongA[n], curve.m_CurveLongB[n]};
        lines.push_back(Joined(point, 3));
    }
    int at = 0;
    for (int count : kTailLineValues)
    {
        lines.push_back(Joined(curve.m_CurveBytes + at, count));
        at += count;
    }
    return lines;
}

std::string Text(const CCurveData& curve, bool bMarkNul)
{
    std::string text;
    for (const std::string& line : Lines(curve, bMarkNul))
        text += line + "\r\n";
    return text;
}

CReadOutcome Read(std::string_view text, CCurveData& curve)
{
    const std::vector<std::string_view> lines = SplitLines(text);
    int32_t mark = 0;
    if (lines.empty() || !ParseMark(lines[0], mark) || (mark != kFileMark && mark != kOlderFileMark))
        return {kWrongType, 1};

    // Read into a copy: a damaged file leaves the record as it was.
    CCurveData read = curve;
    // Takes line numbers counted from 1, as the outcome reports them; a line past the end of the
    // file counts as damaged.
    auto parse = [&lines](int number, int32_t* values, int count)
    { return number <= int(lines.size()) && ParseLine(lines[size_t(number - 1)], values, count); };

    if (!parse(kHeaderLine, read.m_CurveHeader, CCurveData::kHeaderValues))
        return {kDamaged, kHeaderLine};
    for (int n = 0; n < CCurveData::kPoints; ++n)
    {
        int32_t point[3] = {};
        if (!parse(kFirstPointLine + n, point, 3))
            return {kDamaged, kFirstPointLine + n};
        read.m_CurveWord[n] = point[0];
        read.m_CurveLongA[n] = point[1];
        read.m_CurveLongB[n] = point[2];
    }
    int at = 0;
    for (int t = 0; t < kTailLines; ++t)
    {
        if (!parse(kFirstTailLine + t, read.m_CurveBytes + at, kTailLineValues[t]))
            return {kDamaged, kFirstTailLine + t};
        at += kTailLineValues[t];
    }
    curve = read;
    return {};
}
} // namespace CurveFile
