#include "VyrClockEntry.h"

#include "resources/vyrpad/Resource.h"

#include "quorel/common/ClockRecordFields.h"

namespace vyr
{
namespace
{
CVyrClockEntry::CEntryResult EntryResult(const CClockTextParser::CResult& result)
{
    return {CVyrClockEntry::EntryCode(result.m_eResult), result.m_nSelStart, result.m_nSelLength};
}

CVyrClockEntry::CEntryResult TooLong()
{
    return {CVyrClockEntry::kEntryFormat, 0, -1};
}
} // namespace

int CVyrClockEntry::EntryCode(EClockTextResult eResult)
{
    return ClockEntryCode(eResult);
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
    default:
        return 0;
    }
}

CVyrClockEntry::CEntryResult CVyrClockEntry::CheckDate(const std::string& text, CDateTime& record) const
{
    // The edit admits 30 characters, more than any date picture gives: a longer text is a wrong format.
    if (text.size() > kLongestEntry)
        return TooLong();
    CClockFields fields = ClockFieldsOf(record);
    const CClockTextParser::CResult result = m_parser.ParseDate(text, fields);
    StoreClockFields(fields, record);
    return EntryResult(result);
}

CVyrClockEntry::CEntryResult CVyrClockEntry::CheckTime(const std::string& text, CDateTime& record) const
{
    if (text.size() > kLongestEntry)
        return TooLong();
    CClockFields fields = ClockFieldsOf(record);
    const CClockTextParser::CResult result = m_parser.ParseTime(text, fields);
    StoreClockFields(fields, record);
    return EntryResult(result);
}

std::string CVyrClockEntry::RelayDateText(const CDateTime& record) const
{
    return m_parser.FormatDate(ClockFieldsOf(record));
}

std::string CVyrClockEntry::RelayTimeText(const CDateTime& record) const
{
    return m_parser.FormatTime(ClockFieldsOf(record));
}

std::string CVyrClockEntry::ComputerDateText(const std::tm& local) const
{
    return m_parser.FormatDate(ClockFieldsOf(local));
}

std::string CVyrClockEntry::ComputerTimeText(const std::tm& local) const
{
    return m_parser.FormatTime(ClockFieldsOf(local));
}

void CVyrClockEntry::TakeComputerTime(const std::tm& local, CDateTime& record)
{
    ::TakeComputerTime(local, record);
}

void CVyrClockEntry::TakeComputerDate(const std::tm& local, CDateTime& record)
{
    ::TakeComputerDate(local, record);
}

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
    if (m_bSetByProgram[eField])
        m_bSetByProgram[eField] = 0;
    else
        m_bFromEdit[eField] = 1;
}
} // namespace vyr
