#pragma once

#include "vyrpad/control/model/VyrClockEntry.h"

#include "quorel/records/DateTime.h"

#include "platform/ui/Dialog.h"

#include <ctime>
#include <string>

class QTimer;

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
class CVyrClockDlg : public CDialog
{
public:
    static constexpr int kTimerMs = 1000;
    static constexpr int kDateChars = 30;
    static constexpr int kTimeChars = 15;

    CVyrClockDlg(CVyrPasswordMemory& memory, IVyrClockRelay& relay, QWidget* pParentWnd = nullptr);
    CVyrClockDlg(CVyrPasswordMemory& memory, IVyrClockRelay& relay, CClockPictures pictures,
                 QWidget* pParentWnd = nullptr);

    std::string m_strDate; // edit 1462
    std::string m_strTime; // edit 1463
    CDateTime m_dateTime;  // the clock exchanged with the relay

protected:
    void BuildTemplate(CDialogTemplate& t) override;
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    const CCommandMapBase* GetCommandMap() const override;

    void OnTimer();
    void OnDate();
    void OnTime();
    void OnChangeDate();
    void OnChangeTime();
    void OnDownload();
    void OnUpload();

private:
    static std::tm LocalNow();
    void ShowComputerClock(const std::tm& local);
    // Reads the relay clock; on success the relay fields show it. Whether it was read (a failure is told).
    bool ReadRelayClock();
    // A write of a relay field by the dialog, which does not count as the user's change.
    void WriteField(CVyrClockEntry::EField eField, const std::string& text);
    // Checks the relay field into the record; false after telling the user what is wrong.
    bool CheckField(CVyrClockEntry::EField eField);

    CVyrPasswordMemory& m_memory;
    IVyrClockRelay& m_relay;
    CVyrClockEntry m_entry;
    QTimer* m_pTimer = nullptr;
};
} // namespace vyr
