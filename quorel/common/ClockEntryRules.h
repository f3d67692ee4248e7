#pragma once

#include "quorel/common/ClockTextParser.h"

#include <ctime>
#include <string>

class CDateTime;

// The rules both families' "Clock" dialogs share: the relay's date and time as texts of the clock pictures and
// back into the clock record, the entry codes of the checks, and which relay field follows the computer clock.
// A field marked as taken from its edit is sent as it reads; a field set from the computer with "Date" or "Time"
// sends the computer's value at the moment of the download; the dialog's own writes to the edits change neither.
// Each family keeps its own class on top, with its own message strings and its own words for the marks.
class CClockEntryRules
{
public:
    // The entry codes of the clock checks (0: accepted).
    enum EClockEntryCode : int
    {
        kEntryOk = 0,
        kEntryFormat = -1,
        kEntryMonthName = -2,
        kEntryMonthRange = -3,
        kEntryYearRange = -4,
        kEntryDayRange = -5,
        kEntryMinuteOrSecond = -6,
        kEntryFebruaryDay = -7,
        kEntryNotLeapYear = -8,
        kEntryHourOf24 = -9,
        kEntryThirtyDayMonth = -10,
        kEntryHourOf12 = -11,
    };
    static constexpr int kEntryCodes = 11;
    enum EField
    {
        kDateField,
        kTimeField,
    };

    explicit CClockEntryRules(CClockPictures pictures = {}) : m_parser(std::move(pictures)) {}

    static int EntryCodeOf(EClockTextResult eResult);
    // The message of an entry code from a family's strings, listed from kEntryFormat down to kEntryHourOf12;
    // 0 for kEntryOk or a code the checks do not give.
    static unsigned MessageOf(int nEntryCode, const unsigned (&anMessages)[kEntryCodes]);

    // The record's date and time as the relay fields show them.
    std::string RelayDateText(const CDateTime& record) const;
    std::string RelayTimeText(const CDateTime& record) const;
    // The computer's local date and time as the computer fields show them.
    std::string ComputerDateText(const std::tm& local) const;
    std::string ComputerTimeText(const std::tm& local) const;
    // The computer's time, or its date with the year's last two digits, into record.
    static void TakeComputerTime(const std::tm& local, CDateTime& record);
    static void TakeComputerDate(const std::tm& local, CDateTime& record);

    // The marks of the relay fields.
    void FollowComputer(EField eField) { m_bFromEdit[eField] = 0; }
    void ProgramWrites(EField eField) { m_bSetByProgram[eField] = 1; } // the dialog is about to write the edit
    // The dialog's write is over. An edit given the text it already had reports no change, so the mark the write
    // raised is lowered here and cannot swallow the user's next change.
    void ProgramWriteDone(EField eField) { m_bSetByProgram[eField] = 0; }
    void Changed(EField eField); // the field's edit reported a change
    // Whether the field is sent as its edit reads (else it follows the computer clock).
    bool IsFromEdit(EField eField) const { return m_bFromEdit[eField] != 0; }

    const CClockTextParser& Parser() const { return m_parser; }

protected:
    // Reads the relay date (day, month, two-digit year) or time (hour, minute, second) into record; each value
    // found is stored at once, so the record keeps what was read before an error.
    CClockTextParser::CResult ReadDate(const std::string& text, CDateTime& record) const;
    CClockTextParser::CResult ReadTime(const std::string& text, CDateTime& record) const;
    void BothFromEdit() { m_bFromEdit[kDateField] = m_bFromEdit[kTimeField] = 1; }

private:
    CClockTextParser m_parser;
    int m_bFromEdit[2] = {};
    int m_bSetByProgram[2] = {};
};
