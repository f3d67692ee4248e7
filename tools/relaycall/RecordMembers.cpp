/*
 * Keeps a table of named pointers into a record, through which command-line text is written into
 * the record and its values are read back for printing. The binding methods fill the table, Assign
 * then splits each argument's name, finds the member, checks the indexes and has Set parse and
 * store the value, and Print walks the table in binding order. Both directions reach the data
 * through Element. The table holds addresses, not copies, so the record must stay in place and
 * outlive it.
 */
#include "RecordMembers.h"

#include "MemberPrinter.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <string_view>

namespace
{
// What a text of the command line holds that its field has no room for: the characters beyond the field's, or,
// when the characters would fit, the bytes they take (a character beyond ASCII takes two to four).
std::string TextTooLong(const std::string& name, size_t nMaxBytes, std::string_view value)
{
    // Five "é" for a field with room for 7 bytes are 5 characters but 10 bytes, so the byte
    // message is the one given; eight ASCII letters get the character message.
    const size_t nCharacters = CharacterCount(value);
    if (nCharacters > nMaxBytes)
        return name + " holds at most " + std::to_string(nMaxBytes) + " characters, not " + std::to_string(nCharacters);
    return name + " holds at most " + std::to_string(nMaxBytes) + " bytes, and the " + std::to_string(nCharacters) +
           (nCharacters == 1 ? " character" : " characters") + " given take " + std::to_string(value.size()) +
           " as UTF-8";
}

// name, name[i] or name[i][j]: the name and the indexes given (-1 where none).
bool SplitName(const std::string& text, std::string& name, long& first, long& second)
{
    first = second = -1;
    const size_t open = text.find('[');
    name = text.substr(0, open);
    // Without a bracket, at is npos: the whole text is the name, the loop ends at once and both
    // indexes stay -1. For "m_x[2][5]" at moves from 3 to 6 to 9, the end of the text. A third
    // index would leave at short of the end, which the last line refuses.
    size_t at = open;
    for (long* index : {&first, &second})
    {
        if (at == std::string::npos || at >= text.size())
            break;
        const size_t close = text.find(']', at);
        if (text[at] != '[' || close == std::string::npos)
            return false;
        const std::string digits = text.substr(at + 1, close - at - 1);
        auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), *index);
        // from_chars reads a minus sign into a long, so "[-1]" has to be refused here or it would
        // pass for an index that was not given. The end test refuses "[2x]".
        if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size() || *index < 0)
            return false;
        at = close + 1;
    }
    return at == std::string::npos || at == text.size();
}

// A whole number within [low, high], after an optional sign: in decimal as written (leading zeros included), or
// in hexadecimal after 0x. No blanks.
bool ParseNumber(std::string_view text, long long low, long long high, long long& value)
{
    // The sign is taken off before the 0x prefix is looked for, so "-0x10" gives -16.
    const bool negative = !text.empty() && text.front() == '-';
    if (!text.empty() && (text.front() == '-' || text.front() == '+'))
        text.remove_prefix(1);
    int base = 10;
    if (text.starts_with("0x") || text.starts_with("0X"))
    {
        text.remove_prefix(2);
        base = 16;
    }
    unsigned long long magnitude = 0;
    const char* end = text.data() + text.size();
    auto [stop, ec] = std::from_chars(text.data(), end, magnitude, base);
    // The empty test comes before front() and also refuses a bare "0x". Capping the magnitude at
    // the largest long long keeps the conversion and the negation below from overflowing.
    if (text.empty() || !std::isxdigit(static_cast<unsigned char>(text.front())) || ec != std::errc() || stop != end ||
        magnitude > (unsigned long long)std::numeric_limits<long long>::max())
        return false;
    // value is written even when the range test then fails, so it counts only when the result is
    // true.
    value = negative ? -(long long)magnitude : (long long)magnitude;
    return value >= low && value <= high;
}

// A decimal number a float holds: digits with an optional sign, point and exponent; no hexadecimal, no "nan" or
// "inf", nothing beyond the float's range ("1e40") and no blanks.
bool ParseDecimalFloat(std::string_view text, float& value)
{
    // from_chars takes no plus sign, so it is removed here; without the second test "+-1" would
    // then be read as -1.
    if (text.starts_with('+'))
    {
        text.remove_prefix(1);
        if (text.starts_with('-'))
            return false;
    }
    const char* end = text.data() + text.size();
    auto [stop, ec] = std::from_chars(text.data(), end, value, std::chars_format::general);
    // from_chars accepts "inf" and "nan" as floats, which is why isfinite is needed; "1e40"
    // already fails through ec.
    return !text.empty() && ec == std::errc() && stop == end && std::isfinite(value);
}

// What an integer member of the kind takes, for the message that refuses a value.
std::string WholeNumberRange(long long low, long long high)
{
    return "a whole number from " + std::to_string(low) + " to " + std::to_string(high) +
           ", in decimal or after 0x in hexadecimal";
}
} // namespace

size_t CharacterCount(std::string_view text)
{
    // UTF-8 continuation bytes have the top bits 10, so masking with 0xC0 gives 0x80 for them
    // alone. "é" is C3 A9: C3 is counted, A9 is not.
    return size_t(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

void CRecordMembers::Int(std::string_view name, int32_t* values, size_t count)
{
    // A count of 1 is stored as 0 rows, which marks a single value: it is named without an index,
    // and "[0]" after it is refused.
    m_members.push_back({std::string(name), EKind::Int, values, count > 1 ? count : 0, 0, 0});
}

void CRecordMembers::Table(std::string_view name, int32_t* values, size_t rows, size_t columns)
{
    // Rows are stored as given, so even a table of one row is named with both indexes.
    m_members.push_back({std::string(name), EKind::Int, values, rows, columns, 0});
}

void CRecordMembers::UInt(std::string_view name, uint32_t* values, size_t count)
{
    m_members.push_back({std::string(name), EKind::UInt, values, count > 1 ? count : 0, 0, 0});
}

void CRecordMembers::Float(std::string_view name, float* values, size_t count)
{
    m_members.push_back({std::string(name), EKind::Float, values, count > 1 ? count : 0, 0, 0});
}

void CRecordMembers::Text(std::string_view name, char* fields, size_t size, size_t count)
{
    // size is both the room of one field and the step from one field to the next.
    m_members.push_back({std::string(name), EKind::Text, fields, count > 1 ? count : 0, 0, size});
}

void CRecordMembers::UInt16(std::string_view name, uint16_t* values, size_t count)
{
    m_members.push_back({std::string(name), EKind::UInt16, values, count > 1 ? count : 0, 0, 0});
}

void CRecordMembers::Byte(std::string_view name, uint8_t* values, size_t count)
{
    m_members.push_back({std::string(name), EKind::Byte, values, count > 1 ? count : 0, 0, 0});
}

void CRecordMembers::Char(std::string_view name, char* values, size_t count)
{
    m_members.push_back({std::string(name), EKind::Char, values, count > 1 ? count : 0, 0, 0});
}

void CRecordMembers::SecretText(std::string_view name, char* field, size_t size)
{
    m_members.push_back({std::string(name), EKind::SecretText, field, 0, 0, size});
}

void* CRecordMembers::Element(const CMember& member, size_t row, size_t column) const
{
    // Four bytes fit the kinds left to the default: Int, UInt and Float.
    size_t width = 4;
    switch (member.m_eKind)
    {
    case EKind::Text:
    case EKind::SecretText:
        width = member.m_nSize;
        break;
    case EKind::UInt16:
        width = 2;
        break;
    case EKind::Byte:
    case EKind::Char:
        width = 1;
        break;
    default:
        break;
    }
    // Tables lie row by row: with 4 columns, row 2 column 1 is index 9, at byte 36. The indexes
    // are not checked here; Assign and Print keep them within the extents.
    const size_t index = member.m_nColumns ? row * member.m_nColumns + column : row;
    return static_cast<char*>(member.m_pData) + index * width;
}

bool CRecordMembers::Set(const CMember& member, const std::string& name, void* element, const std::string& value,
                         std::string& error) const
{
    // low stays 0 for the unsigned kinds, so "-1" is refused for them.
    long long low = 0;
    long long high = 0;
    switch (member.m_eKind)
    {
    case EKind::Int:
        low = std::numeric_limits<int32_t>::min();
        high = std::numeric_limits<int32_t>::max();
        break;
    case EKind::UInt:
        high = std::numeric_limits<uint32_t>::max();
        break;
    case EKind::UInt16:
        high = std::numeric_limits<uint16_t>::max();
        break;
    case EKind::Byte:
        high = std::numeric_limits<uint8_t>::max();
        break;
    case EKind::Float:
    {
        // Parsed into a local, so a refused value leaves the member as it was.
        float f = 0;
        if (!ParseDecimalFloat(value, f))
        {
            error = "\"" + value + "\" is not a value for " + name +
                    ", which takes a decimal number within the range of a float";
            return false;
        }
        *static_cast<float*>(element) = f;
        return true;
    }
    case EKind::Char:
        if (value.size() != 1)
        {
            // One character of more than one byte does not fit the byte either.
            error = "\"" + value + "\" is not a value for " + name + ", which takes one " +
                    (CharacterCount(value) == 1 ? "ASCII character" : "character");
            return false;
        }
        *static_cast<char*>(element) = value[0];
        return true;
    case EKind::Text:
    case EKind::SecretText:
        // One byte is kept for the terminator: a field of 8 bytes takes at most 7.
        if (value.size() >= member.m_nSize)
        {
            // The message gives sizes but not the text, so the value of a SecretText member is not
            // echoed.
            error = TextTooLong(member.m_strName, member.m_nSize - 1, value);
            return false;
        }
        // Clearing the whole field supplies the terminator and leaves nothing of a longer earlier
        // text behind a shorter one.
        std::memset(element, 0, member.m_nSize);
        std::memcpy(element, value.data(), value.size());
        return true;
    }
    long long number = 0;
    if (!ParseNumber(value, low, high, number))
    {
        error = "\"" + value + "\" is not a value for " + name + ", which takes " + WholeNumberRange(low, high);
        return false;
    }
    // The range check above makes these casts lossless. Only Byte reaches the default, since the
    // float and text kinds have already returned.
    switch (member.m_eKind)
    {
    case EKind::Int:
        *static_cast<int32_t*>(element) = int32_t(number);
        break;
    case EKind::UInt:
        *static_cast<uint32_t*>(element) = uint32_t(number);
        break;
    case EKind::UInt16:
        *static_cast<uint16_t*>(element) = uint16_t(number);
        break;
    default:
        *static_cast<uint8_t*>(element) = uint8_t(number);
        break;
    }
    return true;
}

bool CRecordMembers::Assign(const std::vector<std::pair<std::string, std::string>>& values, std::string& error)
{
    // Stops at the first refusal, with the members set by earlier arguments left changed. A member
    // given twice keeps the later value.
    for (const auto& [text, value] : values)
    {
        std::string name;
        long first = -1, second = -1;
        const CMember* member = nullptr;
        if (SplitName(text, name, first, second))
            for (const CMember& m : m_members)
                if (m.m_strName == name)
                    member = &m;
        if (!member)
        {
            error = "the record has no member " + text;
            return false;
        }
        // The indexes must match the member's shape exactly: none for a single value or text, one
        // for a row, two for a table. A row or table cannot be set as a whole.
        const bool indexesFit = member->m_nRows == 0      ? first < 0
                                : member->m_nColumns == 0 ? first >= 0 && size_t(first) < member->m_nRows && second < 0
                                                          : first >= 0 && size_t(first) < member->m_nRows &&
                                                                second >= 0 && size_t(second) < member->m_nColumns;
        if (!indexesFit)
        {
            error = text + " does not name one element of " + member->m_strName;
            return false;
        }
        // An index that was not given is -1 and becomes 0 here, before the conversion to size_t
        // could turn it into a huge offset.
        if (!Set(*member, text, Element(*member, size_t(std::max(first, 0L)), size_t(std::max(second, 0L))), value,
                 error))
            return false;
    }
    return true;
}

void CRecordMembers::Print(CMemberPrinter& out) const
{
    for (const CMember& member : m_members)
    {
        // An extent of 0 still means one element, so it counts as 1 and the loops run once for a
        // single value.
        const size_t rows = std::max<size_t>(member.m_nRows, 1);
        const size_t columns = std::max<size_t>(member.m_nColumns, 1);
        for (size_t row = 0; row < rows; ++row)
            for (size_t column = 0; column < columns; ++column)
            {
                // Builds the name in the form Assign accepts, such as m_x[1][2], so a printed name
                // can be given back as an argument.
                std::string name = member.m_strName;
                if (member.m_nRows)
                    name.append("[").append(std::to_string(row)).append("]");
                if (member.m_nColumns)
                    name.append("[").append(std::to_string(column)).append("]");
                const void* element = Element(member, row, column);
                switch (member.m_eKind)
                {
                case EKind::Int:
                    out.Print(name, int64_t(*static_cast<const int32_t*>(element)));
                    break;
                case EKind::UInt:
                    // int64_t holds the full unsigned 32-bit range, so values above 2147483647 do
                    // not turn negative.
                    out.Print(name, int64_t(*static_cast<const uint32_t*>(element)));
                    break;
                case EKind::Float:
                    out.Print(name, double(*static_cast<const float*>(element)));
                    break;
                case EKind::Text:
                    out.PrintText(name, static_cast<const char*>(element), member.m_nSize);
                    break;
                case EKind::UInt16:
                    out.Print(name, int64_t(*static_cast<const uint16_t*>(element)));
                    break;
                case EKind::Byte:
                    out.Print(name, int64_t(*static_cast<const uint8_t*>(element)));
                    break;
                case EKind::Char:
                    // A Char element is a single byte with no terminator of its own, so the length
                    // 1 goes with it.
                    out.PrintText(name, static_cast<const char*>(element), 1);
                    break;
                case EKind::SecretText:
                    break; // never shown
                }
            }
    }
}
