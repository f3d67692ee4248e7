#pragma once

#include "platform/Export.h"

class CSettings;
class CConfig;
class CAlarm;
class CCounter;

// The KzrProtocol exports that move a KZR relay's settings groups, configuration, alarm thresholds and operation
// counters. Each takes the caller's record, moves it in place and returns 1 on success and 0 on failure (also
// for a null record). Reads need no password; every write sends nothing and returns 0 unless the record's
// password text has exactly 4 characters. None shows a message or keeps the record.

// Reads one settings group, chosen by m_nGroupId (8 primary, 9 alternate 1, 10 alternate 2; any other fails
// without I/O). The main block (3-4-g, 36 units, block sum and echo; byte 0 into m_nReplyHeader), then by the
// record's firmware, special-firmware flag, relay type and catalog the memory blocks (3-1-2 each, block sum and
// echo): the pickup words at base + 0x09 (5.2, not special), 32P-2/32N-2 at + 0x51 (above 1.79), 59G at + 0x61
// (4.1, not special, types 1-5), 47/21P at + 0x64 (5.0, not special, types 1-5; 26 words with 46A from 5.2) and
// synchronism check at + 0x55 (catalog character 3 'C', firmware 1.949 to 2.01 or from 3.05); base 0x0400,
// 0x0480 or 0x0500. After a failure the record keeps what the blocks before it stored.
QUOREL_EXPORT_C int GetSettings(CSettings* record);
// Writes one settings group: the main block (3-11-g, 37 units, head 0x20 and code 0xB0 + g, block sum, retried),
// then each memory block of the group's firmware (3-1-3, retried) followed by the password commit at
// base + 0x01. Stops at the first failed write or commit, with the blocks before it written in the relay. The
// record is never changed.
QUOREL_EXPORT_C int SendSettings(CSettings* record);

// Reads the configuration (3-4-11, 23 units, block sum and echo; byte 0 into m_nReplyHeader), and for firmware
// (m_fFirmware) 5.36 to 5.41 the front-panel words at 0x05A4 and 0x05B0 (3-1-2). After a failed memory read the
// block's values stay.
QUOREL_EXPORT_C int GetConfig(CConfig* record);
// Writes the configuration (3-11-11, 24 units, head 0x20 and code 0xBB, block sum, retried); for firmware 5.36 to
// 5.41 then the words at 0x05A4 and 0x05B0 (3-1-3, retried) and the commit at 0x0581. Leaves the record's unit
// name without trailing blanks and a test password the relay would not take as four blanks.
QUOREL_EXPORT_C int SendConfig(CConfig* record);

// Reads the 14 alarm thresholds (3-4-13, 13 units, block sum and echo); the spare is left alone. Nothing changes
// on failure.
QUOREL_EXPORT_C int GetAlarm(CAlarm* record);
// Writes the 14 alarm thresholds (3-11-13, 14 units, head 0x00 and code 0xBD, block sum, retried). No commit.
QUOREL_EXPORT_C int SendAlarm(CAlarm* record);

// Reads the 15 operation counters (3-3-2, 15 units, block sum and echo); the spares are left alone. Nothing
// changes on failure.
QUOREL_EXPORT_C int GetCount(CCounter* record);
// Writes the 15 operation counters (3-10-2, 16 units, head 0x00 and code 0xA2, block sum, retried). No commit.
QUOREL_EXPORT_C int SendCount(CCounter* record);
