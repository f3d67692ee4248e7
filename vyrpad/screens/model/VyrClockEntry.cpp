/*
 * Turns the text of a clock dialog's date and time entries into fields of a CDateTime record, and
 * formats the record or a std::tm back into text. Both directions go through CClockFields, which
 * m_parser reads and fills; its verdict becomes an entry code that MessageId maps to a string
 * resource. Separately, two flags per field track whether its value comes from the edit or follows
 * the computer. Those flags depend on call order: ProgramWrites has to precede the change
 * notification it is meant to cover.
 */
#include "VyrClockEntry.h"

#include "resources/vyrpad/Resource.h"

#include "quorel/records/DateTime.h"

namespace vyr
{
namespace
{
// The braces fill CClockFields by position, so this order must match its declaration; the record's
// own layout is free, since it is indexed by constants.
CClockFields FieldsOf(const CDateTime& record)
{
    const int32_t* v = record.m_alDateTime;
    return CClockFields{v[CDateTime::kHour], v[CDateTime::kMinute], v[CDateTime::kSecond],
                        v[CDateTime::kDay],  v[CDateTime::kMonth],  v[CDateTime::kYear]};
}

void Store(const CClockFields& fields, CDateTime& record)
{
    int32_t* v = record.m_alDateTime;
    v[CDateTime::kHour] = fields.m_nHour;
    v[CDateTime::kMinute] = fields.m_nMinute;
    v[CDateTime::kSecond] = fields.m_nSecond;
    v[CDateTime::kDay] = fields.m_nDay;
    v[CDateTime::kMonth] = fields.m_nMonth;
    v[CDateTime::kYear] = fields.m_nYear;
}

// std::tm counts months from 0 and years from 1900, so tm_mon 0 and tm_year 124 become month 1 and
// year 2024.
CClockFields FieldsOf(const std::tm& local)
{
    return CClockFields{local.tm_hour, local.tm_min,     local.tm_sec,
                        local.tm_mday, local.tm_mon + 1, local.tm_year + 1900};
}

CVyrClockEntry::CEntryResult EntryResult(const CClockTextParser::CResult& result)
{
    return {CVyrClockEntry::EntryCode(result.m_eResult), result.m_nSelStart, result.m_nSelLength};
}

// Built without the parser, so the selection is fixed here instead of pointing at an offending
// part.
CVyrClockEntry::CEntryResult TooLong()
{
    return {CVyrClockEntry::kEntryFormat, 0, -1};
}
} // namespace

int CVyrClockEntry::EntryCode(EClockTextResult eResult)
{
    switch (eResult)
    {
    case EClockTextResult::Ok:
        return kEntryOk;
    case EClockTextResult::Format:
        return kEntryFormat;
    case EClockTextResult::MonthName:
        return kEntryMonthName;
    case EClockTextResult::MonthRange:
        return kEntryMonthRange;
    case EClockTextResult::YearRange:
        return kEntryYearRange;
    case EClockTextResult::DayRange:
        return kEntryDayRange;
    case EClockTextResult::MinuteOrSecond:
        return kEntryMinuteOrSecond;
    case EClockTextResult::HourOf24:
        return kEntryHourOf24;
    case EClockTextResult::HourOf12:
        return kEntryHourOf12;
    case EClockTextResult::FebruaryDay:
        return kEntryFebruaryDay;
    case EClockTextResult::NotLeapYear:
        return kEntryNotLeapYear;
    case EClockTextResult::ThirtyDayMonth:
        return kEntryThirtyDayMonth;
    }
    // Reached only by a value outside the listed results, which then counts as a wrong format.
    return kEntryFormat;
}

unsigned CVyrClockEntry::MessageId(int nEntryCode)
{
    switch (nEntryCode)
    {
    case kEntryFormat:
        return IDS_CLOCK_ENTRY_FORMAT;
    case kEntryMonthName:
        return IDS_CLOCK_ENTRY_MONTH_NAME;
    case kEntryMonthRange:
        return IDS_CLOCK_ENTRY_MONTH_RANGE;
    case kEntryYearRange:
        return IDS_CLOCK_ENTRY_YEAR_RANGE;
    case kEntryDayRange:
        return IDS_CLOCK_ENTRY_DAY_RANGE;
    case kEntryMinuteOrSecond:
        return IDS_CLOCK_ENTRY_MINUTE_SECOND;
    case kEntryFebruaryDay:
        return IDS_CLOCK_ENTRY_FEBRUARY_DAY;
    case kEntryNotLeapYear:
        return IDS_CLOCK_ENTRY_NOT_LEAP_YEAR;
    case kEntryHourOf24:
        return IDS_CLOCK_ENTRY_HOUR_24;
    case kEntryThirtyDayMonth:
        return IDS_CLOCK_ENTRY_THIRTY_DAYS;
    case kEntryHourOf12:
        return IDS_CLOCK_ENTRY_HOUR_12;
    // kEntryOk lands here too, so 0 means there is no message to load.
    default:
        return 0;
    }
}

CVyrClockEntry::CEntryResult CVyrClockEntry::CheckDate(const std::string& text, CDateTime& record) const
{
    // The edit admits 30 characters, more than any date picture gives: a longer text is a wrong format.
    if (text.size() > kLongestEntry)
        return TooLong();
    // Starting from the record's values gives the parser all six fields, including the time that a
    // date entry does not name.
    CClockFields fields = FieldsOf(record);
    const CClockTextParser::CResult result = m_parser.ParseDate(text, fields);
    // Runs whatever the verdict, so the record takes the fields as the parser left them even when
    // the entry is refused.
    Store(fields, record);
    return EntryResult(result);
}

CVyrClockEntry::CEntryResult CVyrClockEntry::CheckTime(const std::string& text, CDateTime& record) const
{
    // Returns before the record is touched; a text of exactly kLongestEntry is still parsed.
    if (text.size() > kLongestEntry)
        return TooLong();
    CClockFields fields = FieldsOf(record);
    const CClockTextParser::CResult result = m_parser.ParseTime(text, fields);
    Store(fields, record);
    return EntryResult(result);
}

std::string CVyrClockEntry::RelayDateText(const CDateTime& record) const
{
    return m_parser.FormatDate(FieldsOf(record));
}

std::string CVyrClockEntry::RelayTimeText(const CDateTime& record) const
{
    return m_parser.FormatTime(FieldsOf(record));
}

// Passes the parser a four-digit year, unlike TakeComputerDate, which stores two digits.
std::string CVyrClockEntry::ComputerDateText(const std::tm& local) const
{
    return m_parser.FormatDate(FieldsOf(local));
}

std::string CVyrClockEntry::ComputerTimeText(const std::tm& local) const
{
    return m_parser.FormatTime(FieldsOf(local));
}

void CVyrClockEntry::TakeComputerTime(const std::tm& local, CDateTime& record)
{
    record.m_alDateTime[CDateTime::kHour] = local.tm_hour;
    record.m_alDateTime[CDateTime::kMinute] = local.tm_min;
    record.m_alDateTime[CDateTime::kSecond] = local.tm_sec;
}

void CVyrClockEntry::TakeComputerDate(const std::tm& local, CDateTime& record)
{
    record.m_alDateTime[CDateTime::kDay] = local.tm_mday;
    record.m_alDateTime[CDateTime::kMonth] = local.tm_mon + 1;
    // Keeps only the year within its century: tm_year 124 gives 2024, stored as 24.
    record.m_alDateTime[CDateTime::kYear] = (local.tm_year + 1900) % 100;
}

// Both fields count as edited until FollowComputer releases them one by one.
void CVyrClockEntry::Opened()
{
    m_bFromEdit[kDateField] = 1;
    m_bFromEdit[kTimeField] = 1;
}

void CVyrClockEntry::FollowComputer(EField eField)
{
    m_bFromEdit[eField] = 0;
}

void CVyrClockEntry::ProgramWrites(EField eField)
{
    m_bSetByProgram[eField] = 1;
}

void CVyrClockEntry::Changed(EField eField)
{
    // A mark covers a single notification: the first Changed after ProgramWrites clears it and
    // leaves m_bFromEdit alone, and the next one counts as the user's edit.
    if (m_bSetByProgram[eField])
        m_bSetByProgram[eField] = 0;
    else
        m_bFromEdit[eField] = 1;
}
} // namespace vyr
