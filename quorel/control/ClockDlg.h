#pragma once

#include "quorel/control/model/ClockEntry.h"

#include "platform/ui/ClockDlgBase.h"

class CQuorelDoc;

// The "Clock" dialog (template 171): the computer's date and time, refreshed every second, beside the relay's
// clock read when the dialog opens. The user sets the relay fields by typing or from the computer ("Date",
// "Time"), sends them ("Download To Relay", after the relay password) or reads the relay clock again ("Upload
// From Relay"). The texts follow the locale's pictures, which the caller may give (tests do); the time comes
// from the platform's time service. Off line the relay is not read and both relay buttons are disabled.
class CClockDlg : public TClockDlg<CClockEntry>
{
public:
    explicit CClockDlg(CQuorelDoc& doc, QWidget* pParentWnd = nullptr);
    CClockDlg(CQuorelDoc& doc, CClockPictures pictures, QWidget* pParentWnd = nullptr);

protected:
    void BuildTemplate(CDialogTemplate& t) override;
    bool OnInitDialog() override;
    void OnDownload() override;
    void OnUpload() override;

private:
    // The relay clock of the document's record into the relay fields.
    void ShowRelayClock();
    // Reads the relay field into the record; false after telling the user what is wrong.
    bool ParseField(EClockField eField);
    void ShowEntryError(EClockField eField, const CClockEntry::CEntryResult& result);

    CQuorelDoc& m_doc;
};
