#pragma once

#include "platform/Export.h"

#include <cstdint>

class CCommunication;

// The relay's communication settings. GetComm and SendComm are offered by both protocol libraries, the UCA and
// DNP 3.0 exports by KzrProtocol only. Each returns 1 on success and 0 on failure; a null record or data
// pointer fails without I/O.

// Reads the relay's serial port settings (3-3-1, 9 units, block sum and echo checked) into the record: unit
// address, port codes, IRIG-B mode (its low two bits), two further values, ten parameters and the mode
// parameters. The password and the spare are not touched; on failure nothing is.
QUOREL_EXPORT_C int GetComm(CCommunication* record);

// Writes the record's port settings (3-10-1, 10 units: password, 0x00, 0xA1, the port block, block sum;
// retried). Refused without I/O unless the password text has exactly 4 characters. On success the library
// takes the record's unit address for every later command frame, since the relay answers at it from then on.
QUOREL_EXPORT_C int SendComm(CCommunication* record);

// Reads the UCA network settings into the 64 consecutive 32-bit values of the UCA record's data part, from its
// first member: two memory reads of 64 words at 0x0C80 and 0x0CC0 (echo checked, no block sum). Nothing
// changes unless both succeeded.
QUOREL_EXPORT_C int GetUCASettings(int32_t* settings);

// Writes the 64 values as two memory blocks of 64 words at 0x0C85 and 0x0CC5 (block sum, retried), then the
// password commit at 0x0C81. Refused without I/O unless password has exactly 4 characters. A failed block shows
// "Failed in 1st message" or "Failed in 2nd message" and the other block is still sent, but no commit follows;
// a failed commit shows "Failed in WritePassword". 1 only when both blocks and the commit succeeded.
QUOREL_EXPORT_C int SendUCASettings(int32_t* settings, const char* password);

// Reads the DNP 3.0 parameters into the 27 consecutive 32-bit values of the DNP record's parameter block: one
// memory read of 22 words at 0x0D80 (echo checked, no block sum). Nothing changes on failure.
QUOREL_EXPORT_C int GetDNP_ParamSettings(int32_t* parameters);

// Writes the 27 values as one block of 22 words at 0x0D85 (block sum, retried), then the password commit at
// 0x0D81. Refused without I/O unless password has exactly 4 characters. A failed block shows "Failed in 1st
// message" and sends no commit; a failed commit shows "Failed in WritePassword". 1 only when both succeeded.
QUOREL_EXPORT_C int SendDNP_ParamSettings(int32_t* parameters, const char* password);
