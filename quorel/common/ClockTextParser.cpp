/*
 * Reads date and time texts against a locale picture and writes a picture's text from
 * CClockFields. Parsing splits the picture and the text at the same separator, then walks the
 * three pairs of fields: the picture's letter picks the reader for the text's field. A reader sets
 * its value on success alone, so a failed field keeps the earlier one. ParseDate checks the day
 * against the month after all three fields, as their order depends on the picture. Formatting
 * walks the picture character by character and does not use the stored separator.
 */
#include "ClockTextParser.h"

#include <cstdio>
#include <string_view>

namespace
{
using enum EClockTextResult;
using CResult = CClockTextParser::CResult;

constexpr const char* kMonthNames[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

bool IsLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// An index past the end counts as no digit, so the readers can look ahead in a short field without
// a size test.
bool IsDigit(std::string_view field, size_t i)
{
    return i < field.size() && field[i] >= '0' && field[i] <= '9';
}

// Needs IsDigit to have passed for i, since the index is not tested here.
int Digit(std::string_view field, size_t i)
{
    return field[i] - '0';
}

// A text split at its first and last separator: the three fields and where each starts.
struct CFields
{
    std::string_view m_field[3];
    int m_nStart[3] = {};
};

// False when the separator is missing, comes only once or starts the text.
bool Split(std::string_view text, char separator, CFields& fields)
{
    const size_t first = text.find(separator);
    const size_t last = text.rfind(separator);
    // Equal positions mean a single separator. With more than two, as in "1-2-3-4", the middle
    // field takes the rest and is "2-3".
    if (separator == '\0' || first == std::string_view::npos || first == 0 || first == last)
        return false;
    fields.m_field[0] = text.substr(0, first);
    fields.m_field[1] = text.substr(first + 1, last - first - 1);
    fields.m_field[2] = text.substr(last + 1);
    fields.m_nStart[0] = 0;
    fields.m_nStart[1] = static_cast<int>(first + 1);
    fields.m_nStart[2] = static_cast<int>(last + 1);
    return true;
}

// The first two characters of a field as a number up to nLimit: a single digit stands alone, a third digit is
// out of range.
EClockTextResult TwoDigits(std::string_view field, int nLimit, EClockTextResult eRange, bool bZeroOutOfRange,
                           int& nValue)
{
    if (!IsDigit(field, 0))
        return Format;
    int nRead = Digit(field, 0);
    // With a limit of 31, "7" and "07" give 7, while "32" and "123" give eRange. Reading stops at
    // the first non-digit, so the seconds field "30 PM" gives 30 under a limit of 59.
    if (IsDigit(field, 1))
    {
        if (IsDigit(field, 2))
            return eRange;
        nRead = nRead * 10 + Digit(field, 1);
    }
    if (nRead > nLimit || (bZeroOutOfRange && nRead == 0))
        return eRange;
    nValue = nRead;
    return Ok;
}

EClockTextResult NumericMonth(std::string_view field, int& nMonth)
{
    if (!IsDigit(field, 0))
        return Format;
    int nValue = Digit(field, 0);
    if (IsDigit(field, 1))
    {
        if (IsDigit(field, 2))
            return MonthRange;
        nValue = nValue * 10 + Digit(field, 1);
    }
    if (nValue < 1 || nValue > 12)
        return MonthRange;
    nMonth = nValue;
    return Ok;
}

EClockTextResult ReadMonthName(std::string_view field, int& nMonth)
{
    // The first three characters decide, so "March" reads as 3, while "mar" and an empty field
    // match nothing.
    for (int n = 0; n < 12; ++n)
        if (field.substr(0, 3) == kMonthNames[n])
        {
            nMonth = n + 1;
            return Ok;
        }
    return MonthName;
}

EClockTextResult TwoDigitYear(std::string_view field, int& nYear)
{
    if (!IsDigit(field, 0))
        return Format;
    if (!IsDigit(field, 1))
    {
        nYear = Digit(field, 0);
        return Ok;
    }
    // A third digit is a format error here, not a range error; "024" is not cut down to "02".
    if (IsDigit(field, 2))
        return Format;
    nYear = Digit(field, 0) * 10 + Digit(field, 1);
    return Ok;
}

// 1980 to 2079 give their last two digits; a single digit is taken as a two-digit year.
EClockTextResult FourDigitYear(std::string_view field, int& nYear)
{
    if (!IsDigit(field, 0))
        return Format;
    if (!IsDigit(field, 1))
    {
        nYear = Digit(field, 0);
        return Ok;
    }
    if (!IsDigit(field, 2) || !IsDigit(field, 3) || IsDigit(field, 4))
        return YearRange;
    const int nCentury = Digit(field, 0) * 10 + Digit(field, 1);
    const int nTwoDigits = Digit(field, 2) * 10 + Digit(field, 3);
    // 2024 splits into 20 and 24 and gives 24; 1979 and 2080 are refused. Each two-digit value
    // thus stands for one year, and FormatPicture puts the century back with the same border at
    // 80.
    if ((nCentury == 19 && nTwoDigits >= 80) || (nCentury == 20 && nTwoDigits <= 79))
    {
        nYear = nTwoDigits;
        return Ok;
    }
    return YearRange;
}

// The letter that names a picture field, and whether its third character repeats it ("MMM", "yyyy").
char Kind(std::string_view picture)
{
    return picture.empty() ? '\0' : picture[0];
}

bool Long(std::string_view picture)
{
    // The size test has to come first, or picture[2] would be read past the end of "d" or "MM".
    return picture.size() > 2 && picture[2] == picture[0];
}

CResult WholeText(EClockTextResult eResult)
{
    return CResult{eResult, 0, -1};
}

CResult FieldOf(EClockTextResult eResult, const CFields& text, int n)
{
    return CResult{eResult, text.m_nStart[n], static_cast<int>(text.m_field[n].size())};
}

void AppendNumber(std::string& out, int nValue, int nWidth)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%0*d", nWidth, nValue);
    out += buffer;
}

// The text of a picture: runs of a letter are fields, quoted text and other characters stand as they are.
std::string FormatPicture(const std::string& picture, const CClockFields& f)
{
    std::string out;
    for (size_t i = 0; i < picture.size();)
    {
        const char c = picture[i];
        if (c == '\'')
        {
            // An opening quote with no partner takes the rest of the picture as text. Two quotes
            // in a row add nothing.
            const size_t end = picture.find('\'', i + 1);
            out += picture.substr(i + 1, end == std::string::npos ? std::string::npos : end - i - 1);
            i = end == std::string::npos ? picture.size() : end + 1;
            continue;
        }
        if (!IsLetter(c))
        {
            out += c;
            ++i;
            continue;
        }
        size_t n = i;
        while (n < picture.size() && picture[n] == c)
            ++n;
        const int nRun = static_cast<int>(n - i);
        // Day 5 is "5" for "d" and "05" for "dd"; a longer run pads no further than two digits.
        const int nWidth = nRun >= 2 ? 2 : 1;
        switch (c)
        {
        case 'd':
            AppendNumber(out, f.m_nDay, nWidth);
            break;
        case 'M':
            // A month outside 1 to 12 shows as "err", which keeps the index inside the 12 names.
            if (nRun >= 3)
                out += f.m_nMonth >= 1 && f.m_nMonth <= 12 ? kMonthNames[f.m_nMonth - 1] : "err";
            else
                AppendNumber(out, f.m_nMonth, nWidth);
            break;
        case 'y':
            if (nRun >= 3)
                AppendNumber(out, f.m_nYear < 100 ? (f.m_nYear < 80 ? 2000 : 1900) + f.m_nYear : f.m_nYear, 4);
            else
                AppendNumber(out, f.m_nYear % 100, 2);
            break;
        case 'H':
            AppendNumber(out, f.m_nHour, nWidth);
            break;
        case 'h':
            // Hours 0 and 12 both give 12, told apart by AM and PM; 15 gives 3.
            AppendNumber(out, f.m_nHour % 12 == 0 ? 12 : f.m_nHour % 12, nWidth);
            break;
        case 'm':
            AppendNumber(out, f.m_nMinute, nWidth);
            break;
        case 's':
            AppendNumber(out, f.m_nSecond, nWidth);
            break;
        case 'A':
        case 'a':
            // Upper case whatever the picture: a 12-hour text is read back by its 'A' or 'P'.
            out += f.m_nHour < 12 ? "AM" : "PM";
            // The run holds just the 'A' of "AP", so its 'P' is skipped here; left in place, it
            // would be copied out after the AM or PM.
            if (n < picture.size() && (picture[n] == 'P' || picture[n] == 'p'))
                ++n;
            break;
        case 't':
            break; // the time zone is not part of a relay's clock
        default:
            out.append(picture, i, n - i);
            break;
        }
        i = n;
    }
    return out;
}
} // namespace

char CClockPictures::SeparatorOf(const std::string& picture)
{
    for (char c : picture)
        if (!IsLetter(c) && c != '\'')
            return c;
    return '\0';
}

CClockTextParser::CResult CClockTextParser::ParseDate(const std::string& text, CClockFields& fields) const
{
    CFields picture, typed;
    const char separator = m_pictures.m_chDateSeparator;
    // Both splits use the picture's separator, so "1/2/24" fails against "dd-MMM-yyyy" before any
    // value is touched.
    if (!Split(m_pictures.m_strDate, separator, picture) || !Split(text, separator, typed))
        return WholeText(Format);

    // Stays -1 when the picture has no day field; a failed day check then has no field to select.
    int nDayField = -1;
    for (int n = 0; n < 3; ++n)
    {
        const std::string_view field = typed.m_field[n];
        EClockTextResult eResult = Ok;
        switch (Kind(picture.m_field[n]))
        {
        case 'd':
            nDayField = n;
            eResult = TwoDigits(field, 31, DayRange, true, fields.m_nDay);
            break;
        case 'M':
            eResult =
                Long(picture.m_field[n]) ? ReadMonthName(field, fields.m_nMonth) : NumericMonth(field, fields.m_nMonth);
            break;
        case 'y':
            eResult =
                Long(picture.m_field[n]) ? FourDigitYear(field, fields.m_nYear) : TwoDigitYear(field, fields.m_nYear);
            break;
        default:
            break;
        }
        if (eResult != Ok)
            return WholeText(eResult);
    }

    EClockTextResult eResult = Ok;
    // The remainder by 4 is enough for leap years: 1980 to 2079 holds no exception, as 2000 is a
    // leap year, and dropping the century leaves the remainder unchanged. 29 February passes for
    // year 24 but not for 23.
    if (fields.m_nMonth == 2)
    {
        if (fields.m_nDay > 29)
            eResult = FebruaryDay;
        else if (fields.m_nDay == 29 && fields.m_nYear % 4 != 0)
            eResult = NotLeapYear;
    }
    else if (fields.m_nDay == 31 &&
             (fields.m_nMonth == 4 || fields.m_nMonth == 6 || fields.m_nMonth == 9 || fields.m_nMonth == 11))
    {
        eResult = ThirtyDayMonth;
    }
    if (eResult == Ok)
        return CResult{};
    return nDayField < 0 ? WholeText(eResult) : FieldOf(eResult, typed, nDayField);
}

CClockTextParser::CResult CClockTextParser::ParseTime(const std::string& text, CClockFields& fields) const
{
    CFields picture, typed;
    const char separator = m_pictures.m_chTimeSeparator;
    if (!Split(m_pictures.m_strTime, separator, picture) || !Split(text, separator, typed))
        return WholeText(Format);

    // The mark is sought in the whole text because the split leaves it inside a field: "3:05:30
    // PM" has "30 PM" as its third. Small letters do not count.
    const bool bMarked = text.find_first_of("AP") != std::string::npos;
    const bool bAfternoon = text.find('P') != std::string::npos;
    for (int n = 0; n < 3; ++n)
    {
        const std::string_view field = typed.m_field[n];
        EClockTextResult eResult = Ok;
        switch (Kind(picture.m_field[n]))
        {
        case 'H':
            // Refused rather than ignored, as "3:00:00 PM" would otherwise be stored as hour 3.
            if (bMarked)
                return WholeText(Format);
            eResult = TwoDigits(field, 23, HourOf24, false, fields.m_nHour);
            break;
        case 'h':
            // Without a mark "3:00:00" could mean hour 3 or 15.
            if (!bMarked)
                return WholeText(Format);
            // The typed hour is tested against 12 before the change to 24 hours: "3:05:00 PM"
            // stores 3 and then 15, while "13:05:00 PM" is refused.
            eResult = TwoDigits(field, 12, HourOf12, false, fields.m_nHour);
            // 12 AM is midnight, hour 0; 12 PM is noon and stays 12.
            if (eResult == Ok && fields.m_nHour == 12 && !bAfternoon)
                fields.m_nHour = 0;
            else if (eResult == Ok && fields.m_nHour < 12 && bAfternoon)
                fields.m_nHour += 12;
            break;
        case 'm':
            eResult = TwoDigits(field, 59, MinuteOrSecond, false, fields.m_nMinute);
            break;
        case 's':
            eResult = TwoDigits(field, 59, MinuteOrSecond, false, fields.m_nSecond);
            break;
        default:
            break;
        }
        // An empty field has no characters to select, so the whole text is selected instead; a
        // field such as "x5" is selected itself.
        if (eResult == Format && typed.m_field[n].empty())
            return WholeText(eResult);
        if (eResult != Ok)
            return FieldOf(eResult, typed, n);
    }
    return CResult{};
}

std::string CClockTextParser::FormatDate(const CClockFields& fields) const
{
    return FormatPicture(m_pictures.m_strDate, fields);
}

std::string CClockTextParser::FormatTime(const CClockFields& fields) const
{
    return FormatPicture(m_pictures.m_strTime, fields);
}
