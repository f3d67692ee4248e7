#pragma once

#include "platform/Export.h"

class CFli;

// The forced-logical-input index and name exports of KzrProtocol. Each takes the caller's CFli record, moves it
// in place and returns 1 on success and 0 on failure (also for a null record). Every write sends nothing and
// returns 0 unless the record's password text has exactly 4 characters. No export shows a message.

// Reads the 32 index bytes (16 words at 0x0885). Nothing changes on failure.
QUOREL_EXPORT_C int GetFliIndices(CFli* record);
// Writes 20 words at 0x0881: the commit words (0x0001, the password) and a zero word ahead of the low bytes of
// the 32 indexes. The relay's answer to this block is the only acknowledgement: no separate commit follows.
QUOREL_EXPORT_C int SendFliIndices(CFli* record);
// Reads the 32 user names (64 words at 0x0895, then at 0x08D5), 8 characters each. After a failed second block
// names 0 to 15 stay replaced.
QUOREL_EXPORT_C int GetFliUsrNames(CFli* record);
// Writes the two name blocks, each name blank-padded to 8 characters, then commits at 0x0881. A failed block
// ends the export: neither the second block nor the commit is sent.
QUOREL_EXPORT_C int SendFliUsrNames(CFli* record);
