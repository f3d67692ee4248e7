#pragma once

#include "quorel/common/ClockEntryRules.h"

#include <string>

class CDateTime;

namespace vyr
{
// The rules of the VYR "Clock" dialog (CVyrClockDlg) on the clock entry rules both families share: the texts
// follow the computer's pictures, the checks give the plug-in's own entry codes and messages and refuse a text
// longer than any picture, and a field the user typed in (or that shows the relay's clock) is sent as it reads.
class CVyrClockEntry : public CClockEntryRules
{
public:
    // The entry codes of the plug-in's clock checks (0: accepted).
    using EEntryCode = EClockEntryCode;
    // An entry code and the part of the edit's text to select (the whole text when nSelLength is -1).
    struct CEntryResult
    {
        int m_nCode = kEntryOk;
        int m_nSelStart = 0;
        int m_nSelLength = -1;
    };
    // The longest text a check reads; a longer one does not match any picture.
    static constexpr size_t kLongestEntry = 19;

    using CClockEntryRules::CClockEntryRules;

    static int EntryCode(EClockTextResult eResult) { return EntryCodeOf(eResult); }
    // The plug-in's string of an entry code's message; 0 for kEntryOk or a code the checks do not give.
    static unsigned MessageId(int nEntryCode);

    // Reads the relay date (day, month, two-digit year) or time (hour, minute, second) into record; each value
    // found is stored at once, so the record keeps what was read before an error.
    CEntryResult CheckDate(const std::string& text, CDateTime& record) const;
    CEntryResult CheckTime(const std::string& text, CDateTime& record) const;

    void Opened() { BothFromEdit(); } // the dialog is up: both fields are sent as they read
    bool FromEdit(EField eField) const { return IsFromEdit(eField); }
};
} // namespace vyr
