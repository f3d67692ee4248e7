/*
 * Adapts the shared clock entry rules to the dialog. ReadDate and ReadTime do the parsing and fill
 * the record, and the parser's result is then renumbered as an entry error with the range of text
 * to select. MessageId turns that error into a string id.
 */
#include "ClockEntry.h"

#include "resources/quorel/Resource.h"

namespace
{
CClockEntry::CEntryResult ClockEntryResult(const CClockTextParser::CResult& result)
{
    return {CClockEntry::EntryError(result.m_eResult), result.m_nSelStart, result.m_nSelLength};
}
} // namespace

// The table has exactly kEntryCodes places, and an entry code added without its string would leave
// a zero id in the last one.
int CClockEntry::MessageId(int nEntryError)
{
    // In the order of the entry codes, from kEntryFormat down.
    static constexpr unsigned kClockEntryMessages[kEntryCodes] = {
        IDS_CLOCK_ENTRY_FORMAT,       IDS_CLOCK_ENTRY_MONTH_NAME,    IDS_CLOCK_ENTRY_MONTH_RANGE,
        IDS_CLOCK_ENTRY_YEAR_RANGE,   IDS_CLOCK_ENTRY_DAY_RANGE,     IDS_CLOCK_ENTRY_MINUTE_SECOND,
        IDS_CLOCK_ENTRY_FEBRUARY_DAY, IDS_CLOCK_ENTRY_NOT_LEAP_YEAR, IDS_CLOCK_ENTRY_HOUR_24,
        IDS_CLOCK_ENTRY_THIRTY_DAYS,  IDS_CLOCK_ENTRY_HOUR_12};
    return int(MessageOf(nEntryError, kClockEntryMessages));
}

CClockEntry::CEntryResult CClockEntry::ParseDate(const std::string& text, CDateTime& record) const
{
    return ClockEntryResult(ReadDate(text, record));
}

CClockEntry::CEntryResult CClockEntry::ParseTime(const std::string& text, CDateTime& record) const
{
    return ClockEntryResult(ReadTime(text, record));
}
