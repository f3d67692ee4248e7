#include "VyrClockEntry.h"

#include "resources/vyrpad/Resource.h"

namespace vyr
{
namespace
{
CVyrClockEntry::CEntryResult VyrClockEntryResult(const CClockTextParser::CResult& result)
{
    return {CVyrClockEntry::EntryCode(result.m_eResult), result.m_nSelStart, result.m_nSelLength};
}

CVyrClockEntry::CEntryResult VyrClockEntryTooLong()
{
    return {CVyrClockEntry::kEntryFormat, 0, -1};
}
} // namespace

unsigned CVyrClockEntry::MessageId(int nEntryCode)
{
    // In the order of the entry codes, from kEntryFormat down.
    static constexpr unsigned kVyrClockEntryMessages[kEntryCodes] = {
        IDS_CLOCK_ENTRY_FORMAT,       IDS_CLOCK_ENTRY_MONTH_NAME,    IDS_CLOCK_ENTRY_MONTH_RANGE,
        IDS_CLOCK_ENTRY_YEAR_RANGE,   IDS_CLOCK_ENTRY_DAY_RANGE,     IDS_CLOCK_ENTRY_MINUTE_SECOND,
        IDS_CLOCK_ENTRY_FEBRUARY_DAY, IDS_CLOCK_ENTRY_NOT_LEAP_YEAR, IDS_CLOCK_ENTRY_HOUR_24,
        IDS_CLOCK_ENTRY_THIRTY_DAYS,  IDS_CLOCK_ENTRY_HOUR_12};
    return MessageOf(nEntryCode, kVyrClockEntryMessages);
}

CVyrClockEntry::CEntryResult CVyrClockEntry::CheckDate(const std::string& text, CDateTime& record) const
{
    // The edit admits 30 characters, more than any date picture gives: a longer text is a wrong format.
    if (text.size() > kLongestEntry)
        return VyrClockEntryTooLong();
    return VyrClockEntryResult(ReadDate(text, record));
}

CVyrClockEntry::CEntryResult CVyrClockEntry::CheckTime(const std::string& text, CDateTime& record) const
{
    if (text.size() > kLongestEntry)
        return VyrClockEntryTooLong();
    return VyrClockEntryResult(ReadTime(text, record));
}
} // namespace vyr
