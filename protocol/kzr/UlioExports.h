#pragma once

#include "platform/Export.h"

class CUserLogicalIO;

// The user logical input and output exports of KzrProtocol. Each takes the caller's CUserLogicalIO record, moves
// it in place and returns 1 on success and 0 on failure (also for a null record). Reads need no password; every
// write sends nothing and returns 0 unless the record's password text has exactly 4 characters. The record's
// firmware version chooses how many output names travel: 16 from 5.2 (below the special numbers from 100 up),
// else 9. No export shows a message.

// Reads the configuration word and the output names (37 or 65 words at 0x0785).
QUOREL_EXPORT_C int GetUlOutputNames(CUserLogicalIO* record);
// Reads the first nine input names (36 words at 0x0805).
QUOREL_EXPORT_C int GetUlInputNames(CUserLogicalIO* record);
// Writes the configuration word and the output names (37 or 65 words at 0x0785), then commits at 0x0781; no
// commit after a refused block.
QUOREL_EXPORT_C int SendUlOutputNames(CUserLogicalIO* record);
// Writes 40 words at 0x0801: the commit words (0x0001, the password), a zero word and the nine input names. No
// separate commit follows.
QUOREL_EXPORT_C int SendUlInputNames(CUserLogicalIO* record);
// Writes the configuration word alone (one word at 0x0785), then commits at 0x0781; 1 only when both succeed.
QUOREL_EXPORT_C int SendUlioCfg(CUserLogicalIO* record);
