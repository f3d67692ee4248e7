/*
 * Shows the computer's and the relay's clocks and moves the time between them. Opening the dialog
 * on line reads the relay's clock into the document, and Upload does the same again on request.
 * Download asks for the password, parses both edits and sends the document's m_dateTime. The
 * document's record is thus the one place that reading, display, parsing and sending share, while
 * m_entry holds the rules for the texts.
 */
#include "ClockDlg.h"

#include "platform/ui/LocalePictures.h"
#include "quorel/connect/PasswordDlg.h"
#include "quorel/control/model/ControlIds.h"
#include "quorel/control/model/RelayOperation.h"
#include "quorel/link/ProtocolBinding.h"
#include "quorel/shell/QuorelDoc.h"
#include "resources/quorel/Resource.h"

#include "platform/ResourceModule.h"
#include "platform/ui/ControlStyles.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MessageBoxService.h"
#include "platform/ui/WaitCursor.h"

#include <QLineEdit>

// Takes the date and time pictures from the locale and hands over to the other constructor, which
// accepts any pictures.
CClockDlg::CClockDlg(CQuorelDoc& doc, QWidget* pParentWnd)
    : CClockDlg(doc, CClockPictures::Of(LocaleShortDatePicture(), LocaleTimePictureWithSeconds()), pParentWnd)
{
}

// The control ids are passed by position, so their order here must match the one the base class
// expects: computer, relay, take buttons, then the transfer buttons.
CClockDlg::CClockDlg(CQuorelDoc& doc, CClockPictures pictures, QWidget* pParentWnd)
    : TClockDlg(IDD_CLOCK,
                {IDC_CLOCK_COMPUTER_DATE, IDC_CLOCK_COMPUTER_TIME, IDC_CLOCK_RELAY_DATE, IDC_CLOCK_RELAY_TIME,
                 IDC_CLOCK_TAKE_DATE, IDC_CLOCK_TAKE_TIME, IDC_CLOCK_DOWNLOAD, IDC_CLOCK_UPLOAD},
                CClockEntry(std::move(pictures)), pParentWnd),
      m_doc(doc)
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

bool CClockDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    ShowComputerClock(LocalNow());

    if (m_doc.m_model.m_bOnLine == 0)
    {
        // Nothing to read or set: the relay buttons would open a port that belongs to no relay.
        EnableDlgItem(IDC_CLOCK_DOWNLOAD, false);
        EnableDlgItem(IDC_CLOCK_UPLOAD, false);
        StartComputerClock();
        // Returning here keeps an off-line dialog from ever reaching the relay operation below,
        // while the computer's clock still runs.
        return true;
    }

    CRelayOperation operation(m_doc);
    if (!operation.Open())
    {
        MessageBox(LoadString(IDS_CLOCK_GO_ONLINE_FAILED));
        return true;
    }
    int nRead = 0;
    {
        // The inner block ends the wait cursor before any message box appears.
        CWaitCursor wait;
        nRead = ProtoGetDateTime(&m_doc.m_dateTime);
    }
    // Closed before the result is shown, so the operation does not stay open while a message box
    // waits for the user.
    operation.Close();
    // The protocol calls in this dialog return nonzero on success.
    if (nRead != 0)
    {
        m_doc.MarkClockFromRelay();
        ShowRelayClock();
    }
    else
    {
        MessageBox(LoadString(IDS_CLOCK_GET_FAILED));
    }
    StartComputerClock();
    m_entry.RelayRead();
    return true;
}

// Reads the document's m_dateTime and not the relay, so callers use it only after a read has
// succeeded.
void CClockDlg::ShowRelayClock()
{
    WriteField(kDateClockField, m_entry.RelayDateText(m_doc.m_dateTime));
    WriteField(kTimeClockField, m_entry.RelayTimeText(m_doc.m_dateTime));
}

void CClockDlg::ShowEntryError(EClockField eField, const CClockEntry::CEntryResult& result)
{
    MessageBeep(MB_ICONEXCLAMATION);
    MessageBox(LoadString(unsigned(CClockEntry::MessageId(result.m_nError))), {}, MB_OK | MB_ICONEXCLAMATION);
    // The focus moves after the message box has closed, and the selection is set last, since
    // giving an edit the focus can change what is selected in it.
    GotoDlgCtrl(EditOf(eField));
    // A negative length means that the entry rules name no part of the text to mark; only the
    // focus moves then.
    if (result.m_nSelLength >= 0)
        if (auto* edit = GetDlgItemAs<QLineEdit>(EditOf(eField)))
            edit->setSelection(result.m_nSelStart, result.m_nSelLength);
}

bool CClockDlg::ParseField(EClockField eField)
{
    const bool bDate = eField == kDateClockField;
    // For a field the user has not edited, the clock display is refreshed first. This has to come
    // before the text is read, because parsing takes what the edit shows at that moment.
    if (!m_entry.IsEdited(EntryField(eField)))
        ShowComputerClock(LocalNow());
    const std::string text = GetDlgItemText(EditOf(eField));
    // Both parsers get the document's m_dateTime, the same record that OnDownload sends
    // afterwards.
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
    // The password comes before Open, so cancelling the question leaves the relay alone.
    if (!CPasswordDlg::AskRelayPassword(m_doc, false, this))
        return;
    CWaitCursor wait;
    if (!operation.Open())
    {
        MessageBox(LoadString(IDS_CLOCK_GO_ONLINE_FAILED));
        return;
    }
    // The time is parsed only when the date was accepted, so the user sees one error at a time,
    // and a bad field means nothing is sent.
    if (ParseField(kDateClockField) && ParseField(kTimeClockField))
    {
        // The send call takes only the date-time record, so the password has to travel inside it.
        // It is copied after the question above, which may have changed it.
        m_doc.m_dateTime.m_strPassword = m_doc.m_strPassword;
        // Runs after both edits are parsed and just before sending, so what it writes to the
        // record is not overwritten by the parsing.
        TakeComputerClock(m_doc.m_dateTime);
        if (ProtoSendDateTime(&m_doc.m_dateTime) != 0)
        {
            m_doc.MarkClockFromRelay();
            MessageBox(LoadString(IDS_DOWNLOAD_SUCCESSFUL));
        }
        else
        {
            MessageBox(LoadString(IDS_CLOCK_SEND_FAILED));
        }
    }
}

// Reading changes nothing in the relay, so no password is asked for, unlike in OnDownload.
void CClockDlg::OnUpload()
{
    CRelayOperation operation(m_doc);
    if (!operation.Open())
    {
        MessageBox(LoadString(IDS_CLOCK_GO_ONLINE_FAILED));
        return;
    }
    // Declared outside the block because the result is needed again after the wait cursor has
    // gone.
    bool bRead = false;
    {
        CWaitCursor wait;
        bRead = ProtoGetDateTime(&m_doc.m_dateTime) != 0;
    }
    if (bRead)
    {
        m_doc.MarkClockFromRelay();
        ShowRelayClock();
    }
    else
    {
        MessageBox(LoadString(IDS_CLOCK_GET_FAILED));
    }
    m_doc.SetModifiedFlag(true);
    // The success message comes last, when the relay's values are already in the edits behind it.
    if (bRead)
        MessageBox(LoadString(IDS_UPLOAD_SUCCESSFUL));
}
