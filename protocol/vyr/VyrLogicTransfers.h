#pragma once

#include "protocol/common/TransferResult.h"

class CMessObj;

namespace vyr
{
class CUserLogicalIO;
class CVyrFli;
class CVyrInNames;
class CVyrOutNames;
class CVyrPgmInputs;
class CVyrPgmOutputs;
struct CVyrOutputTimers;

// The programmable logic of a VYR relay and the name tables that go with it. Setting blocks are read with
// 3-4-x and written with 3-11-x (head byte 0x00), block sum and echo checked, writes retried; memory blocks are
// words at a relay address. Names travel as 8 characters: a read ends each with a zero, a write pads with
// blanks. A multi-block transfer runs its blocks in order and stops at the first failure, keeping what
// earlier blocks stored; a write sends nothing unless the password text has exactly 4 characters.

// The seven output-map values and the output timers travel in the relay's order: wire value w is record entry
// OutputEntry(w).
int OutputEntry(int wireValue);

// Blocks 3-4-1 to 3-4-4: input masks and functions, second masks, the logic word, 13 input names.
CTransferResult ReadVyrPgmInputs(CMessObj& link, CVyrPgmInputs& inputs);
CTransferResult WriteVyrPgmInputs(CMessObj& link, const CVyrPgmInputs& inputs);
// Blocks 3-4-5, 3-4-6, 3-4-7 and 3-4-15: output masks and logic words, status word and functions, 14 output
// names, the seven timers. A read stores wire value 1 also as the eighth mask; a write sends the eighth mask in
// its place when the transfer flag is above 0.
CTransferResult ReadVyrPgmOutputs(CMessObj& link, CVyrPgmOutputs& outputs);
CTransferResult WriteVyrPgmOutputs(CMessObj& link, const CVyrPgmOutputs& outputs);
// Block 3-4-15 alone.
CTransferResult ReadVyrOutputTimers(CMessObj& link, CVyrOutputTimers& timers);
CTransferResult WriteVyrOutputTimers(CMessObj& link, const CVyrOutputTimers& timers);

// The 32 forced-logical-input indices: 16 words at 0x0885; written as one block at 0x0881 that carries its own
// commit words and the password.
CTransferResult ReadVyrFliIndices(CMessObj& link, CVyrFli& fli);
CTransferResult WriteVyrFliIndices(CMessObj& link, const CVyrFli& fli);
// The 32 user names: 64 words at 0x0895 and at 0x08D5; a write ends with the commit at 0x0881.
CTransferResult ReadVyrFliNames(CMessObj& link, CVyrFli& fli);
CTransferResult WriteVyrFliNames(CMessObj& link, const CVyrFli& fli);

// The contact input names (the first 9 of the 13 of 3-4-4) and output names (the 7 of 3-4-7).
CTransferResult ReadVyrInputNames(CMessObj& link, CVyrInNames& names);
CTransferResult ReadVyrOutputNames(CMessObj& link, CVyrOutNames& names);
// 3-11-4: the 13 input name places, the record's 9 names first and blanks after them.
CTransferResult WriteVyrInputNames(CMessObj& link, const CVyrInNames& names);

// The user logical I/O of the plug-in's record: the configuration word and 9 output names (37 words at
// 0x0785), the 9 input names (36 words at 0x0805). The name writes are one block each that carries its own
// commit words (41 words at 0x0781, 40 at 0x0801); the configuration word alone is one word at 0x0785 and
// the commit at 0x0781.
CTransferResult ReadVyrUloNames(CMessObj& link, CUserLogicalIO& ulio);
CTransferResult ReadVyrUliNames(CMessObj& link, CUserLogicalIO& ulio);
CTransferResult WriteVyrUloNames(CMessObj& link, const CUserLogicalIO& ulio);
CTransferResult WriteVyrUliNames(CMessObj& link, const CUserLogicalIO& ulio);
CTransferResult WriteVyrUlioConfig(CMessObj& link, const CUserLogicalIO& ulio);
} // namespace vyr
