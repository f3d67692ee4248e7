/*
 * Holds a line-by-line conversation over the program's open port, with one edit control as both
 * screen and keyboard. A poll timer appends arriving bytes to the edit; the edit's change
 * notification notices a finished line and sends it. Both sides share the edit's text, the
 * received flag and the count of received characters on the last line. Typing stops the poll, and
 * sending a line starts it again. The port is looked up in the link slots, not opened here, so it
 * has to be open beforehand.
 */
#include "Terminal.h"

#include "quorel/connect/model/ConnectIds.h"
#include "quorel/connect/model/TerminalLine.h"
#include "quorel/link/LinkSlots.h"
#include "quorel/link/SerialLine.h"
#include "quorel/shell/QuorelDoc.h"

#include "platform/CommandMap.h"
#include "platform/SerialPort.h"
#include "platform/TimeService.h"
#include "platform/ui/ControlStyles.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/WaitCursor.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTimer>

namespace
{
// While the terminal runs a read returns at once with what has arrived, or after 5 ms for the first byte;
// writes have no limit.
constexpr CPortTimeouts kTerminalTimeouts = {CPortTimeouts::kMaxTimeout, CPortTimeouts::kMaxTimeout, 5, 0, 0};

// Gives 1 only when the port reports no error and took every byte; a partial write counts as 0.
int WriteLine(int handle, const std::string& bytes)
{
    size_t written = 0;
    return PortWrite(handle, bytes.data(), bytes.size(), written) == 0 && written == bytes.size() ? 1 : 0;
}
} // namespace

CTerminal::CTerminal(CQuorelDoc& doc, QWidget* pParentWnd) : CDialog(IDD_TERMINAL, pParentWnd), m_doc(doc) {}

void CTerminal::BuildTemplate(CDialogTemplate& t)
{
    t.Caption("Terminal").DialogSize(280, 190);
    t.Row().Text(IDC_STATIC, "Please enter CTRL_KEY button instead of CTRL key from a keyboard");
    // ES_WANTRETURN lets Enter put a new line into the edit; ChngMsg recognises a finished line by
    // that.
    t.Row()
        .Edit(IDC_TERMINAL_EDIT, ES_LEFT | ES_MULTILINE | ES_WANTRETURN | ES_AUTOHSCROLL | ES_AUTOVSCROLL | WS_TABSTOP)
        .Size(260, 130);
    t.Row().Check(IDC_TERMINAL_ECHO, "Enable echo").Hidden().Disabled();
    t.Row()
        .Button(IDC_TERMINAL_CTRL_KEY, "CTRL_KEY", BS_PUSHBUTTON | WS_TABSTOP)
        .Button(IDC_TERMINAL_DISCONNECT, "Disconnect ", BS_PUSHBUTTON | WS_TABSTOP)
        .Stretch()
        .Button(IDCANCEL, "&Close", BS_PUSHBUTTON | WS_TABSTOP);
}

const CCommandMapBase* CTerminal::GetCommandMap() const
{
    using Map = CCommandMap<CTerminal>;
    static const Map map(CDialog::GetCommandMap(),
                         {Map::Control(EN_CHANGE, IDC_TERMINAL_EDIT, &CTerminal::ChngMsg),
                          Map::Control(BN_CLICKED, IDC_TERMINAL_CTRL_KEY, &CTerminal::OnCtrlKey),
                          Map::Control(BN_CLICKED, IDC_TERMINAL_DISCONNECT, &CTerminal::OnDisconnect)});
    return &map;
}

bool CTerminal::OnInitDialog()
{
    CDialog::OnInitDialog();
    CheckDlgButton(IDC_TERMINAL_ECHO, BST_UNCHECKED);
    GotoDlgCtrl(IDC_TERMINAL_EDIT);
    const int handle = AppLinkSlots().m_hCommPort;
    if (handle != kInvalidPortHandle)
        PortSetTimeouts(handle, kTerminalTimeouts);
    if (!m_pPoll)
    {
        m_pPoll = new QTimer(this);
        connect(m_pPoll, &QTimer::timeout, this, &CTerminal::OnTimer);
    }
    StartPoll();
    return false;
}

void CTerminal::StartPoll()
{
    m_pPoll->start(kPollMs);
}

void CTerminal::StopPoll()
{
    if (m_pPoll)
        m_pPoll->stop();
}

void CTerminal::SetTerminalText(const QString& text)
{
    // setPlainText raises the change notification before it returns, so the flag has to be set
    // around it or ChngMsg would take received text for typing. It also puts the cursor back at
    // the start, hence the move to the end.
    auto* edit = GetDlgItemAs<QPlainTextEdit>(IDC_TERMINAL_EDIT);
    m_bSettingText = true;
    edit->setPlainText(text);
    m_bSettingText = false;
    edit->moveCursor(QTextCursor::End);
}

void CTerminal::OnTimer()
{
    const int handle = AppLinkSlots().m_hCommPort;
    if (handle == kInvalidPortHandle)
        return;
    // One tick takes at most kReadChunk bytes: 25 waiting bytes arrive as 10, 10 and 5 over three
    // ticks.
    char buffer[kReadChunk];
    size_t got = 0;
    if (PortRead(handle, buffer, sizeof buffer, got) != 0 || got == 0)
        return;
    m_bReceived = 1;
    auto* edit = GetDlgItemAs<QPlainTextEdit>(IDC_TERMINAL_EDIT);
    SetTerminalText(edit->toPlainText() + QString::fromLatin1(buffer, static_cast<int>(got)));
    // Marks where the received text ends on the last line, so that ChngMsg can hand Finish both
    // the line and the length of its received part. After a prompt "Login: " the count is 7.
    m_iStrLength =
        static_cast<int>(edit->document()->lastBlock().text().left(CTerminalLine::kLineLimit).toLatin1().size());
}

void CTerminal::ChngMsg()
{
    if (m_bSettingText)
        return;
    auto* edit = GetDlgItemAs<QPlainTextEdit>(IDC_TERMINAL_EDIT);
    const QTextDocument* text = edit->document();
    if (!text->lastBlock().text().isEmpty())
    {
        // A tick now would append port bytes to the half-typed line and count the typed characters
        // as received.
        StopPoll(); // the user is typing on the last line
        return;
    }
    // A single empty line means the edit was cleared, not that Enter was pressed.
    if (text->blockCount() < 2)
        return;
    const std::string line = text->lastBlock().previous().text().toLatin1().toStdString();
    const CTerminalLine finished = CTerminalLine::Finish(line, m_iStrLength, m_bReceived != 0);
    switch (finished.m_eAction)
    {
    case CTerminalLine::kSendNothing:
        m_bReceived = 0;
        m_iStrLength = 0;
        return;
    case CTerminalLine::kDisconnect:
        DisconnectSwitch();
        return;
    case CTerminalLine::kSend:
        m_nLastWrite = WriteLine(AppLinkSlots().m_hCommPort, finished.m_strBytes);
        StartPoll();
        m_bReceived = 0;
        m_iStrLength = 0;
        return;
    }
}

void CTerminal::OnCtrlKey()
{
    GotoDlgCtrl(IDC_TERMINAL_EDIT);
    // The received text is wiped below, so the new line has no received part.
    m_iStrLength = 0;
    auto* edit = GetDlgItemAs<QPlainTextEdit>(IDC_TERMINAL_EDIT);
    // Removing the text reaches ChngMsg as one empty line and does nothing; inserting "^" then
    // counts as typing and stops the poll. The next character typed completes the control
    // character.
    edit->selectAll();
    edit->textCursor().removeSelectedText();
    edit->insertPlainText(QStringLiteral("^"));
    edit->moveCursor(QTextCursor::End);
}

void CTerminal::OnDisconnect()
{
    CWaitCursor wait;
    DisconnectSwitch();
}

void CTerminal::DisconnectSwitch()
{
    const int handle = AppLinkSlots().m_hCommPort;
    CTimeService& time = CTimeService::Instance();
    // A modem in a call takes "+++" as its escape only with silence before and after it, and
    // without a carriage return. Only then is ATH read as a command instead of being sent on as
    // data. The pauses add up to five seconds.
    time.Pause(1000);
    SendModemCommand(handle, "+++", 3);
    time.Pause(3000);
    time.Pause(1000);
    SendModemCommand(handle, "ATH\r", 4);
}

void CTerminal::OnCancel()
{
    // The poll ends first, so that no tick reads the port while the link is being closed.
    StopPoll();
    CloseRelayLink(m_doc.m_bRemote != 0);
    CDialog::OnCancel();
}
