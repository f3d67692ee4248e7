#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

class CCommPortInfo;
struct CLineSettings;

// The main program's serial line to the relay: one port (the application's port handle, CLinkSlots), opened
// exclusively with the line settings of the document's port record, time-outs derived from the baud rate,
// handed to the bound protocol library, closed again after every relay operation except on a modem link, and
// hung up at the end of a modem connection. Results only: the callers show the messages. All of it runs on
// the user-interface thread and blocks it for up to the port's time-outs.

enum EOpenCommPortResult
{
    kCommPortOpened = 0,          // also when the port was open already
    kCommPortNotOpened = 1,       // the name leads to no device, or the device would not open
    kCommPortStateUnreadable = 2, // the line state could not be read or written
    kCommPortStateRefused = 3,    // the line refused the settings (baud, parity, data or stop bits)
};

enum EOpenPortInfoResult
{
    kPortInfoOpened = 0,
    kPortInfoAlreadyOpen = 1, // nothing done: the port is still open
    kPortInfoFailed = 2,      // the frame text does not parse, the baud text is no positive number, or the open failed
};

// Parity and stop-bit codes of OpenCommPort.
enum EParityCode
{
    kParityNone = 0,
    kParityOdd = 1,
    kParityEven = 2,
};
enum EStopBitsCode
{
    kOneStopBit = 0,
    kTwoStopBits = 2,
};

// The line settings of OpenCommPort's arguments: baud (positive), parity code, data bits and stop-bit code.
// False, with line unchanged, for a baud, parity or stop-bit code that names no line setting.
bool LineSettingsFromCodes(int baud, int parity, int dataBits, int stopBits, CLineSettings& line);
// The line settings a port record describes: parity, data and stop bits from its frame text ("None, 8, 1"),
// the baud from its baud text. False, with line unchanged, when the frame text does not parse or the baud
// text gives no positive number.
bool LineSettingsFromPortInfo(const CCommPortInfo& info, CLineSettings& line);

// Opens the named port (PortDevicePath) for this process alone, raw, RTS off, with the baud rate, parity code,
// data bits (4 to 8; the line takes 5 to 8) and stop-bit code. Returns at once with 0 when the port is open
// already. After a failure the port handle is -1.
int OpenCommPort(const std::string& portName, int baud, int parity, int dataBits, int stopBits);

// Opens the port of a port record: parity, data and stop bits from its frame text ("None, 8, 1"), the baud
// rate from its baud text. The frame text is checked first; then an open port gives 1 with nothing done.
int OpenCommPortFromInfo(const CCommPortInfo& info);

// The relay link's time-outs on a handle: 100 ms a byte for reads and writes plus constantMs, no interval limit.
void SetLinkTimeouts(int handle, uint32_t constantMs);

// Makes the link ready for a relay operation: opens the port of the record (or, with a modem link up - remote
// set and the port open - keeps it), sets the link time-outs from the baud (6000000 / baud ms) and hands the
// port and the record's unit address to the protocol library. 0 when ready; otherwise the result of
// OpenCommPortFromInfo with nothing else done (1: a direct port still open, not reconfigured). With a modem
// link up, a baud text that gives no positive number is refused with 2 and the link is left as it was.
// remote: the document's remote flag.
int OpenRelayLink(const CCommPortInfo& info, bool remote);

// Ends a relay operation: with remote set, keeps the port (the modem link stays up) and returns 0. Otherwise
// closes it, hands -1 to the protocol library and returns 0; 1 when there was nothing to close or the system
// refused.
int CloseRelayLink(bool remote);

// Ends a modem connection (and leaves a code-operated switch): with a port open, sets the hang-up time-outs
// (reads 500 ms, writes 15 s + 100 ms a byte), waits 1 s, sends "+++", waits 1 s, sends "ATH\r", closes the
// port and hands -1 to the protocol library. 0 when closed or nothing was open; 1 when the system refused to
// close. The remote flag is the caller's to clear.
int HangUpModem();

// Writes length bytes of text, then reads up to 100 bytes of the modem's echo and answer (discarded) within the
// port's time-outs and throws away what else waits in the receive queue. 1 when every byte was written and at
// least one came back, else 0.
int SendModemCommand(int handle, const char* text, size_t length);
