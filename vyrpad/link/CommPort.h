#pragma once

#include "quorel/records/CommPortInfo.h"

#include "platform/SerialPort.h"

#include <cstdint>
#include <string>

namespace vyr
{
// The plug-in's own serial port for direct access: the protocol proxy configures it from the program's port record
// and opens it around each relay call (or once for a batch); the protocol library reads and writes the handle.
// It only opens, sets up and closes the port.
class CCommPort
{
public:
    // The parity and stop-bit codes of the frame text.
    enum EParity : uint8_t
    {
        kParityNone = 0,
        kParityOdd = 1,
        kParityEven = 2,
    };
    enum EStopBits : uint8_t
    {
        kOneStopBit = 0,
        kTwoStopBits = 2,
    };

    CCommPort() = default;
    ~CCommPort();
    CCommPort(const CCommPort&) = delete;
    CCommPort& operator=(const CCommPort&) = delete;

    // Copies the record (not its handle) and takes the port name (trailing blanks stripped), parity, data and stop
    // bits from its frame text ("None, 8, 1": parity NONE, ODD or EVEN in any case, anything else none; the first
    // character of the data-bits part as a digit; two stop bits when that part begins with '2', else one) and the
    // baud from its baud text. With bOpenNow, opens the port and answers false when that fails; true otherwise.
    // A null record changes nothing and answers false.
    bool Configure(const CCommPortInfo* pRecord, bool bOpenNow);

    // Opens the port the name leads to (a COM port name as the program's profile maps it, or a device path): a
    // terminal device only, for this process alone, raw, RTS off, with the configured line and the relay link's
    // time-outs (6000000 / baud ms plus 100 ms a byte). The handle, or -1 when the device cannot be opened or set
    // up (a handle obtained before the line was refused is kept for Close).
    int Open();
    // Closes the handle held (also one whose set-up failed); the handle becomes -1 and the open flag 0. True when
    // the system closed it; false when there was nothing to close or the system refused.
    bool Close();

    // The line Open sets: baud, parity letter, data bits and stop bits (1 or 2).
    CLineSettings GetLineSettings() const;

    bool IsOpen() const { return m_bOpen != 0; }
    int GetHandle() const { return m_hPort; }
    const std::string& GetPortName() const { return m_strPortName; }
    uint8_t GetParity() const { return m_nParity; }
    uint8_t GetDataBits() const { return m_nDataBits; }
    int32_t GetBaudRate() const { return m_nBaudRate; }
    uint8_t GetStopBits() const { return m_nStopBits; }

private:
    int32_t m_bOpen = 0;
    CCommPortInfo m_record;
    std::string m_strPortName;
    int32_t m_bOpenNow = 0;
    uint8_t m_nParity = kParityNone;
    uint8_t m_nDataBits = 8;
    int32_t m_nBaudRate = 9600;
    uint8_t m_nStopBits = kOneStopBit;
    int m_hPort = kInvalidPortHandle;
};
} // namespace vyr
