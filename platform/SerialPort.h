#pragma once

#include "Export.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The serial line as the relay software sees it: a "port handle" is a file descriptor (-1 when none).
// The program opens the port, sets its line and time-outs, and hands the handle to the protocol libraries,
// which read and write it; the time-outs belong to the handle, so every library in the process sees them.

inline constexpr int kInvalidPortHandle = -1;

// Line settings. Parity is one of 'N', 'E', 'O', 'M', 'S'; stop bits 1 or 2 (1.5 is given as 15 and sent as 2).
struct CLineSettings
{
    unsigned m_nBaud = 9600;
    char m_cParity = 'N';
    int m_nDataBits = 8;
    int m_nStopBits = 1;
};

// Read and write time-outs in milliseconds, with the serial driver's classic meaning:
// - a read waits at most ReadTotalConstant + ReadTotalMultiplier x bytes asked for (0 and 0: no total limit),
//   and at most ReadInterval between two bytes once the first has come (0: no interval limit);
// - ReadInterval = kMaxTimeout with both totals 0: a read returns at once with what has arrived;
// - ReadInterval = kMaxTimeout, ReadTotalMultiplier = kMaxTimeout and 0 < ReadTotalConstant < kMaxTimeout:
//   a read returns at once with what has arrived, or waits up to ReadTotalConstant for the first byte;
// - a write waits at most WriteTotalConstant + WriteTotalMultiplier x bytes (0 and 0: no limit).
// A read or write that ends at its limit returns the bytes moved so far; that is not an error.
struct CPortTimeouts
{
    static constexpr uint32_t kMaxTimeout = 0xFFFFFFFFu;
    uint32_t m_nReadInterval = 0;
    uint32_t m_nReadTotalMultiplier = 0;
    uint32_t m_nReadTotalConstant = 0;
    uint32_t m_nWriteTotalMultiplier = 0;
    uint32_t m_nWriteTotalConstant = 0;
};

// Modem status bits returned by PortModemStatus.
enum EModemStatus : unsigned
{
    kModemCts = 0x10,
    kModemDsr = 0x20,
    kModemRing = 0x40,
    kModemRlsd = 0x80, // carrier detect
};

// Result of PortFlush when the device has no transmit queue to wait for (a pseudo-terminal); callers tolerate it.
inline constexpr int kPortFlushNotSupported = -1;

// Opens a device for this process alone (O_NOCTTY, close-on-exec, TIOCEXCL, an flock) in raw mode, 9600 8N1,
// RTS off. Returns the handle, or -1 with the system error in error. Time-outs start at a 5 s read and write
// limit so that nothing waits for ever before the caller sets its own.
QUOREL_EXPORT int PortOpen(const std::string& device, int& error);

// Restores the line settings the device had before PortOpen and closes it. Returns 0 or the system error.
QUOREL_EXPORT int PortClose(int handle);

// Sets baud, parity, data bits and stop bits. Returns 0, or EINVAL for a value the line cannot take, or the
// system error.
QUOREL_EXPORT int PortSetLine(int handle, const CLineSettings& settings);

// The baud rates PortSetLine takes, slowest first.
QUOREL_EXPORT std::vector<unsigned> PortBaudRates();

// The line settings a handle has now (parity 'N', 'E', 'O', 'M' or 'S'; stop bits 1 or 2). Returns 0, or EINVAL
// for a speed outside the table PortSetLine takes, or the system error; settings is left as it was on failure.
QUOREL_EXPORT int PortGetLine(int handle, CLineSettings& settings);

// Time-outs of a handle. Works on any open descriptor, also one this layer did not open.
QUOREL_EXPORT int PortSetTimeouts(int handle, const CPortTimeouts& timeouts);
QUOREL_EXPORT CPortTimeouts PortGetTimeouts(int handle);

// Writes count bytes within the write time-outs; written receives the bytes written. Returns 0 (a short
// count means the limit passed) or the system error.
QUOREL_EXPORT int PortWrite(int handle, const void* data, size_t count, size_t& written);

// Reads up to count bytes within the read time-outs; got receives the bytes read. Returns 0 (a short count
// means the limit passed) or the system error. longestWaitMs, when given, receives the longest the read waited for
// a byte that came (before the first byte, or between two).
QUOREL_EXPORT int PortRead(int handle, void* data, size_t count, size_t& got, unsigned* longestWaitMs = nullptr);

// Waits at most ms for input: true as soon as a byte waits to be read (or the other end hung up, which a read then
// tells), false when nothing came meanwhile or the handle cannot be waited on. The time-outs are not used.
QUOREL_EXPORT bool PortWaitInput(int handle, unsigned ms);

// Which opening of a port a handle is: a number PortOpen gives each port it opens, never the same twice in a
// process; 0 for a handle this layer did not open. What a peer still owes in answer to one opening of a line is
// nothing the next opening waits for.
QUOREL_EXPORT unsigned long long PortOpening(int handle);

// Throws away what waits in the receive and transmit queues. Returns 0 or the system error.
QUOREL_EXPORT int PortPurge(int handle);
// Throws away what waits in the receive queue only; what was written still goes out. Returns 0 or the system
// error.
QUOREL_EXPORT int PortPurgeReceive(int handle);

// Waits until everything written has left. Returns 0, kPortFlushNotSupported, or the system error.
QUOREL_EXPORT int PortFlush(int handle);

// Modem status lines (EModemStatus bits). Returns 0 or the system error.
QUOREL_EXPORT int PortModemStatus(int handle, unsigned& status);

// Raises or drops the RTS and DTR lines. Returns 0 or the system error (a pseudo-terminal has no lines:
// callers that only tidy up may ignore it).
QUOREL_EXPORT int PortSetRts(int handle, bool on);
QUOREL_EXPORT int PortSetDtr(int handle, bool on);

// A readable text for a system error number, as the port functions return them.
QUOREL_EXPORT std::string PortErrorText(int error);
