/*
 * Shows the computer's clock beside the relay's and moves the relay's date and time in either
 * direction. ReadRelayClock fills m_dateTime from the relay and writes both edit fields from it.
 * OnDownload goes the other way: it gets the password, lets CheckField take each field into
 * m_dateTime, and then sends that record. Opening the dialog and OnUpload share the same read.
 */
#include "VyrClockDlg.h"

#include "platform/ui/LocalePictures.h"
#include "vyrpad/connect/VyrPasswordDlg.h"
#include "vyrpad/control/model/VyrControlIds.h"

#include "vyrpad/link/VyrClockRelay.h"

#include "resources/vyrpad/Resource.h"
#include "resources/vyrpad/VyrpadResources.h"
#include "vyrpad/records/VyrRecordStrings.h"

#include "platform/ui/ControlStyles.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MessageBoxService.h"
#include "platform/ui/WaitCursor.h"

#include <QLineEdit>

#include <algorithm>

namespace vyr
{
CVyrClockDlg::CVyrClockDlg(CVyrPasswordMemory& memory, IVyrClockRelay& relay, QWidget* pParentWnd)
    : CVyrClockDlg(memory, relay, CClockPictures::Of(LocaleShortDatePicture(), LocaleTimePictureWithSeconds()),
                   pParentWnd)
{
}

CVyrClockDlg::CVyrClockDlg(CVyrPasswordMemory& memory, IVyrClockRelay& relay, CClockPictures pictures,
                           QWidget* pParentWnd)
    : TClockDlg(IDD_VYR_CLOCK,
                {IDC_VYR_CLOCK_COMPUTER_DATE, IDC_VYR_CLOCK_COMPUTER_TIME, IDC_VYR_CLOCK_RELAY_DATE,
                 IDC_VYR_CLOCK_RELAY_TIME, IDC_VYR_CLOCK_TAKE_DATE, IDC_VYR_CLOCK_TAKE_TIME, IDC_VYR_CLOCK_DOWNLOAD,
                 IDC_VYR_CLOCK_UPLOAD},
                CVyrClockEntry(std::move(pictures)), pParentWnd),
      m_memory(memory), m_relay(relay)
{
}

void CVyrClockDlg::BuildTemplate(CDialogTemplate& t)
{
    t.Caption("Clock").DialogSize(239, 110);
    t.BeginGroup(IDC_STATIC, "Computer Date and Time");
    t.BeginGrid();
    t.Row()
        .Space(60)
        .Text(IDC_STATIC, "Date:")
        .Text(IDC_VYR_CLOCK_COMPUTER_DATE, "dd-mmm-yyyy", SS_CENTER)
        .Size(60, 12);
    t.Row().Space(60).Text(IDC_STATIC, "Time:").Text(IDC_VYR_CLOCK_COMPUTER_TIME, "hh:mm:ss", SS_CENTER).Size(60, 12);
    t.EndGrid();
    t.Row().Stretch();
    t.EndGroup();
    t.BeginGroup(IDC_STATIC, "Relay System Date and Time");
    t.BeginGrid();
    t.Row()
        .Text(IDC_STATIC, "Date:")
        .Edit(IDC_VYR_CLOCK_RELAY_DATE, ES_LEFT | ES_AUTOHSCROLL | WS_TABSTOP)
        .Size(60, 12)
        .Button(IDC_VYR_CLOCK_TAKE_DATE, "Date", BS_PUSHBUTTON | WS_TABSTOP)
        .Text(IDC_STATIC, "Change Relay System", SS_CENTER);
    t.Row()
        .Text(IDC_STATIC, "Time:")
        .Edit(IDC_VYR_CLOCK_RELAY_TIME, ES_LEFT | ES_AUTOHSCROLL | WS_TABSTOP)
        .Size(60, 12)
        .Button(IDC_VYR_CLOCK_TAKE_TIME, "Time", BS_PUSHBUTTON | WS_TABSTOP)
        .Text(IDC_STATIC, "Date/Time to Computer Date/Time", SS_CENTER);
    t.EndGrid();
    t.Row()
        .Stretch()
        .Button(IDC_VYR_CLOCK_DOWNLOAD, "Download\nTo Relay", BS_PUSHBUTTON | BS_MULTILINE | WS_TABSTOP)
        .Size(52, 22)
        .Button(IDC_VYR_CLOCK_UPLOAD, "    Upload\nFrom Relay", BS_PUSHBUTTON | BS_MULTILINE | WS_TABSTOP)
        .Size(52, 22)
        .Stretch();
    t.Row().Stretch();
    t.EndGroup();
    t.Row().Stretch().Button(IDOK, "Close", BS_DEFPUSHBUTTON | WS_TABSTOP).Stretch();
}

bool CVyrClockDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // Shown once straight away, so the computer fields are filled while the relay is read and a
    // possible failure message is open; the regular refresh starts only after that.
    ShowComputerClock(LocalNow());
    // The result is not needed here: a failed read has told the user, and the dialog opens all the
    // same.
    ReadRelayClock();
    StartComputerClock();
    // Both fields are sent as they read: the relay's own clock, or what the user types over it.
    m_entry.Opened();
    return true;
}

bool CVyrClockDlg::ReadRelayClock()
{
    // OnUpload already holds the link when it calls this, so HoldLink has to allow a second hold
    // inside the first.
    const IVyrClockRelay::CLinkHold hold = m_relay.HoldLink();
    // Read into a copy: a failed read leaves the fields the checks last took.
    CDateTime read;
    read.m_strPassword = m_dateTime.m_strPassword;
    std::copy(std::begin(m_dateTime.m_alDateTime), std::end(m_dateTime.m_alDateTime), std::begin(read.m_alDateTime));
    bool bRead = false;
    {
        // The block ends the wait cursor before a message box can appear.
        CWaitCursor wait;
        bRead = m_relay.GetDateTime(&read) != 0;
    }
    if (!bRead)
    {
        MessageBox(LoadVyrString(IDS_CLOCK_GET_FAILED), {}, MB_OK, this);
        return false;
    }
    // Only the clock values are taken over; the password in m_dateTime is not touched by a read.
    std::copy(std::begin(read.m_alDateTime), std::end(read.m_alDateTime), std::begin(m_dateTime.m_alDateTime));
    WriteField(kDateClockField, m_entry.RelayDateText(m_dateTime));
    WriteField(kTimeClockField, m_entry.RelayTimeText(m_dateTime));
    return true;
}

bool CVyrClockDlg::CheckField(EClockField eField)
{
    const std::string text = GetDlgItemText(EditOf(eField));
    const CVyrClockEntry::CEntryResult result =
        eField == kDateClockField ? m_entry.CheckDate(text, m_dateTime) : m_entry.CheckTime(text, m_dateTime);
    // An accepted entry is in m_dateTime by now, which is why OnDownload does not read the fields
    // again before sending.
    if (result.m_nCode == CVyrClockEntry::kEntryOk)
        return true;
    MessageBeep(MB_ICONEXCLAMATION);
    MessageBox(LoadVyrString(CVyrClockEntry::MessageId(result.m_nCode)), {}, MB_OK | MB_ICONEXCLAMATION, this);
    GotoDlgCtrl(EditOf(eField));
    if (auto* edit = GetDlgItemAs<QLineEdit>(EditOf(eField)))
    {
        // A negative length stands for the whole text; otherwise only the part that the check
        // points at is selected, ready to be typed over.
        if (result.m_nSelLength < 0)
            edit->selectAll();
        else
            edit->setSelection(result.m_nSelStart, result.m_nSelLength);
    }
    return false;
}

void CVyrClockDlg::OnDownload()
{
    // Taken before the password is asked for, so the link stays held while the user is typing it.
    const IVyrClockRelay::CLinkHold hold = m_relay.HoldLink();
    std::string password;
    std::string newPassword;
    // Change Password is not offered here, so newPassword comes back empty and is not used.
    if (!CVyrPasswordDlg::AskRelayPassword(m_memory, false, password, newPassword, this))
        return;
    CWaitCursor wait;
    // The date is checked first and a failure ends the download, so one press reports at most one
    // wrong field and nothing is sent.
    if (!CheckField(kDateClockField) || !CheckField(kTimeClockField))
        return;
    m_dateTime.m_strPassword = password;
    // Runs after both checks, so whatever it writes into the record replaces what they took from
    // the fields.
    TakeComputerClock(m_dateTime);
    const bool bSent = m_relay.SendDateTime(&m_dateTime) != 0;
    // The password travels with this write only.
    m_dateTime.m_strPassword.clear();
    MessageBox(LoadVyrString(bSent ? IDS_DOWNLOAD_SUCCESSFUL : IDS_CLOCK_SEND_FAILED), {}, MB_OK, this);
}

void CVyrClockDlg::OnUpload()
{
    const IVyrClockRelay::CLinkHold hold = m_relay.HoldLink();
    // A failed read has already shown its own message, so only success is reported here.
    if (ReadRelayClock())
        MessageBox(LoadVyrString(IDS_UPLOAD_SUCCESSFUL), {}, MB_OK, this);
}
} // namespace vyr
