#pragma once

#include "platform/Export.h"

class CPgmInputs;
class CPgmOutputs;
class CTimeDelays;

// The programmable logic exports of KzrProtocol. Each takes the caller's record, moves it in place and returns 1
// on success and 0 on failure (also for a null record). A read keeps what its earlier blocks filled when a later
// one fails; a write sends nothing and returns 0 unless the record's password text has exactly 4 characters, and
// stops at the first refused block, leaving the blocks already accepted uncommitted. The record's firmware
// version chooses the memory blocks: from 5.1 (and below the special numbers from 100 up) the control map and
// names and the targets, from 5.2 the output pickup and dropout timers. No export shows a message.

// Reads the input map: setting blocks 3-4-1 to 3-4-4, then for firmware 5.1 the control map (masks E and D)
// and the control names from memory at 0x0180, 0x019D and 0x0134.
QUOREL_EXPORT_C int ReceivePgmInputs(CPgmInputs* record);
// Writes the input map: 3-11-1, 3-11-2, 3-11-4, 3-11-3 (head byte 0xFF), then for firmware 5.1 the three memory
// blocks and the commit at 0x0001.
QUOREL_EXPORT_C int SendPgmInputs(CPgmInputs* record);

// Reads the output map: setting blocks 3-4-5, 3-4-6, 3-4-7 and 3-4-15; for firmware 5.2 the timers at 0x0368;
// for firmware 5.1 the targets at 0x0380, 0x0308 and 0x0338. The record's relay type chooses the row layout of
// block 6 (type 1: 32 rows; others: 31 rows, the last one 255); row 0 always reads 0, and AND masks 6 and 7 take
// copies of OR masks 0 and 1.
QUOREL_EXPORT_C int ReceivePgmOutputs(CPgmOutputs* record);
// Writes the output map: 3-11-5 to 3-11-7 and 3-11-15 (head byte 0xFF); for firmware 5.2 the timers and a commit
// at 0x0201; for firmware 5.1 the targets and a commit at 0x0201. For relay type 1 the record's OR masks 0 and 1
// first take the values of AND masks 6 and 7.
QUOREL_EXPORT_C int SendPgmOutputs(CPgmOutputs* record);

// Reads the eight output timers (3-4-15). Nothing changes on failure.
QUOREL_EXPORT_C int GetPgmOutputTimers(CTimeDelays* record);
// Writes them (3-11-15, head byte 0x00, three zero bytes after the timers). No commit.
QUOREL_EXPORT_C int SendPgmOutputTimers(CTimeDelays* record);
