#include "ClockDlg.h"

#include "platform/ui/LocalePictures.h"
#include "quorel/connect/PasswordDlg.h"
#include "quorel/control/model/ControlIds.h"
#include "quorel/control/model/RelayOperation.h"
#include "quorel/link/ProtocolBinding.h"
#include "quorel/shell/QuorelDoc.h"
#include "resources/quorel/Resource.h"

#include "platform/CommandMap.h"
#include "platform/ResourceModule.h"
#include "platform/TimeService.h"
#include "platform/ui/ControlStyles.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MessageBoxService.h"
#include "platform/ui/WaitCursor.h"

#include <QLineEdit>
#include <QTimer>

namespace
{
int EditOf(CClockEntry::EField eField)
{
    return eField == CClockEntry::kDateField ? IDC_CLOCK_RELAY_DATE : IDC_CLOCK_RELAY_TIME;
}
} // namespace

CClockDlg::CClockDlg(CQuorelDoc& doc, QWidget* pParentWnd)
    : CClockDlg(doc, CClockPictures::Of(LocaleShortDatePicture(), LocaleTimePictureWithSeconds()), pParentWnd)
{
}

CClockDlg::CClockDlg(CQuorelDoc& doc, CClockPictures pictures, QWidget* pParentWnd)
    : CDialog(IDD_CLOCK, pParentWnd), m_doc(doc), m_entry(std::move(pictures))
{
}

void CClockDlg::BuildTemplate(CDialogTemplate& t)
{
    // Template 171. The labels are a little wider than the template's (and the two lines beside the Date and Time
    // buttons no longer share a row of dialog units), so that this font's texts fit.
    t.Caption("Clock").DialogSize(239, 220);
    t.GroupBox(IDC_STATIC, "Computer Date and Time").At(8, 6, 223, 60);
    t.Text(IDC_STATIC, "Date:").At(81, 24, 22, 8);
    t.Text(IDC_CLOCK_COMPUTER_DATE, "dd-mmm-yyyy", SS_CENTER).At(107, 22, 49, 12);
    t.Text(IDC_STATIC, "Time:").At(81, 47, 22, 8);
    t.Text(IDC_CLOCK_COMPUTER_TIME, "hh:mm:ss", SS_CENTER).At(107, 44, 49, 12);
    t.GroupBox(IDC_STATIC, "Relay System Date and Time").At(8, 73, 223, 117);
    t.Text(IDC_STATIC, "Date:").At(18, 103, 22, 8);
    t.Edit(IDC_CLOCK_RELAY_DATE, ES_LEFT | ES_AUTOHSCROLL | WS_TABSTOP).At(42, 100, 49, 12);
    t.Text(IDC_STATIC, "Time:").At(18, 124, 22, 8);
    t.Edit(IDC_CLOCK_RELAY_TIME, ES_LEFT | ES_AUTOHSCROLL | WS_TABSTOP).At(42, 122, 49, 12);
    t.Button(IDC_CLOCK_TAKE_DATE, "Date", BS_PUSHBUTTON | WS_TABSTOP).At(108, 100, 33, 13);
    t.Button(IDC_CLOCK_TAKE_TIME, "Time", BS_PUSHBUTTON | WS_TABSTOP).At(108, 122, 33, 13);
    t.Text(IDC_STATIC, "Change Relay System", SS_CENTER).At(150, 102, 78, 10);
    t.Text(IDC_STATIC, "Date/Time to Computer Date/Time", SS_CENTER).At(150, 113, 78, 27);
    t.Button(IDC_CLOCK_DOWNLOAD, "Download To Relay", BS_PUSHBUTTON | BS_MULTILINE | WS_TABSTOP).At(59, 158, 50, 22);
    t.Button(IDC_CLOCK_UPLOAD, "Upload From Relay", BS_PUSHBUTTON | BS_MULTILINE | WS_TABSTOP).At(125, 158, 50, 22);
    t.Button(IDOK, "Close", BS_DEFPUSHBUTTON | WS_TABSTOP).At(94, 199, 50, 14);
}

const CCommandMapBase* CClockDlg::GetCommandMap() const
{
    using Map = CCommandMap<CClockDlg>;
    static const Map map(CDialog::GetCommandMap(),
                         {Map::Control(BN_CLICKED, IDC_CLOCK_TAKE_DATE, &CClockDlg::OnDate),
                          Map::Control(BN_CLICKED, IDC_CLOCK_TAKE_TIME, &CClockDlg::OnTime),
                          Map::Control(EN_CHANGE, IDC_CLOCK_RELAY_DATE, &CClockDlg::OnChangeDate),
                          Map::Control(EN_CHANGE, IDC_CLOCK_RELAY_TIME, &CClockDlg::OnChangeTime),
                          Map::Control(BN_CLICKED, IDC_CLOCK_DOWNLOAD, &CClockDlg::OnDownload),
                          Map::Control(BN_CLICKED, IDC_CLOCK_UPLOAD, &CClockDlg::OnUpload)});
    return &map;
}

void CClockDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_CLOCK_RELAY_DATE, m_strDate);
    DDV_MaxChars(pDX, m_strDate, kDateChars);
    DDX_Text(pDX, IDC_CLOCK_RELAY_TIME, m_strTime);
    DDV_MaxChars(pDX, m_strTime, kTimeChars);
}

std::tm CClockDlg::LocalNow()
{
    return LocalTime(CTimeService::Instance().WallClock());
}

bool CClockDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    ShowComputerClock(LocalNow());
    if (!m_pTimer)
    {
        m_pTimer = new QTimer(this);
        connect(m_pTimer, &QTimer::timeout, this, &CClockDlg::OnTimer);
    }

    if (m_doc.m_model.m_bOnLine == 0)
    {
        // Nothing to read or set: the relay buttons would open a port that belongs to no relay.
        EnableDlgItem(IDC_CLOCK_DOWNLOAD, false);
        EnableDlgItem(IDC_CLOCK_UPLOAD, false);
        m_pTimer->start(kTimerMs);
        return true;
    }

    CRelayOperation operation(m_doc);
    if (!operation.Open())
    {
        MessageBox(LoadString(IDS_CLOCK_GO_ONLINE_FAILED));
        return true;
    }
    const int nRead = ProtoGetDateTime(&m_doc.m_dateTime);
    operation.Close();
    if (nRead != 0)
    {
        m_doc.m_nClockState = kDataFromRelay;
        ShowRelayClock();
    }
    else
    {
        MessageBox(LoadString(IDS_CLOCK_GET_FAILED));
    }
    m_pTimer->start(kTimerMs);
    m_entry.RelayRead();
    return true;
}

void CClockDlg::ShowComputerClock(const std::tm& local)
{
    SetDlgItemText(IDC_CLOCK_COMPUTER_TIME, m_entry.ComputerTimeText(local));
    SetDlgItemText(IDC_CLOCK_COMPUTER_DATE, m_entry.ComputerDateText(local));
}

void CClockDlg::ShowRelayClock()
{
    WriteField(CClockEntry::kDateField, m_entry.RelayDateText(m_doc.m_dateTime));
    WriteField(CClockEntry::kTimeField, m_entry.RelayTimeText(m_doc.m_dateTime));
}

void CClockDlg::WriteField(CClockEntry::EField eField, const std::string& text)
{
    m_entry.ProgramWrites(eField);
    SetDlgItemText(EditOf(eField), text);
    m_entry.ProgramWriteDone(eField);
}

void CClockDlg::OnTimer()
{
    ShowComputerClock(LocalNow());
}

void CClockDlg::OnDate()
{
    m_entry.FollowComputer(CClockEntry::kDateField);
    WriteField(CClockEntry::kDateField, GetDlgItemText(IDC_CLOCK_COMPUTER_DATE));
}

void CClockDlg::OnTime()
{
    m_entry.FollowComputer(CClockEntry::kTimeField);
    WriteField(CClockEntry::kTimeField, GetDlgItemText(IDC_CLOCK_COMPUTER_TIME));
}

void CClockDlg::OnChangeDate()
{
    m_entry.Changed(CClockEntry::kDateField);
}

void CClockDlg::OnChangeTime()
{
    m_entry.Changed(CClockEntry::kTimeField);
}

void CClockDlg::ShowEntryError(CClockEntry::EField eField, const CClockEntry::CEntryResult& result)
{
    MessageBeep(MB_ICONEXCLAMATION);
    MessageBox(LoadString(unsigned(CClockEntry::MessageId(result.m_nError))), {}, MB_OK | MB_ICONEXCLAMATION);
    GotoDlgCtrl(EditOf(eField));
    if (result.m_nSelLength >= 0)
        if (auto* edit = GetDlgItemAs<QLineEdit>(EditOf(eField)))
            edit->setSelection(result.m_nSelStart, result.m_nSelLength);
}

bool CClockDlg::ParseField(CClockEntry::EField eField)
{
    const bool bDate = eField == CClockEntry::kDateField;
    if (!m_entry.IsEdited(eField))
        ShowComputerClock(LocalNow());
    const std::string text = GetDlgItemText(EditOf(eField));
    const CClockEntry::CEntryResult result =
        bDate ? m_entry.ParseDate(text, m_doc.m_dateTime) : m_entry.ParseTime(text, m_doc.m_dateTime);
    if (result.m_nError == CClockEntry::kEntryOk)
        return true;
    ShowEntryError(eField, result);
    return false;
}

void CClockDlg::OnDownload()
{
    CRelayOperation operation(m_doc);
    if (!CPasswordDlg::AskRelayPassword(m_doc, false, this))
        return;
    CWaitCursor wait;
    if (!operation.Open())
    {
        MessageBox(LoadString(IDS_CLOCK_GO_ONLINE_FAILED));
        return;
    }
    if (ParseField(CClockEntry::kDateField) && ParseField(CClockEntry::kTimeField))
    {
        m_doc.m_dateTime.m_strPassword = m_doc.m_strPassword;
        // One reading of the computer clock for both fields, so that a date and a time taken from it agree.
        const std::tm local = LocalNow();
        if (!m_entry.IsEdited(CClockEntry::kTimeField))
        {
            WriteField(CClockEntry::kTimeField, m_entry.ComputerTimeText(local));
            CClockEntry::TakeComputerTime(local, m_doc.m_dateTime);
        }
        if (!m_entry.IsEdited(CClockEntry::kDateField))
        {
            WriteField(CClockEntry::kDateField, m_entry.ComputerDateText(local));
            CClockEntry::TakeComputerDate(local, m_doc.m_dateTime);
        }
        if (ProtoSendDateTime(&m_doc.m_dateTime) != 0)
        {
            m_doc.m_nClockState = kDataFromRelay;
            MessageBox(LoadString(IDS_DOWNLOAD_SUCCESSFUL));
        }
        else
        {
            MessageBox(LoadString(IDS_CLOCK_SEND_FAILED));
        }
    }
}

void CClockDlg::OnUpload()
{
    CRelayOperation operation(m_doc);
    if (!operation.Open())
    {
        MessageBox(LoadString(IDS_CLOCK_GO_ONLINE_FAILED));
        return;
    }
    const bool bRead = ProtoGetDateTime(&m_doc.m_dateTime) != 0;
    if (bRead)
    {
        m_doc.m_nClockState = kDataFromRelay;
        ShowRelayClock();
    }
    else
    {
        MessageBox(LoadString(IDS_CLOCK_GET_FAILED));
    }
    m_doc.SetModifiedFlag(true);
    if (bRead)
        MessageBox(LoadString(IDS_UPLOAD_SUCCESSFUL));
}
