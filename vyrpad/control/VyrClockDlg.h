#pragma once

#include "vyrpad/control/model/VyrClockEntry.h"

#include "quorel/records/DateTime.h"

#include "platform/ui/ClockDlgBase.h"

namespace vyr
{
class CVyrPasswordMemory;
class IVyrClockRelay;

// The VYR "Clock" dialog (template 171): the computer's date and time, refreshed every second, beside the relay's
// clock read when the dialog opens. The user sets the relay fields by typing or from the computer ("Date",
// "Time"), sends them ("Download To Relay", after the relay password unless one is remembered) or reads the relay
// clock again ("Upload From Relay"). Nothing is sent unless both fields pass their checks. The texts follow the
// computer's pictures, which the caller may give (tests do); the time comes from the platform's time service.
// Every relay command holds the link from its first question to its last message.
class CVyrClockDlg : public TClockDlg<CVyrClockEntry>
{
public:
    CVyrClockDlg(CVyrPasswordMemory& memory, IVyrClockRelay& relay, QWidget* pParentWnd = nullptr);
    CVyrClockDlg(CVyrPasswordMemory& memory, IVyrClockRelay& relay, CClockPictures pictures,
                 QWidget* pParentWnd = nullptr);

    CDateTime m_dateTime; // the clock exchanged with the relay

protected:
    void BuildTemplate(CDialogTemplate& t) override;
    bool OnInitDialog() override;
    void OnDownload() override;
    void OnUpload() override;

private:
    // Reads the relay clock; on success the relay fields show it. Whether it was read (a failure is told).
    bool ReadRelayClock();
    // Checks the relay field into the record; false after telling the user what is wrong.
    bool CheckField(EClockField eField);

    CVyrPasswordMemory& m_memory;
    IVyrClockRelay& m_relay;
};
} // namespace vyr
