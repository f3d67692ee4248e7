/*
 * Carries the clock between a record or the local time and the dialog's texts, with CClockFields
 * in between. Reading starts from the record's own fields and stores them back even after a failed
 * parse, so parts not read keep their old values.
 */
#include "ClockEntryRules.h"

#include "quorel/common/ClockRecordFields.h"

int CClockEntryRules::EntryCodeOf(EClockTextResult eResult)
{
    return ClockEntryCode(eResult);
}

unsigned CClockEntryRules::MessageOf(int nEntryCode, const unsigned (&anMessages)[kEntryCodes])
{
    if (nEntryCode > kEntryFormat || nEntryCode < kEntryHourOf12)
        return 0;
    // The codes run downward, so -1 takes index 0 and -11 takes index 10, the last.
    return anMessages[-nEntryCode - 1];
}

CClockTextParser::CResult CClockEntryRules::ReadDate(const std::string& text, CDateTime& record) const
{
    CClockFields fields = ClockFieldsOf(record);
    const CClockTextParser::CResult result = m_parser.ParseDate(text, fields);
    StoreClockFields(fields, record);
    return result;
}

CClockTextParser::CResult CClockEntryRules::ReadTime(const std::string& text, CDateTime& record) const
{
    CClockFields fields = ClockFieldsOf(record);
    const CClockTextParser::CResult result = m_parser.ParseTime(text, fields);
    StoreClockFields(fields, record);
    return result;
}

std::string CClockEntryRules::RelayDateText(const CDateTime& record) const
{
    return m_parser.FormatDate(ClockFieldsOf(record));
}

std::string CClockEntryRules::RelayTimeText(const CDateTime& record) const
{
    return m_parser.FormatTime(ClockFieldsOf(record));
}

std::string CClockEntryRules::ComputerDateText(const std::tm& local) const
{
    return m_parser.FormatDate(ClockFieldsOf(local));
}

std::string CClockEntryRules::ComputerTimeText(const std::tm& local) const
{
    return m_parser.FormatTime(ClockFieldsOf(local));
}

// The :: reaches the free function; a plain call would find this member again and never end.
void CClockEntryRules::TakeComputerTime(const std::tm& local, CDateTime& record)
{
    ::TakeComputerTime(local, record);
}

void CClockEntryRules::TakeComputerDate(const std::tm& local, CDateTime& record)
{
    ::TakeComputerDate(local, record);
}

void CClockEntryRules::Changed(EField eField)
{
    // A raised mark uses up one report as the dialog's own write; the next report then marks the
    // field as edited.
    if (m_bSetByProgram[eField])
        m_bSetByProgram[eField] = 0;
    else
        m_bFromEdit[eField] = 1;
}
