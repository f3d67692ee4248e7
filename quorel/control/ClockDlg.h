#pragma once

#include "quorel/control/model/ClockEntry.h"

#include "platform/ui/Dialog.h"

#include <ctime>
#include <string>

class CQuorelDoc;
class QTimer;

// The "Clock" dialog (template 171): the computer's date and time, refreshed every second, beside the relay's
// clock read when the dialog opens. The user sets the relay fields by typing or from the computer ("Date",
// "Time"), sends them ("Download To Relay", after the relay password) or reads the relay clock again ("Upload
// From Relay"). The texts follow the locale's pictures, which the caller may give (tests do); the time comes
// from the platform's time service. Off line the relay is not read and both relay buttons are disabled.
class CClockDlg : public CDialog
{
public:
    static constexpr int kTimerMs = 1000;
    static constexpr int kDateChars = 30;
    static constexpr int kTimeChars = 15;

    explicit CClockDlg(CQuorelDoc& doc, QWidget* pParentWnd = nullptr);
    CClockDlg(CQuorelDoc& doc, CClockPictures pictures, QWidget* pParentWnd = nullptr);

    std::string m_strDate; // edit 1462
    std::string m_strTime; // edit 1463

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
    // The relay clock of the document's record into the relay fields.
    void ShowRelayClock();
    // A program write of a relay field, which does not count as the user's change.
    void WriteField(CClockEntry::EField eField, const std::string& text);
    // Reads the relay field into the record; false after telling the user what is wrong.
    bool ParseField(CClockEntry::EField eField);
    void ShowEntryError(CClockEntry::EField eField, const CClockEntry::CEntryResult& result);

    CQuorelDoc& m_doc;
    CClockEntry m_entry;
    QTimer* m_pTimer = nullptr;
};
