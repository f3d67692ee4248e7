/*
 * Checks how dates and times are written and read by picture strings such as "dd/MM/yy", and how
 * entry codes map to message numbers. A parser is built from a date and a time picture with their
 * separators. It formats fields into text and parses text back into a fields structure that the
 * caller owns. A parse gives a result code and a selection, a start and a length, that marks the
 * faulty part of the text. Fields read before an error stay filled in.
 */
#include "quorel/common/ClockTextParser.h"
#include "quorel/common/ClockEntryRules.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
using enum EClockTextResult;

CClockPictures Pictures(const std::string& date, const std::string& time)
{
    return CClockPictures{date, CClockPictures::SeparatorOf(date), time, CClockPictures::SeparatorOf(time)};
}

// The first separator in the picture counts: "h:mm:ss AP" gives the colon, not the later space. A
// picture without one gives the NUL character.
TEST(ClockTextParser, SeparatorsComeFromThePictures)
{
    EXPECT_EQ(CClockPictures::SeparatorOf("dd/MM/yy"), '/');
    EXPECT_EQ(CClockPictures::SeparatorOf("d MMM yyyy"), ' ');
    EXPECT_EQ(CClockPictures::SeparatorOf("h:mm:ss AP"), ':');
    EXPECT_EQ(CClockPictures::SeparatorOf("yyyyMMdd"), '\0');
}

TEST(ClockTextParser, TextsWrittenFromAPictureReadBackUnchanged)
{
    struct CCase
    {
        const char* m_pszDate;
        const char* m_pszTime;
        CClockFields m_fields;
        const char* m_pszDateText;
        const char* m_pszTimeText;
    };
    // The fields are in the order hour, minute, second, day, month, year. The year may be short or
    // full: 3 is written as 2003 and 96 as 1996 in a four-digit picture, while 2079 becomes 79 in
    // a two-digit one. In a 12-hour picture hour 0 is written as 12 AM and hour 23 as 11 PM.
    const CCase cases[] = {
        {"dd-MMM-yyyy", "HH:mm:ss", {14, 5, 9, 31, 12, 3}, "31-Dec-2003", "14:05:09"},
        {"M/d/yy", "h:mm:ss AP", {0, 30, 0, 7, 4, 2026}, "4/7/26", "12:30:00 AM"},
        {"d.M.yyyy", "h:mm:ss ap", {12, 0, 59, 29, 2, 96}, "29.2.1996", "12:00:59 PM"},
        {"dd/MM/yy", "hh:mm:ss A", {23, 59, 1, 1, 1, 2079}, "01/01/79", "11:59:01 PM"},
    };
    for (const CCase& c : cases)
    {
        SCOPED_TRACE(c.m_pszDate);
        const CClockTextParser parser(Pictures(c.m_pszDate, c.m_pszTime));
        EXPECT_EQ(parser.FormatDate(c.m_fields), c.m_pszDateText);
        EXPECT_EQ(parser.FormatTime(c.m_fields), c.m_pszTimeText);

        // Both parses fill the same structure, so the time parse must leave the date fields alone.
        CClockFields read{};
        EXPECT_TRUE(parser.ParseDate(c.m_pszDateText, read).Ok());
        EXPECT_TRUE(parser.ParseTime(c.m_pszTimeText, read).Ok());
        EXPECT_EQ(read.m_nHour, c.m_fields.m_nHour);
        EXPECT_EQ(read.m_nMinute, c.m_fields.m_nMinute);
        EXPECT_EQ(read.m_nSecond, c.m_fields.m_nSecond);
        EXPECT_EQ(read.m_nDay, c.m_fields.m_nDay);
        EXPECT_EQ(read.m_nMonth, c.m_fields.m_nMonth);
        EXPECT_EQ(read.m_nYear, c.m_fields.m_nYear % 100) << "the year is read with two digits";
    }
}

TEST(ClockTextParser, TwelveHourTextsAndWhatATimeErrorSelects)
{
    const CClockTextParser parser(Pictures("dd/MM/yy", "h:mm:ss AP"));
    struct CCase
    {
        const char* m_pszText;
        EClockTextResult m_eResult;
        int m_nHour;
        int m_nSelStart;
        int m_nSelLength;
    };
    // A number is read up to the first character that is not a digit, so "5x" passes as 5 while
    // "x5" fails. That failure selects from index 6 to the end, the five characters "x5 AM". In
    // "10:60:00 AM" the hour is already stored when the minute fails, and the selection covers the
    // 60 at index 3. Start 0 with length -1 comes with Ok and with format errors that point to no
    // single part, such as a missing AM or a missing separator.
    const CCase cases[] = {
        // Midnight is hour 0, noon stays 12.
        {"12:00:00 AM", Ok, 0, 0, -1},
        {"12:00:00 PM", Ok, 12, 0, -1},
        {"1:15:00 PM", Ok, 13, 0, -1},
        {"13:00:00 PM", HourOf12, -1, 0, 2},
        {"10:60:00 AM", MinuteOrSecond, 10, 3, 2},
        {"10:00:5x AM", Ok, 10, 0, -1},
        {"10:00:x5 AM", Format, 10, 6, 5},
        {"10:00:00", Format, -1, 0, -1},
        {"10:0000 AM", Format, -1, 0, -1},
    };
    for (const CCase& c : cases)
    {
        SCOPED_TRACE(c.m_pszText);
        CClockFields fields{};
        // Set to -1 because 0 is a real hour, midnight; an hour still at -1 was not written by the
        // parse.
        fields.m_nHour = -1;
        const CClockTextParser::CResult result = parser.ParseTime(c.m_pszText, fields);
        EXPECT_EQ(result.m_eResult, c.m_eResult);
        EXPECT_EQ(fields.m_nHour, c.m_nHour);
        EXPECT_EQ(result.m_nSelStart, c.m_nSelStart);
        EXPECT_EQ(result.m_nSelLength, c.m_nSelLength);
    }

    // A 24-hour picture refuses a text with A or P.
    const CClockTextParser hours24(Pictures("dd/MM/yy", "HH:mm:ss"));
    CClockFields fields{};
    EXPECT_EQ(hours24.ParseTime("10:00:00 PM", fields).m_eResult, Format);
}

TEST(ClockTextParser, ADayThatDoesNotFitTheMonthSelectsTheDayWhereverThePictureHasIt)
{
    const CClockTextParser parser(Pictures("yyyy-MM-dd", "HH:mm:ss"));
    CClockFields fields{};
    const CClockTextParser::CResult result = parser.ParseDate("2003-06-31", fields);
    EXPECT_EQ(result.m_eResult, ThirtyDayMonth);
    // In "2003-06-31" the day takes the two characters from index 8, although other pictures have
    // it first. June has 30 days, so the day is what gets selected.
    EXPECT_EQ(result.m_nSelStart, 8);
    EXPECT_EQ(result.m_nSelLength, 2);
    EXPECT_EQ(fields.m_nYear, 3) << "fields found before the error are kept";
}

TEST(ClockEntryRules, AFamilysMessagesFollowTheEntryCodesAndOnlyTheErrorsHaveOne)
{
    // Consecutive, distinct numbers make a lookup that is off by one slot show up as a wrong
    // message.
    static constexpr unsigned kClockRulesMessages[CClockEntryRules::kEntryCodes] = {11, 12, 13, 14, 15, 16,
                                                                                    17, 18, 19, 20, 21};
    EXPECT_EQ(CClockEntryRules::MessageOf(CClockEntryRules::kEntryFormat, kClockRulesMessages), 11u);
    EXPECT_EQ(CClockEntryRules::MessageOf(CClockEntryRules::kEntryDayRange, kClockRulesMessages), 15u);
    EXPECT_EQ(CClockEntryRules::MessageOf(CClockEntryRules::kEntryHourOf12, kClockRulesMessages), 21u);
    // The result 0 means no message. It is expected for the Ok code and for two values that belong
    // to no error, 1 and the one just below kEntryHourOf12.
    for (int nCode : {int(CClockEntryRules::kEntryOk), 1, CClockEntryRules::kEntryHourOf12 - 1})
        EXPECT_EQ(CClockEntryRules::MessageOf(nCode, kClockRulesMessages), 0u) << nCode;
}
} // namespace
