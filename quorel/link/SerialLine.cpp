#include "SerialLine.h"

#include "quorel/link/LinkSlots.h"
#include "quorel/link/PortDevice.h"
#include "quorel/link/ProtocolBinding.h"
#include "quorel/records/CommPortInfo.h"

#include "platform/SerialPort.h"
#include "platform/TimeService.h"
#include "protocol/link/LinkSettings.h"

#include <cerrno>

namespace
{
constexpr unsigned kModemGuardPauseMs = 1000;
constexpr size_t kModemReplyBytes = 100;

int& PortHandle()
{
    return AppLinkSlots().m_hCommPort;
}

bool IsPortOpen()
{
    return PortHandle() != kInvalidPortHandle;
}

// Closes the port. On success, or when the system released the descriptor although it reported an error (a
// descriptor is gone after close() whatever it returns), the handle becomes -1 and the protocol library
// learns it; a number kept after that could name another file later. Returns 0 closed, 1 not.
int ClosePort()
{
    const int error = PortClose(PortHandle());
    if (error == EBADF)
        return 1; // there was no open descriptor: nothing was closed
    PortHandle() = kInvalidPortHandle;
    ProtoSetCommPortHandle(kInvalidPortHandle);
    return error == 0 ? 0 : 1;
}

// Opens the port of a name and sets its line; line null: settings no line takes. EOpenCommPortResult.
int OpenPortWithLine(const std::string& portName, const CLineSettings* line)
{
    const std::string device = PortDevicePath(portName);
    if (device.empty())
        return kCommPortNotOpened;
    int error = 0;
    const int handle = PortOpen(device, error);
    if (handle == kInvalidPortHandle)
        return kCommPortNotOpened;
    error = line ? PortSetLine(handle, *line) : EINVAL;
    if (error != 0)
    {
        PortClose(handle);
        return error == EINVAL ? kCommPortStateRefused : kCommPortStateUnreadable;
    }
    PortHandle() = handle;
    return kCommPortOpened;
}

CPortTimeouts HangUpTimeouts()
{
    CPortTimeouts t;
    t.m_nReadInterval = 0;
    t.m_nReadTotalMultiplier = 0;
    t.m_nReadTotalConstant = 500;
    t.m_nWriteTotalMultiplier = 100;
    t.m_nWriteTotalConstant = 15000;
    return t;
}
} // namespace

bool LineSettingsFromCodes(int baud, int parity, int dataBits, int stopBits, CLineSettings& line)
{
    static constexpr char kParityLetters[] = {'N', 'O', 'E'};
    if (baud <= 0 || parity < kParityNone || parity > kParityEven ||
        (stopBits != kOneStopBit && stopBits != kTwoStopBits))
        return false;
    line.m_nBaud = unsigned(baud);
    line.m_cParity = kParityLetters[parity];
    line.m_nDataBits = dataBits;
    line.m_nStopBits = stopBits == kTwoStopBits ? 2 : 1;
    return true;
}

bool LineSettingsFromPortInfo(const CCommPortInfo& info, CLineSettings& line)
{
    CLineSettings parsed;
    parsed.m_nBaud = ParseBaudText(info.m_strBaud);
    if (parsed.m_nBaud == 0 || !ParseFrameText(info.m_strFrame, parsed))
        return false;
    line = parsed;
    return true;
}

int OpenCommPort(const std::string& portName, int baud, int parity, int dataBits, int stopBits)
{
    if (IsPortOpen())
        return kCommPortOpened;
    CLineSettings line;
    const bool known = LineSettingsFromCodes(baud, parity, dataBits, stopBits, line);
    return OpenPortWithLine(portName, known ? &line : nullptr);
}

int OpenCommPortFromInfo(const CCommPortInfo& info)
{
    // The frame text is checked first, also while a port is open.
    CLineSettings line;
    if (!ParseFrameText(info.m_strFrame, line))
        return kPortInfoFailed;
    if (IsPortOpen())
        return kPortInfoAlreadyOpen;
    if (!LineSettingsFromPortInfo(info, line))
        return kPortInfoFailed;
    return OpenPortWithLine(info.m_strPortName, &line) == kCommPortOpened ? kPortInfoOpened : kPortInfoFailed;
}

void SetLinkTimeouts(int handle, uint32_t constantMs)
{
    PortSetTimeouts(handle, LinkTimeouts(constantMs));
}

int OpenRelayLink(const CCommPortInfo& info, bool remote)
{
    if (!(remote && IsPortOpen()))
    {
        if (int result = OpenCommPortFromInfo(info); result != kPortInfoOpened)
            return result;
    }
    // The time-outs are divided out of the baud text. A fresh open has proved it a baud the line takes; on a
    // modem link that stays up the record may hold anything, and a text with no positive number must not
    // reach the division.
    const unsigned baud = ParseBaudText(info.m_strBaud);
    if (baud == 0)
        return kPortInfoFailed;
    SetLinkTimeouts(PortHandle(), LinkTimeoutConstantMs(baud));
    ProtoSetCommPortHandle(PortHandle());
    ProtoSetUnitAddress(info.m_nUnitAddress);
    return kPortInfoOpened;
}

int CloseRelayLink(bool remote)
{
    if (remote)
        return 0;
    return ClosePort();
}

int HangUpModem()
{
    if (!IsPortOpen())
        return 0;
    const int handle = PortHandle();
    PortSetTimeouts(handle, HangUpTimeouts());
    // The modem takes "+++" as its escape only after a second of silence on either side.
    CTimeService::Instance().Pause(kModemGuardPauseMs);
    SendModemCommand(handle, "+++", 3);
    CTimeService::Instance().Pause(kModemGuardPauseMs);
    SendModemCommand(handle, "ATH\r", 4);
    return ClosePort();
}

int SendModemCommand(int handle, const char* text, size_t length)
{
    size_t written = 0;
    const bool sent = text && PortWrite(handle, text, length, written) == 0 && written == length;
    char reply[kModemReplyBytes];
    size_t got = 0;
    const bool answered = PortRead(handle, reply, sizeof reply, got) == 0 && got > 0;
    // Only the receive side is cleared: a line error needs no clearing here (the driver reports none that
    // stick), and what was written must still go out.
    PortPurgeReceive(handle);
    return sent && answered ? 1 : 0;
}
