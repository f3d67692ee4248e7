#pragma once

#include "platform/SerialPort.h"

#include <cstdint>
#include <string_view>

// How the relay line is set up from the texts the program keeps ("9600", "None, 8, 1") and the time-outs
// every relay exchange relies on.

// The decimal number at the start of a baud text ("9600"); 0 when the text starts with no positive number.
unsigned ParseBaudText(std::string_view text);

// Parity, data bits and stop bits of a frame text such as "None, 8, 1", "Even, 7, 1" or "None - 8 - 1": the
// first of 'N', 'O', 'E' (either case) gives the parity; from there the first digit '4' to '8' the data bits;
// from there the first digit '0' to '2' the stop bits ('2' two, '0' and '1' one). False, with line left as
// it was, when any of the three is missing. The baud is not touched.
bool ParseFrameText(std::string_view text, CLineSettings& line);

// The read and write time-out constant of a relay link: 6000000 / baud milliseconds (625 at 9600 baud).
// baud must be positive; 0 gives the constant of 1 baud rather than a division by zero.
uint32_t LinkTimeoutConstantMs(unsigned baud);

// The relay link's time-outs: no interval limit, 100 ms a byte for reads and writes, plus the constant.
CPortTimeouts LinkTimeouts(uint32_t constantMs);
