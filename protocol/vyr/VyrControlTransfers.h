#pragma once

#include "protocol/common/TransferResult.h"

class CMessObj;

namespace vyr
{
class CVyrEnergizeOutputContacts;
class CVyrPgmLogIO;
class CVyrPgmLogInput;
class CVyrPgmPhysicalIO;

// Forcing, resets and the logical input/output status of a VYR relay. The forcing state lives in relay memory
// (read with 3-1-1, echo checked); the forcing and reset commands are 3-9-x writes with the password, block
// sum and retry. A write sends nothing unless the password text has exactly 4 characters.

// The forcing state of the physical inputs (9 bytes at 0x0824) or outputs (at 0x0828), by the record's kind:
// every forced point gets 'E' or 'D'; points not forced keep their characters.
CTransferResult ReadVyrForcePhys(CMessObj& link, CVyrPgmPhysicalIO& io);
// Builds the three masks from the state characters (kept in the record) and sends them: 3-9-5 for the inputs,
// 3-9-7 for the outputs.
CTransferResult WriteVyrForcePhys(CMessObj& link, CVyrPgmPhysicalIO& io);
// The forcing state of the 32 logical inputs (8 bytes at 0x082C): marks and state characters of every input.
CTransferResult ReadVyrFliInfo(CMessObj& link, CVyrPgmLogInput& inputs);
// 3-9-6: the forced and energized masks from the state characters; the record stays as it is.
CTransferResult WriteVyrFliInfo(CMessObj& link, const CVyrPgmLogInput& inputs);
// 3-9-3 with the two selection sets; on a three-winding model also the two third-winding bytes at 0x05A4 and
// the commit at 0x05A0.
CTransferResult WriteVyrReset(CMessObj& link, const CVyrEnergizeOutputContacts& reset);
// 3-0-7: the 32 status bytes; with extension, also 4 bytes at 0x0818 and 8 bytes at 0x0834. Every group's flags
// are spread from the status bytes the record then holds.
CTransferResult ReadVyrLogIoStatus(CMessObj& link, CVyrPgmLogIO& status, bool extension);
} // namespace vyr
