#pragma once

#include "quorel/common/ClockTextParser.h"

#include <ctime>
#include <string>

class CDateTime;

namespace vyr
{
// The rules of the VYR "Clock" dialog (CVyrClockDlg): the relay's date and time as texts of the computer's
// pictures and back into the clock record, the plug-in's own entry codes with their messages, and which relay
// field follows the computer clock. A field the user typed in (or that shows the relay's clock) is sent as it
// reads; a field set from the computer with "Date" or "Time" sends the computer's value at the moment of the
// download; the dialog's own writes to the edits change neither.
class CVyrClockEntry
{
public:
    // The entry codes of the plug-in's clock checks (0: accepted).
    enum EEntryCode : int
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
    // An entry code and the part of the edit's text to select (the whole text when nSelLength is -1).
    struct CEntryResult
    {
        int m_nCode = kEntryOk;
        int m_nSelStart = 0;
        int m_nSelLength = -1;
    };
    enum EField
    {
        kDateField,
        kTimeField,
    };
    // The longest text a check reads; a longer one does not match any picture.
    static constexpr size_t kLongestEntry = 19;

    explicit CVyrClockEntry(CClockPictures pictures = {}) : m_parser(std::move(pictures)) {}

    static int EntryCode(EClockTextResult eResult);
    // The plug-in's string of an entry code's message; 0 for kEntryOk or a code the checks do not give.
    static unsigned MessageId(int nEntryCode);

    // Reads the relay date (day, month, two-digit year) or time (hour, minute, second) into record; each value
    // found is stored at once, so the record keeps what was read before an error.
    CEntryResult CheckDate(const std::string& text, CDateTime& record) const;
    CEntryResult CheckTime(const std::string& text, CDateTime& record) const;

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
    void Opened(); // the dialog is up: both fields are sent as they read
    void FollowComputer(EField eField);
    void ProgramWrites(EField eField); // the dialog is about to write the field's edit
    // The dialog's write is over: an edit given the text it already had reports no change, so the mark is
    // lowered here and cannot swallow the user's next change.
    void ProgramWriteDone(EField eField) { m_bSetByProgram[eField] = 0; }
    void Changed(EField eField); // the field's edit reported a change
    bool FromEdit(EField eField) const { return m_bFromEdit[eField] != 0; }

private:
    CClockTextParser m_parser;
    int m_bFromEdit[2] = {};
    int m_bSetByProgram[2] = {};
};
} // namespace vyr
