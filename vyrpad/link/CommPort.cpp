/*
 * Opens, sets up and closes the serial line for relay calls, from settings held as text. Configure
 * takes the port record apart into name, parity, data bits, stop bits and baud; Open later turns
 * these into a device path and line settings, so Configure comes first. The handle and the open
 * flag are separate state: a refused line leaves a handle with the flag still 0, and Close goes by
 * the handle.
 */
#include "CommPort.h"

#include "quorel/link/PortDevice.h"

#include "protocol/link/LinkSettings.h"

#include <cctype>
#include <charconv>
#include <string_view>

namespace vyr
{
namespace
{
// The casts to unsigned char matter: isspace is undefined for a negative char, which a byte above
// 127 can be.
std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

// Only text is raised to upper case, so word must be given in capitals: "Odd" matches "ODD".
bool EqualsNoCase(std::string_view text, std::string_view word)
{
    if (text.size() != word.size())
        return false;
    for (size_t i = 0; i < text.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(text[i])) != word[i])
            return false;
    return true;
}

char ParityLetter(uint8_t nParity)
{
    switch (nParity)
    {
    case CCommPort::kParityOdd:
        return 'O';
    case CCommPort::kParityEven:
        return 'E';
    default:
        return 'N';
    }
}
} // namespace

CCommPort::~CCommPort()
{
    Close();
}

bool CCommPort::Configure(const CCommPortInfo* pRecord, bool bOpenNow)
{
    if (!pRecord)
        return false;
    m_record.Copy(*pRecord);
    m_bOpenNow = bOpenNow ? 1 : 0;

    std::string_view name = m_record.m_strPortName;
    while (!name.empty() && name.back() == ' ')
        name.remove_suffix(1);
    m_strPortName = std::string(name);

    // The frame text: parity, then data bits, then the rest as the stop bits.
    const std::string_view frame = m_record.m_strFrame;
    const size_t first = frame.find(',');
    // "None, 8, 1" gives first 4 and second 7, so the data part is " 8", trimmed to "8". Without a
    // second comma the length below is huge, and substr cuts it at the end of the text.
    const size_t second = first == std::string_view::npos ? first : frame.find(',', first + 1);
    const std::string_view parity = Trimmed(frame.substr(0, first));
    const std::string_view data =
        first == std::string_view::npos ? std::string_view{} : Trimmed(frame.substr(first + 1, second - first - 1));
    const std::string_view stop =
        second == std::string_view::npos ? std::string_view{} : Trimmed(frame.substr(second + 1));

    m_nParity = EqualsNoCase(parity, "ODD") ? kParityOdd : EqualsNoCase(parity, "EVEN") ? kParityEven : kParityNone;
    // A data-bits part that does not start with a digit gives 0, which no line takes: the open then fails.
    m_nDataBits = !data.empty() && std::isdigit(static_cast<unsigned char>(data[0])) ? uint8_t(data[0] - '0') : 0;
    m_nStopBits = !stop.empty() && stop[0] == '2' ? kTwoStopBits : kOneStopBit;

    const std::string_view baud = Trimmed(m_record.m_strBaud);
    int32_t nBaud = 0;
    const auto [end, error] = std::from_chars(baud.data(), baud.data() + baud.size(), nBaud);
    (void)end;
    // Text with no leading number, an overflow, zero and a negative value all give 0; digits
    // followed by other text still count, so "9600x" gives 9600.
    m_nBaudRate = error == std::errc() && nBaud > 0 ? nBaud : 0;

    if (bOpenNow)
        return Open() != kInvalidPortHandle;
    return true;
}

int CCommPort::Open()
{
    if (m_hPort != kInvalidPortHandle)
        Close();
    const std::string device = PortDevicePath(m_strPortName);
    if (device.empty())
        return kInvalidPortHandle;
    int error = 0;
    // PortOpen takes terminal devices only, exclusively, never as the controlling terminal.
    m_hPort = PortOpen(device, error);
    if (m_hPort == kInvalidPortHandle)
        return kInvalidPortHandle;

    const CLineSettings line = GetLineSettings();
    if (PortSetLine(m_hPort, line) != 0)
        return kInvalidPortHandle; // the handle stays for Close
    // The protocol library waits on the handle with the time-outs it carries: those of the relay link.
    PortSetTimeouts(m_hPort, LinkTimeouts(LinkTimeoutConstantMs(line.m_nBaud)));
    m_bOpen = 1;
    return m_hPort;
}

CLineSettings CCommPort::GetLineSettings() const
{
    CLineSettings line;
    line.m_nBaud = static_cast<unsigned>(m_nBaudRate);
    line.m_cParity = ParityLetter(m_nParity);
    line.m_nDataBits = m_nDataBits;
    line.m_nStopBits = m_nStopBits == kTwoStopBits ? 2 : 1;
    return line;
}

bool CCommPort::Close()
{
    m_bOpen = 0;
    if (m_hPort == kInvalidPortHandle)
        return false;
    const int result = PortClose(m_hPort);
    // The handle is forgotten even if the system refused, so a later Close cannot close a number
    // that may by then belong to another file.
    m_hPort = kInvalidPortHandle;
    return result == 0;
}
} // namespace vyr
