#include "VyrClockDlg.h"

#include "vyrpad/control/model/VyrControlIds.h"
#include "vyrpad/connect/VyrPasswordDlg.h"
#include "platform/ui/LocalePictures.h"

#include "vyrpad/link/VyrClockRelay.h"

#include "resources/vyrpad/Resource.h"
#include "resources/vyrpad/VyrpadResources.h"

#include "platform/CommandMap.h"
#include "platform/TimeService.h"
#include "platform/ui/ControlStyles.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MessageBoxService.h"
#include "platform/ui/WaitCursor.h"

#include <QLineEdit>
#include <QTimer>

#include <algorithm>

namespace vyr
{
namespace
{
int EditOf(CVyrClockEntry::EField eField)
{
    return eField == CVyrClockEntry::kDateField ? IDC_VYR_CLOCK_RELAY_DATE : IDC_VYR_CLOCK_RELAY_TIME;
}
} // namespace

CVyrClockDlg::CVyrClockDlg(CVyrPasswordMemory& memory, IVyrClockRelay& relay, QWidget* pParentWnd)
    : CVyrClockDlg(memory, relay, CClockPictures::Of(LocaleShortDatePicture(), LocaleTimePictureWithSeconds()),
                   pParentWnd)
{
}

CVyrClockDlg::CVyrClockDlg(CVyrPasswordMemory& memory, IVyrClockRelay& relay, CClockPictures pictures,
                           QWidget* pParentWnd)
    : CDialog(IDD_VYR_CLOCK, pParentWnd), m_memory(memory), m_relay(relay), m_entry(std::move(pictures))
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

const CCommandMapBase* CVyrClockDlg::GetCommandMap() const
{
    using Map = CCommandMap<CVyrClockDlg>;
    static const Map map(CDialog::GetCommandMap(),
                         {Map::Control(BN_CLICKED, IDC_VYR_CLOCK_TAKE_DATE, &CVyrClockDlg::OnDate),
                          Map::Control(BN_CLICKED, IDC_VYR_CLOCK_TAKE_TIME, &CVyrClockDlg::OnTime),
                          Map::Control(EN_CHANGE, IDC_VYR_CLOCK_RELAY_DATE, &CVyrClockDlg::OnChangeDate),
                          Map::Control(EN_CHANGE, IDC_VYR_CLOCK_RELAY_TIME, &CVyrClockDlg::OnChangeTime),
                          Map::Control(BN_CLICKED, IDC_VYR_CLOCK_DOWNLOAD, &CVyrClockDlg::OnDownload),
                          Map::Control(BN_CLICKED, IDC_VYR_CLOCK_UPLOAD, &CVyrClockDlg::OnUpload)});
    return &map;
}

void CVyrClockDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_VYR_CLOCK_RELAY_DATE, m_strDate);
    DDV_MaxChars(pDX, m_strDate, kDateChars);
    DDX_Text(pDX, IDC_VYR_CLOCK_RELAY_TIME, m_strTime);
    DDV_MaxChars(pDX, m_strTime, kTimeChars);
}

std::tm CVyrClockDlg::LocalNow()
{
    return LocalTime(CTimeService::Instance().WallClock());
}

bool CVyrClockDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    ShowComputerClock(LocalNow());
    ReadRelayClock();
    if (!m_pTimer)
    {
        m_pTimer = new QTimer(this);
        connect(m_pTimer, &QTimer::timeout, this, &CVyrClockDlg::OnTimer);
    }
    m_pTimer->start(kTimerMs);
    // Both fields are sent as they read: the relay's own clock, or what the user types over it.
    m_entry.Opened();
    return true;
}

void CVyrClockDlg::ShowComputerClock(const std::tm& local)
{
    SetDlgItemText(IDC_VYR_CLOCK_COMPUTER_TIME, m_entry.ComputerTimeText(local));
    SetDlgItemText(IDC_VYR_CLOCK_COMPUTER_DATE, m_entry.ComputerDateText(local));
}

bool CVyrClockDlg::ReadRelayClock()
{
    const IVyrClockRelay::CLinkHold hold = m_relay.HoldLink();
    // Read into a copy: a failed read leaves the fields the checks last took.
    CDateTime read;
    read.m_strPassword = m_dateTime.m_strPassword;
    std::copy(std::begin(m_dateTime.m_alDateTime), std::end(m_dateTime.m_alDateTime), std::begin(read.m_alDateTime));
    if (m_relay.GetDateTime(&read) == 0)
    {
        MessageBox(LoadVyrString(IDS_CLOCK_GET_FAILED), {}, MB_OK, this);
        return false;
    }
    std::copy(std::begin(read.m_alDateTime), std::end(read.m_alDateTime), std::begin(m_dateTime.m_alDateTime));
    WriteField(CVyrClockEntry::kDateField, m_entry.RelayDateText(m_dateTime));
    WriteField(CVyrClockEntry::kTimeField, m_entry.RelayTimeText(m_dateTime));
    return true;
}

void CVyrClockDlg::WriteField(CVyrClockEntry::EField eField, const std::string& text)
{
    m_entry.ProgramWrites(eField);
    SetDlgItemText(EditOf(eField), text);
    m_entry.ProgramWriteDone(eField);
}

void CVyrClockDlg::OnTimer()
{
    ShowComputerClock(LocalNow());
}

void CVyrClockDlg::OnDate()
{
    m_entry.FollowComputer(CVyrClockEntry::kDateField);
    WriteField(CVyrClockEntry::kDateField, GetDlgItemText(IDC_VYR_CLOCK_COMPUTER_DATE));
}

void CVyrClockDlg::OnTime()
{
    m_entry.FollowComputer(CVyrClockEntry::kTimeField);
    WriteField(CVyrClockEntry::kTimeField, GetDlgItemText(IDC_VYR_CLOCK_COMPUTER_TIME));
}

void CVyrClockDlg::OnChangeDate()
{
    m_entry.Changed(CVyrClockEntry::kDateField);
}

void CVyrClockDlg::OnChangeTime()
{
    m_entry.Changed(CVyrClockEntry::kTimeField);
}

bool CVyrClockDlg::CheckField(CVyrClockEntry::EField eField)
{
    const std::string text = GetDlgItemText(EditOf(eField));
    const CVyrClockEntry::CEntryResult result = eField == CVyrClockEntry::kDateField
                                                    ? m_entry.CheckDate(text, m_dateTime)
                                                    : m_entry.CheckTime(text, m_dateTime);
    if (result.m_nCode == CVyrClockEntry::kEntryOk)
        return true;
    MessageBeep(MB_ICONEXCLAMATION);
    MessageBox(LoadVyrString(CVyrClockEntry::MessageId(result.m_nCode)), {}, MB_OK | MB_ICONEXCLAMATION, this);
    GotoDlgCtrl(EditOf(eField));
    if (auto* edit = GetDlgItemAs<QLineEdit>(EditOf(eField)))
    {
        if (result.m_nSelLength < 0)
            edit->selectAll();
        else
            edit->setSelection(result.m_nSelStart, result.m_nSelLength);
    }
    return false;
}

void CVyrClockDlg::OnDownload()
{
    const IVyrClockRelay::CLinkHold hold = m_relay.HoldLink();
    std::string password;
    std::string newPassword;
    if (!CVyrPasswordDlg::AskRelayPassword(m_memory, false, password, newPassword, this))
        return;
    CWaitCursor wait;
    if (!CheckField(CVyrClockEntry::kDateField) || !CheckField(CVyrClockEntry::kTimeField))
        return;
    m_dateTime.m_strPassword = password;
    // One reading of the computer clock for both fields, so that a date and a time taken from it agree.
    const std::tm local = LocalNow();
    if (!m_entry.FromEdit(CVyrClockEntry::kTimeField))
    {
        WriteField(CVyrClockEntry::kTimeField, m_entry.ComputerTimeText(local));
        CVyrClockEntry::TakeComputerTime(local, m_dateTime);
    }
    if (!m_entry.FromEdit(CVyrClockEntry::kDateField))
    {
        WriteField(CVyrClockEntry::kDateField, m_entry.ComputerDateText(local));
        CVyrClockEntry::TakeComputerDate(local, m_dateTime);
    }
    const bool bSent = m_relay.SendDateTime(&m_dateTime) != 0;
    // The password travels with this write only.
    m_dateTime.m_strPassword.clear();
    MessageBox(LoadVyrString(bSent ? IDS_DOWNLOAD_SUCCESSFUL : IDS_CLOCK_SEND_FAILED), {}, MB_OK, this);
}

void CVyrClockDlg::OnUpload()
{
    const IVyrClockRelay::CLinkHold hold = m_relay.HoldLink();
    if (ReadRelayClock())
        MessageBox(LoadVyrString(IDS_UPLOAD_SUCCESSFUL), {}, MB_OK, this);
}
} // namespace vyr
