#pragma once

#include "platform/Export.h"

class CPqmSettings;

// The power-quality settings of a KZR relay (KzrProtocol only): one block of 27 words at 0x1085 (address unit
// 0x10, 0x85, 27; 20 units) and its password commit at 0x1081. Each returns 1 on success and 0 on failure; a
// null record fails without I/O. Neither shows a message.

// Reads the block (3-1-2, echo checked, no block sum) into the record's settings; the index fields, texts and
// password are never touched, and nothing changes on failure.
QUOREL_EXPORT_C int GetPQMSettings(CPqmSettings* record);

// Writes the record's settings (3-1-3, block sum, retried), then commits. Refused without I/O unless the
// password text has exactly 4 characters; a failed block sends no commit. 1 only when both succeeded.
QUOREL_EXPORT_C int SendPQMSettings(CPqmSettings* record);
