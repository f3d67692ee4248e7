#pragma once

#include "platform/Export.h"

class COutNames;
class CInNames;
class CMasterTrip;
class CBftData;
class CGlobRegMapping;
class CUserDisplayMsgs;
class CUserReg;

// The name, master trip, breaker failure, register and message exports, which both protocol libraries offer
// under the same plain C names. Each takes the caller's record, moves it in place and returns 1 on success and
// 0 on failure (also for a null record). Reads need no password; every write sends nothing and returns 0 unless
// the record's password text has exactly 4 characters. No export shows a message or keeps the record.

// Reads the 14 output contact names (3-4-7, 39 units, block sum and echo), 8 characters each. Nothing changes on
// failure.
QUOREL_EXPORT_C int GetUserNames(COutNames* record);
// Reads the 13 input contact names (3-4-4, 37 units, block sum and echo). Nothing changes on failure.
QUOREL_EXPORT_C int GetInUserNames(CInNames* record);

// Reads the master trip output mask (3-3-3, 5 units, block sum and echo; least significant byte first).
QUOREL_EXPORT_C int GetMtripOutputs(CMasterTrip* record);
// Writes the master trip output mask (3-10-3, 6 units: password, 0x00, 0xA3, the mask least significant byte
// first; block sum, retried). No commit.
QUOREL_EXPORT_C int SendMtripOutputs(CMasterTrip* record);

// Reads the breaker failure settings (3-3-4, 7 units); the two dropout delays arrive in units of 25 cycles.
QUOREL_EXPORT_C int GetBrkrFail(CBftData* record);
// Writes them (3-10-4, 8 units: password, 0x20, 0xA4, eleven data bytes; block sum, retried); each dropout
// delay goes as its value divided by 25 (toward zero). No commit.
QUOREL_EXPORT_C int SendBrkrFail(CBftData* record);

// Reads the global register mapping: 34 words at 0x0A05 (3-1-2): the number to transmit, the 32 register
// numbers, the security mask, each a 16-bit word.
QUOREL_EXPORT_C int GetGlobReg(CGlobRegMapping* record);
// Writes the 34 words (3-1-3, 25 units, retried), each the member's low 16 bits, then commits at 0x0A01
// (retried); no commit after a refused block.
QUOREL_EXPORT_C int SendGlobReg(CGlobRegMapping* record);

// Reads the user display messages: the count and the four 20-character lines (41 words at 0x0B85), then the 32
// message values (32 words at 0x0BAE). After a failed second block the count and the lines stay replaced.
QUOREL_EXPORT_C int GetUsrMsg(CUserDisplayMsgs* record);
// Writes the two blocks (each line blank-padded to 20 characters) and commits at 0x0B81 (retried). A failed
// block ends the export: neither a later block nor the commit is sent.
QUOREL_EXPORT_C int SendUsrMsg(CUserDisplayMsgs* record);

// Reads the 32 user definable registers from 64 words at 0x0A85 and 64 words at 0x0AC5: rows 0 to 5 of each
// register and its four texts (type, size, kind, format) from the codes. After a failed second block registers
// 0 to 15 stay replaced.
QUOREL_EXPORT_C int GetConfigReg(CUserReg* record);
// As GetConfigReg, for the VYR plug-in: the numbers only, the texts are left as they were.
QUOREL_EXPORT_C int GetVyrConfigReg(CUserReg* record);
// Writes the two 64-word blocks and commits at 0x0A81 with a single attempt. A failed block ends the export:
// neither a later block nor the commit is sent.
QUOREL_EXPORT_C int SendConfigReg(CUserReg* record);
