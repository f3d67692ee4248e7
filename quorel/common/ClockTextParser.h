#pragma once

#include <string>
#include <utility>

// The date and time a clock dialog shows and reads back. The year is as found: two digits (0 to 99) from a
// parsed text, four digits from the computer clock or a relay's clock read.
struct CClockFields
{
    int m_nHour = 0;
    int m_nMinute = 0;
    int m_nSecond = 0;
    int m_nDay = 1;
    int m_nMonth = 1;
    int m_nYear = 0;
};

// The locale pictures the clock texts follow: the short date picture ("dd/MM/yy", "d-MMM-yyyy") and the time
// picture ("HH:mm:ss", "h:mm:ss AP"), each with its separator character.
struct CClockPictures
{
    std::string m_strDate = "dd-MMM-yyyy";
    char m_chDateSeparator = '-';
    std::string m_strTime = "HH:mm:ss";
    char m_chTimeSeparator = ':';

    // The separator of a picture: its first character that is neither a letter nor a quote ('\0' for none).
    static char SeparatorOf(const std::string& picture);
    // The pictures of a date and a time picture, each with its separator.
    static CClockPictures Of(const std::string& date, const std::string& time)
    {
        return {date, SeparatorOf(date), time, SeparatorOf(time)};
    }
};

// What reading a date or time text gave, whatever family's dialog shows it.
enum class EClockTextResult
{
    Ok,
    Format,         // the separators, a non-digit where a number starts, A/P against the picture's hour kind
    MonthName,      // not one of "Jan" to "Dec" (case counts)
    MonthRange,     // a numeric month outside 1 to 12
    YearRange,      // a four-digit year outside 1980 to 2079
    DayRange,       // a day outside 1 to 31
    MinuteOrSecond, // above 59
    HourOf24,       // above 23
    HourOf12,       // above 12
    FebruaryDay,    // day above 29 in February
    NotLeapYear,    // 29 February of a year not divisible by 4
    ThirtyDayMonth, // day 31 in April, June, September or November
};

// Reads date and time texts typed against a locale picture, and writes the texts the picture gives, so that a
// text the dialog shows reads back unchanged. The picture is split at the first and the last separator into
// three fields, and each field's first letter says what the text's field holds: 'd' day, 'M' month ("MMM" the
// English abbreviation), 'y' year ("yyyy" four digits), 'H' hour of 24, 'h' hour of 12 with "AM"/"PM" in the
// text, 'm' minute, 's' second. Month names are English whatever the locale, as relays and files have them.
class CClockTextParser
{
public:
    // The outcome, and the part of the text to select for the user: nSelStart and nSelLength in characters of
    // the text (the whole text when nSelLength is -1).
    struct CResult
    {
        EClockTextResult m_eResult = EClockTextResult::Ok;
        int m_nSelStart = 0;
        int m_nSelLength = -1;

        bool Ok() const { return m_eResult == EClockTextResult::Ok; }
    };

    explicit CClockTextParser(CClockPictures pictures) : m_pictures(std::move(pictures)) {}

    // Reads day, month and a two-digit year into fields, each as soon as it is found (so an error leaves the
    // fields read before it). Then checks the day against the month: those errors select the day's field; a
    // field's own error selects the whole text. The day and month the text does not give are those of fields.
    CResult ParseDate(const std::string& text, CClockFields& fields) const;
    // Reads hour, minute and second into fields, each as soon as it is found. A 12-hour text's "12 AM" is hour 0
    // and its PM hours below 12 get 12 added. A field's error selects that field; a separator or A/P error the
    // whole text.
    CResult ParseTime(const std::string& text, CClockFields& fields) const;

    // The texts of the pictures: day, month and year (a two-digit year is taken as 20xx below 80, else 19xx,
    // where the picture wants four digits); hour, minute and second ("AM"/"PM" for a 12-hour picture).
    std::string FormatDate(const CClockFields& fields) const;
    std::string FormatTime(const CClockFields& fields) const;

    const CClockPictures& Pictures() const { return m_pictures; }

private:
    CClockPictures m_pictures;
};
