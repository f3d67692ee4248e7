#pragma once

#include "quorel/common/ClockTextParser.h"

#include <ctime>
#include <string>

class CDateTime;

// The rules of the "Clock" dialog (CClockDlg): the relay's date and time as texts of the locale's pictures and
// back into the clock record, the dialog's entry errors with their messages, and which relay field follows the
// computer clock. A field the user typed in is sent as typed; a field set from the computer with "Date" or
// "Time" sends the computer's value at the moment of the download; the program's own writes to the edits change
// neither.
class CClockEntry
{
public:
    // The entry errors as the dialog numbers them (0: accepted).
    enum EEntryError : int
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
    // An entry error and the part of the edit's text to select (the whole text when nSelLength is -1).
    struct CEntryResult
    {
        int m_nError = kEntryOk;
        int m_nSelStart = 0;
        int m_nSelLength = -1;
    };
    enum EField
    {
        kDateField,
        kTimeField,
    };

    explicit CClockEntry(CClockPictures pictures = {}) : m_parser(std::move(pictures)) {}

    static int EntryError(EClockTextResult eResult);
    // The string of an entry error's message; 0 for kEntryOk or a code the dialog does not have.
    static int MessageId(int nEntryError);

    // Reads the relay date (day, month, two-digit year) or time into record; each value found is stored at
    // once, so the record keeps what was read before an error.
    CEntryResult ParseDate(const std::string& text, CDateTime& record) const;
    CEntryResult ParseTime(const std::string& text, CDateTime& record) const;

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
    void RelayRead(); // the relay was reached on opening: both fields are sent as shown
    void FollowComputer(EField eField);
    void ProgramWrites(EField eField); // the program is about to write the field's edit
    // The program's write is over. An edit given the text it already had reports no change, so the mark the
    // write raised is lowered here and cannot swallow the user's next change.
    void ProgramWriteDone(EField eField) { m_bSetByProgram[eField] = 0; }
    void Changed(EField eField); // the field's edit reported a change
    bool IsEdited(EField eField) const { return m_bEdited[eField] != 0; }

    const CClockTextParser& Parser() const { return m_parser; }

private:
    CClockTextParser m_parser;
    int m_bEdited[2] = {};
    int m_bSetByProgram[2] = {};
};
