#include "ClockEntry.h"

#include "quorel/common/ClockRecordFields.h"
#include "resources/quorel/Resource.h"

namespace
{
CClockEntry::CEntryResult EntryResult(const CClockTextParser::CResult& result)
{
    return {CClockEntry::EntryError(result.m_eResult), result.m_nSelStart, result.m_nSelLength};
}
} // namespace

int CClockEntry::EntryError(EClockTextResult eResult)
{
    return ClockEntryCode(eResult);
}

int CClockEntry::MessageId(int nEntryError)
{
    switch (nEntryError)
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

CClockEntry::CEntryResult CClockEntry::ParseDate(const std::string& text, CDateTime& record) const
{
    CClockFields fields = ClockFieldsOf(record);
    const CClockTextParser::CResult result = m_parser.ParseDate(text, fields);
    StoreClockFields(fields, record);
    return EntryResult(result);
}

CClockEntry::CEntryResult CClockEntry::ParseTime(const std::string& text, CDateTime& record) const
{
    CClockFields fields = ClockFieldsOf(record);
    const CClockTextParser::CResult result = m_parser.ParseTime(text, fields);
    StoreClockFields(fields, record);
    return EntryResult(result);
}

std::string CClockEntry::RelayDateText(const CDateTime& record) const
{
    return m_parser.FormatDate(ClockFieldsOf(record));
}

std::string CClockEntry::RelayTimeText(const CDateTime& record) const
{
    return m_parser.FormatTime(ClockFieldsOf(record));
}

std::string CClockEntry::ComputerDateText(const std::tm& local) const
{
    return m_parser.FormatDate(ClockFieldsOf(local));
}

std::string CClockEntry::ComputerTimeText(const std::tm& local) const
{
    return m_parser.FormatTime(ClockFieldsOf(local));
}

void CClockEntry::TakeComputerTime(const std::tm& local, CDateTime& record)
{
    ::TakeComputerTime(local, record);
}

void CClockEntry::TakeComputerDate(const std::tm& local, CDateTime& record)
{
    ::TakeComputerDate(local, record);
}

void CClockEntry::RelayRead()
{
    m_bEdited[kDateField] = 1;
    m_bEdited[kTimeField] = 1;
}

void CClockEntry::FollowComputer(EField eField)
{
    m_bEdited[eField] = 0;
}

void CClockEntry::ProgramWrites(EField eField)
{
    m_bSetByProgram[eField] = 1;
}

void CClockEntry::Changed(EField eField)
{
    if (m_bSetByProgram[eField])
        m_bSetByProgram[eField] = 0;
    else
        m_bEdited[eField] = 1;
}
