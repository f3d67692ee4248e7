#pragma once

#include "quorel/common/ClockEntryRules.h"

#include <string>

class CDateTime;

// The rules of the "Clock" dialog (CClockDlg) on the clock entry rules both families share: the dialog's entry
// errors with the program's messages, and which relay field follows the computer clock. A field the user typed in
// is sent as typed; a field set from the computer with "Date" or "Time" sends the computer's value at the moment
// of the download; the program's own writes to the edits change neither.
class CClockEntry : public CClockEntryRules
{
public:
    // The entry errors as the dialog numbers them (0: accepted).
    using EEntryError = EClockEntryCode;
    // An entry error and the part of the edit's text to select (the whole text when nSelLength is -1).
    struct CEntryResult
    {
        int m_nError = kEntryOk;
        int m_nSelStart = 0;
        int m_nSelLength = -1;
    };

    using CClockEntryRules::CClockEntryRules;

    static int EntryError(EClockTextResult eResult) { return EntryCodeOf(eResult); }
    // The string of an entry error's message; 0 for kEntryOk or a code the dialog does not have.
    static int MessageId(int nEntryError);

    // Reads the relay date (day, month, two-digit year) or time into record; each value found is stored at
    // once, so the record keeps what was read before an error.
    CEntryResult ParseDate(const std::string& text, CDateTime& record) const;
    CEntryResult ParseTime(const std::string& text, CDateTime& record) const;

    void RelayRead() { BothFromEdit(); } // the relay was reached on opening: both fields are sent as shown
    bool IsEdited(EField eField) const { return IsFromEdit(eField); }
};
