/*
 * Reads a master point list into one list of points per point type, and writes mapped point lists
 * back out as text. The stream overload gathers the bytes and passes them to the overload that
 * parses them. There the line ends are normalised, and a CScanner then moves forward once through
 * the header, the headings and the records. The scanner remembers any overlong word, and the
 * reader turns that into a damaged result with no points. ReadMapxbinVersion stands apart and only
 * picks the second line out of a short header.
 */
#include "MasterPointList.h"

#include "DNPParameters.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <optional>

namespace
{
constexpr size_t kHeaderLineMax = 40;

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}
// Leaves out line ends, so that skipping blanks within a record cannot run into the next one.
bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}
bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// A master file as its reader sees it: a carriage return before a line feed is dropped, as a text-mode read
// drops it.
std::string TextMode(std::string_view bytes)
{
    std::string text;
    text.reserve(bytes.size());
    // Only the carriage return directly before the line feed goes: two of them before a line feed
    // leave one, and a lone one stays.
    for (size_t n = 0; n < bytes.size(); ++n)
        if (!(bytes[n] == '\r' && n + 1 < bytes.size() && bytes[n + 1] == '\n'))
            text += bytes[n];
    return text;
}

// Holds a view and not a copy, so the text must outlive the scanner. Peek and Skip do not check
// for the end; callers test AtEnd first.
class CScanner
{
public:
    explicit CScanner(std::string_view text) : m_text(text) {}

    bool AtEnd() const { return m_nPos >= m_text.size(); }
    char Peek() const { return m_text[m_nPos]; }
    void Skip() { ++m_nPos; }
    void SkipSpaces()
    {
        while (!AtEnd() && IsSpace(Peek()))
            ++m_nPos;
    }
    void SkipBlanks()
    {
        while (!AtEnd() && IsBlank(Peek()))
            ++m_nPos;
    }
    // The next run of characters other than blanks and line ends; nothing at the end of the text. A word longer
    // than the bound marks the text damaged.
    std::optional<std::string> Word()
    {
        SkipSpaces();
        if (AtEnd())
            return std::nullopt;
        const size_t nStart = m_nPos;
        while (!AtEnd() && !IsSpace(Peek()))
            ++m_nPos;
        // The word is still returned and the flag is never reset, so callers can read on and check
        // Damaged later.
        if (m_nPos - nStart > kMasterListMaxWord)
            m_bDamaged = true;
        return std::string(m_text.substr(nStart, m_nPos - nStart));
    }
    // An optional decimal number, read and dropped.
    void OptionalNumber()
    {
        SkipSpaces();
        size_t nPos = m_nPos;
        if (nPos < m_text.size() && (m_text[nPos] == '-' || m_text[nPos] == '+'))
            ++nPos;
        if (nPos < m_text.size() && IsDigit(m_text[nPos]))
        {
            while (nPos < m_text.size() && IsDigit(m_text[nPos]))
                ++nPos;
            // The position moves only once a digit was found, so a sign without digits stays for
            // the next Word.
            m_nPos = nPos;
        }
    }
    // The characters up to one of the stop characters or the end; the stop character stays.
    std::string Until(std::string_view stops)
    {
        const size_t nStart = m_nPos;
        while (!AtEnd() && stops.find(Peek()) == std::string_view::npos)
            ++m_nPos;
        if (m_nPos - nStart > kMasterListMaxWord)
            m_bDamaged = true;
        return std::string(m_text.substr(nStart, m_nPos - nStart));
    }
    // The header line: up to and with its line feed, at most kHeaderLineMax characters; a zero byte ends it too.
    std::string HeaderLine()
    {
        const size_t nStart = m_nPos;
        // A line longer than the limit is split: its rest stays for the reads that follow. A zero
        // byte is not consumed.
        while (!AtEnd() && m_nPos - nStart < kHeaderLineMax && Peek() != '\0')
            if (m_text[m_nPos++] == '\n')
                break;
        return std::string(m_text.substr(nStart, m_nPos - nStart));
    }
    bool Damaged() const { return m_bDamaged; }

private:
    std::string_view m_text;
    size_t m_nPos = 0;
    bool m_bDamaged = false;
};

// The point number as the file gives it: its leading decimal digits, 0 when it does not start with one.
int32_t PointNumber(const std::string& word)
{
    int64_t lValue = 0;
    for (char c : word)
    {
        if (!IsDigit(c))
            break;
        lValue = lValue * 10 + (c - '0');
        // Checked after each digit, so the 64-bit value cannot overflow however long the word is.
        // "12a" gives 12, "-5" gives 0 and 99999999999 gives INT32_MAX.
        if (lValue > INT32_MAX)
            return INT32_MAX;
    }
    return static_cast<int32_t>(lValue);
}

// Reads n words into out; false when the text ended first.
template <size_t N> bool Words(CScanner& scan, std::string (&out)[N])
{
    for (std::string& word : out)
    {
        std::optional<std::string> next = scan.Word();
        if (!next)
            return false;
        word = std::move(*next);
    }
    return true;
}

// Empties the point lists but leaves the header and heading texts as read.
EMasterListRead Fail(CMasterPointList& list, EMasterListRead result)
{
    for (CPointMapData::CList& points : list.m_aPoints)
        points.clear();
    return result;
}
} // namespace

EMasterListRead ReadMasterPointList(std::string_view bytes, CMasterPointList& list)
{
    // Reset first, so nothing from an earlier read survives any of the results below.
    list = CMasterPointList{};
    if (bytes.size() > kMasterListMaxBytes)
        return kMasterListDamaged;
    const std::string text = TextMode(bytes);
    CScanner scan(text);

    list.m_strMasterHeader = scan.HeaderLine();
    if (list.m_strMasterHeader.find(kMasterListMark) == std::string::npos)
        return kMasterListWrongType;

    // An optional number and one word stand before the headings and are dropped.
    scan.OptionalNumber();
    scan.Word();
    std::string a[4];
    std::string b[5];
    std::string c[5];
    // Headings are rebuilt from their words with fixed gaps, so the file's own spacing is lost. If
    // the text ends early, the heading stays empty and that alone is no failure.
    if (Words(scan, a))
        list.m_strHeadingA = a[0] + " " + a[1] + "   " + a[2] + " " + a[3];
    if (Words(scan, b))
    {
        list.m_strHeadingB = b[0] + " " + b[1] + "     " + b[2] + " " + b[3] + " " + b[4];
        list.m_strMapxdnpVersion = b[1];
    }
    if (Words(scan, c))
        list.m_strHeadingC = c[0] + " " + c[1] + " " + c[2] + " " + c[3] + " " + c[4];

    for (;;)
    {
        std::string words[5];
        if (!Words(scan, words))
            break;
        CPointMapData point;
        point.m_strType = words[0];
        point.m_nPoint = PointNumber(words[1]);
        point.m_strClass = words[2];
        point.m_strColumn4 = words[3];
        // With no offset in the record, the fifth word is already the marker. "T 3 1 5 # Va,x"
        // gives offset " ", variable "Va" and extra "x"; "T 3 1 5 100 # Va" gives offset "100",
        // and the marker is skipped separately.
        if (words[4].find('#') != std::string::npos)
            point.m_strOffset = " ";
        else
        {
            point.m_strOffset = words[4];
            scan.SkipBlanks();
            if (!scan.AtEnd())
                scan.Skip(); // the marker
        }
        scan.SkipBlanks();
        point.m_strVariable = scan.Until(",\n");
        // A record is kept only when its line feed is reached.
        if (scan.AtEnd())
            break;
        // Without a comma the extra text repeats the variable and m_strComma stays empty, which
        // tells PointMapFileText not to write it.
        if (scan.Peek() == ',')
        {
            scan.Skip();
            point.m_strComma = ",";
            point.m_strExtra = scan.Until("\n");
            if (scan.AtEnd())
                break;
        }
        else
            point.m_strExtra = point.m_strVariable;
        scan.Skip(); // the line feed
        if (scan.Damaged())
            break;
        // A record of an unknown type is dropped and reading goes on. The index is taken before
        // the point is moved away.
        const int nType = CDNPdata::TypeIndex(point.m_strType);
        if (nType >= 0)
            list.m_aPoints[nType].push_back(std::move(point));
    }
    // Also catches an overlong word in the headings when no complete record followed.
    if (scan.Damaged())
        return Fail(list, kMasterListDamaged);
    return kMasterListRead;
}

EMasterListRead ReadMasterPointList(std::istream& in, CMasterPointList& list)
{
    std::string bytes;
    char buffer[4096];
    // The last, partly filled block makes read fail but still has a count: 5000 bytes arrive as
    // 4096 and then 904.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0)
    {
        bytes.append(buffer, static_cast<size_t>(in.gcount()));
        // Checked per block, so an endless stream is given up at most one buffer past the limit.
        if (bytes.size() > kMasterListMaxBytes)
        {
            list = CMasterPointList{};
            return kMasterListDamaged;
        }
    }
    return ReadMasterPointList(std::string_view(bytes), list);
}

std::string ReadMapxbinVersion(std::string_view text)
{
    // The limit covers both lines together, so a long first line can cut the second short.
    text = text.substr(0, std::min(text.size(), kHeaderLineMax));
    const size_t nZero = text.find('\0');
    if (nZero != std::string_view::npos)
        text = text.substr(0, nZero);
    const size_t nFirst = text.find('\n');
    if (nFirst == std::string_view::npos)
        return {};
    std::string_view second = text.substr(nFirst + 1);
    const size_t nEnd = second.find('\n');
    // The line feed stays in the result: "A\r\n1.2\r\n" gives "1.2\n". Without a first line feed
    // the result is empty.
    if (nEnd != std::string_view::npos)
        second = second.substr(0, nEnd + 1);
    return TextMode(second);
}

// mappedLists must point to kPointTypes lists, in the order of the type index.
std::string PointMapFileText(const CDNPParameters& texts, const CPointMapData::CList* mappedLists)
{
    std::string text = texts.m_strMasterHeader;
    text += "#\n";
    text += texts.m_strHeadingA;
    // The zero byte is built as a string of length one, since a literal would end at it and add
    // nothing.
    text += std::string(1, '\0') + "\n";
    text += texts.m_strHeadingB;
    text += std::string(1, '\0') + "\n";
    text += std::string(1, '\0') + "\n";
    text += texts.m_strHeadingC;
    text += std::string(1, '\0') + "\n";
    for (int nType = 0; nType < CDNPdata::kPointTypes; ++nType)
    {
        const CPointMapData::CList& points = mappedLists[nType];
        for (size_t nRecord = 0; nRecord < points.size(); ++nRecord)
        {
            const CPointMapData& point = points[nRecord];
            // Skipped records still use up their number: with a placeholder in second place, the
            // points written are 0 and 2. The number is the position in the list, not m_nPoint.
            if (point.IsPlaceholder())
                continue;
            std::string pointClass;
            // Blanks are taken out so that the class reads back as a single word: "1 2" becomes
            // "12".
            for (char ch : point.m_strClass)
                if (ch != ' ')
                    pointClass += ch;
            text += point.m_strType + "   " + std::to_string(nRecord) + "   " + pointClass + "   " +
                    point.m_strColumn4 + "   " + point.m_strOffset + " # " + point.m_strVariable;
            if (point.m_strComma.find(',') != std::string::npos)
                text += point.m_strComma + point.m_strExtra;
            text += "\n";
        }
    }
    // Written in text mode: every line feed leaves as carriage return and line feed.
    std::string bytes;
    bytes.reserve(text.size() + text.size() / 16);
    for (char ch : text)
    {
        // The line ends are complete here, so the bytes must be written in binary mode; a
        // text-mode write on Windows would add a second carriage return.
        if (ch == '\n')
            bytes += '\r';
        bytes += ch;
    }
    return bytes;
}
