/*
 * Runs a modem dial as a small state machine driven by the dialog. Check validates the fields and
 * keeps the unit address, Dial opens the port and sends the commands, and then each Tick polls the
 * modem once until a reply word, a closed port or the elapsed count ends the wait. A connection
 * either hands over to the switch or goes on to relay identification. The waiting flag decides
 * whether a tick does anything, and the port record saved by Dial is what failures and Cancel put
 * back. The serial line class at the end forwards to the program's shared port.
 */
#include "ModemDial.h"

#include "quorel/connect/model/ConnectSequence.h"
#include "quorel/connect/model/UnitAddressInput.h"
#include "quorel/link/LinkSlots.h"
#include "quorel/link/SerialLine.h"
#include "quorel/shell/QuorelDoc.h"

#include "platform/ResourceModule.h"
#include "platform/SerialPort.h"
#include "platform/TimeService.h"

namespace
{
constexpr size_t kReplyBytes = 100;
constexpr const char* kNoAnswerText = "No answer.";
constexpr const char* kNoDialToneText = "Please check the phone line. Make sure the phone line is connected.";

// With the interval and the multiplier at 0, a read is bounded by the constant alone, which is one
// timer period. The write limit grows with length: the longest dial command, 4 + 127 + 1 = 132
// bytes, gets 132 * 100 + 80000 = 93200 ms.
CPortTimeouts DialTimeouts()
{
    CPortTimeouts t;
    t.m_nReadInterval = 0;
    t.m_nReadTotalMultiplier = 0;
    t.m_nReadTotalConstant = CModemDial::kTimerPeriodMs;
    t.m_nWriteTotalMultiplier = 100;
    t.m_nWriteTotalConstant = 80000;
    return t;
}

// Looked up afresh on every call, so a port closed or reopened elsewhere is noticed at the next
// use.
int PortHandle()
{
    return AppLinkSlots().m_hCommPort;
}
} // namespace

// "NO CARRIER" comes before "CARRIER": a refused call is never taken for a connection.
const CModemDial::CReplyRow CModemDial::kReplyTable[8] = {
    {"NO CARRIER", kNoAnswerText},
    {"NO ANSWER", kNoAnswerText},
    {"BUSY", "Busy."},
    {"NO DIALTONE", kNoDialToneText},
    {"NO DIAL TONE", kNoDialToneText},
    {"ERROR", "Error."},
    {"CARRIER", nullptr},
    {"CONNECT", nullptr},
};

// Table order decides, not the position in the text: a reply holding "BUSY" and then "NO CARRIER"
// gives the "NO CARRIER" row. "CONNECT 9600" falls through to the last row, whose null failure
// text marks a connection.
const CModemDial::CReplyRow* CModemDial::FindReply(const std::string& reply)
{
    for (const CReplyRow& row : kReplyTable)
        if (reply.find(row.m_pszWord) != std::string::npos)
            return &row;
    return nullptr;
}

// An empty text passes here; Check refuses it beforehand. Lower-case letters fail, as does a
// carriage return.
bool CModemDial::IsDialString(const std::string& text)
{
    // The dial string goes into the modem's command line as it stands: nothing that could end the command or
    // start another may be in it.
    for (char c : text)
        if (!((c >= '0' && c <= '9') || std::string_view("*#,WPT!@ -").find(c) != std::string_view::npos))
            return false;
    return true;
}

std::string CModemDial::DialCommand(int nDialMode, const std::string& dialString)
{
    return (nDialMode == 0 ? "ATDT" : "ATDP") + dialString + "\r";
}

CModemDial::CModemDial(CQuorelDoc& doc, IModemLine& line, IDialTimer& timer) : m_doc(doc), m_line(line), m_timer(timer)
{
}

// Must pass before Dial, which takes the unit address from the member set here and not from the
// request. The address is judged first, and only its refusal keeps the default warning style; the
// later ones show a plain box.
CModemDial::CStep CModemDial::Check(const CDialRequest& request)
{
    CStep step;
    const CUnitAddressInput address = CUnitAddressInput::Check(request.m_strUnitAddress);
    if (address.m_eResult != CUnitAddressInput::kValid)
    {
        step.m_strMessage = address.Message();
        step.m_eFocus = address.m_eResult == CUnitAddressInput::kTooLong ? kFocusNone : kFocusUnitAddress;
        step.m_nBadPosition = address.m_nPosition;
        return step;
    }
    m_nUnitAddress = address.m_nAddress;
    step.m_bWarning = false;
    step.m_eFocus = kFocusDialString;
    if (request.m_strDialString.empty())
        step.m_strMessage = kEmptyDialStringText;
    else if (request.m_strDialString.size() > kMaxDialString)
        step.m_strMessage = kLongDialStringText;
    else if (!IsDialString(request.m_strDialString))
        step.m_strMessage = kBadDialStringText;
    else if (request.m_strInitString.size() > kMaxInitString)
    {
        step.m_strMessage = kLongInitStringText;
        step.m_eFocus = kFocusNone;
    }
    if (!step.m_strMessage.empty())
        return step;
    step.m_eEnd = kWaiting;
    step.m_eFocus = kFocusNone;
    return step;
}

// The old record is copied before any field is overwritten, so each failure below can restore it.
// A port that did not open needs no hang-up, whereas a refused init string does.
CModemDial::CStep CModemDial::Dial(const CDialRequest& request)
{
    m_saved.Copy(m_doc.m_commPort);
    m_bSaved = true;
    m_bCos = request.m_bCos != 0;
    m_bConnected = false;
    CCommPortInfo& port = m_doc.m_commPort;
    port.m_strPortName = request.m_strPortName;
    port.m_nUnitAddress = m_nUnitAddress;
    port.m_strBaud = request.m_strBaud;
    port.m_strFrame = request.m_strFrame;
    m_doc.m_bRemote = 0;
    if (m_line.Open(port) != kPortInfoOpened)
    {
        Restore();
        return Failure(CConnectSequence::OpenFailedText());
    }
    m_line.SetDialTimeouts();
    if (!request.m_strInitString.empty())
    {
        if (!m_line.SendCommand(request.m_strInitString + "\r"))
        {
            m_line.HangUp();
            Restore();
            return Failure(LoadString(kInitFailedText));
        }
        CTimeService::Instance().Pause(kCommandPauseMs);
    }
    // The results of this command and of the dial command are not looked at: if the modem stays
    // silent, the ticks end the dial.
    m_line.SendCommand(kInitCommand);
    CTimeService::Instance().Pause(kCommandPauseMs);
    m_doc.m_strTextBuffer = request.m_strDialString;
    m_line.SendCommand(DialCommand(request.m_nDialMode, request.m_strDialString));
    // Count and flag are set before the timer starts, so its first tick finds a running dial at
    // zero.
    m_nElapsed = 0;
    m_bWaiting = true;
    m_timer.StartTimer(kTimerPeriodMs);
    CStep step;
    step.m_eEnd = kWaiting;
    return step;
}

// A tick arriving after the dial has ended changes nothing and returns an idle step without a
// message. The count goes up by 500 a tick and must exceed 80000: tick 160 reaches exactly 80000
// and still waits, tick 161 makes 80500 and times out.
CModemDial::CStep CModemDial::Tick()
{
    if (!m_bWaiting)
        return {};
    m_nElapsed += kTickCount;
    CStep step = WaitForConnect();
    // A decision of this very tick stands; only a dial still waiting times out.
    if (m_bWaiting && m_nElapsed > kTimeOutCount)
    {
        StopWaiting();
        m_nElapsed = 0;
        m_bConnected = false;
        if (m_line.IsOpen())
            m_line.HangUp();
        m_doc.m_model.m_bOnLine = 0;
        m_doc.m_bRemote = 0;
        Restore();
        return Failure(LoadString(kTimeOutText));
    }
    return step;
}

CModemDial::CStep CModemDial::WaitForConnect()
{
    if (!m_line.IsOpen())
    {
        StopWaiting();
        m_bConnected = false;
        Restore();
        return Failure(kPortErrorText);
    }
    // Silence and text without a table word are treated alike: the dial goes on waiting.
    const std::string reply = m_line.Read();
    if (const CReplyRow* row = reply.empty() ? nullptr : FindReply(reply))
    {
        if (!row->m_pszFailure)
            return Connected();
        StopWaiting();
        m_line.HangUp();
        Restore();
        return Failure(row->m_pszFailure);
    }
    CStep step;
    step.m_eEnd = kWaiting;
    return step;
}

// Waiting stops first, so the tick that got the reply cannot also time out. The remote flag must
// be set before identification, which reads it to choose how the link is closed and reopened.
CModemDial::CStep CModemDial::Connected()
{
    StopWaiting();
    m_bConnected = true;
    m_doc.m_bRemote = 1;
    m_line.OpenRelayLink(m_doc.m_commPort);
    if (m_bCos)
    {
        // Only the call is up: the program goes on line once the relay behind the switch answers, after the
        // document's question.
        CStep step;
        step.m_eEnd = kSwitch;
        return step;
    }
    m_doc.m_model.m_bOnLine = 1;
    return Identify();
}

CModemDial::CStep CModemDial::Identify()
{
    CStep step;
    if (m_identify)
        step = m_identify();
    else
    {
        // This temporary object saves the port record as the dial set it, so its own restore
        // returns only to that; the Restore below goes back to the record from before the dial.
        const CConnectSequence::CResult result = CConnectSequence(m_doc).Identify(false);
        step.m_eEnd = result.m_eEnd == CConnectSequence::kCloseOk ? kConnected : kIdle;
        step.m_strMessage = result.m_strMessage;
        step.m_strLoaderMessage = result.m_strLoaderMessage;
    }
    if (step.m_eEnd != kConnected)
    {
        // No relay behind the modem: the call ends and the document is off line again.
        m_bConnected = false;
        m_line.HangUp();
        m_doc.m_model.m_bOnLine = 0;
        m_doc.m_bRemote = 0;
        Restore();
        step.m_eEnd = kIdle;
    }
    return step;
}

// Also usable when no dial has run: a closed port gets no hang-up and Restore then leaves the port
// record alone.
void CModemDial::Cancel()
{
    if (m_line.IsOpen())
        m_line.HangUp();
    m_doc.m_model.m_bOnLine = 0;
    m_doc.m_bRemote = 0;
    m_bConnected = false;
    Restore();
    if (m_bWaiting)
        StopWaiting();
}

void CModemDial::StopWaiting()
{
    m_timer.StopTimer();
    m_bWaiting = false;
}

// The saved flag is never cleared, so after the first dial each call copies back the record taken
// by the latest Dial.
void CModemDial::Restore()
{
    if (m_bSaved)
        m_doc.m_commPort.Copy(m_saved);
}

// The step's defaults do the rest: idle, shown as a warning, no focus change.
CModemDial::CStep CModemDial::Failure(const std::string& message)
{
    CStep step;
    step.m_strMessage = message;
    return step;
}

int CSerialModemLine::Open(const CCommPortInfo& info)
{
    return OpenCommPortFromInfo(info);
}

bool CSerialModemLine::IsOpen() const
{
    return PortHandle() != kInvalidPortHandle;
}

void CSerialModemLine::SetDialTimeouts()
{
    PortSetTimeouts(PortHandle(), DialTimeouts());
}

bool CSerialModemLine::SendCommand(const std::string& text)
{
    return SendModemCommand(PortHandle(), text.data(), text.size()) == 1;
}

// The text is built from the byte count because the buffer has no terminator. A failed read comes
// back as empty, which the poll takes for silence.
std::string CSerialModemLine::Read()
{
    char reply[kReplyBytes];
    size_t got = 0;
    if (PortRead(PortHandle(), reply, sizeof reply, got) != 0)
        return {};
    return std::string(reply, got);
}

void CSerialModemLine::HangUp()
{
    HangUpModem();
}

// The leading :: picks the free function; without it the name would find this member. The true
// argument marks the link as remote.
void CSerialModemLine::OpenRelayLink(const CCommPortInfo& info)
{
    ::OpenRelayLink(info, true);
}
