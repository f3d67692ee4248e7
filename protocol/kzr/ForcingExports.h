#pragma once

#include "platform/Export.h"

class CPgmLogIO;
class CPgmLogInput;
class CPgmPhysicalIO;

// Forcing of the relay's logical inputs and physical inputs and outputs, and the logical input and output
// status (KzrProtocol only). Each returns 1 on success and 0 on failure; a null record fails without I/O; no
// messages. The two Send exports are refused without I/O unless the record's password text has exactly 4
// characters.

// Reads the forced and state masks of the 32 forced logical inputs (memory read of 8 bytes at 0x062C, echo
// checked) into m_dwForcedMask and m_dwStateMask, then gives each input its flag ('F' forced, blank not) and
// its code ('E' forced on, 'D' forced off, 'N' not forced). Nothing changes on failure.
QUOREL_EXPORT_C int GetFliInfo(CPgmLogInput* record);

// Forces the logical inputs as their codes say ('E' on, 'D' off, any other not forced): 3-9-6 with the
// password, 0x00, 0x96, four 0xFF bytes, the forced and state masks, four zeros and the block sum; retried.
// The record is not changed.
QUOREL_EXPORT_C int SendFliInfo(CPgmLogInput* record);

// Reads the forced and state masks of the physical contacts (9 bytes at 0x0624 for relay type 4, 0x0628 for the
// others; echo checked) into m_dwForcedMask and m_dwStateMask and gives each contact of the type its code; an
// unforced contact gets 'N' on relay type 4 and keeps its code on the others. Nothing changes on failure.
QUOREL_EXPORT_C int GetForcePhys(CPgmPhysicalIO* record);

// Sets the included, forced and state masks from the codes of the relay type's contacts (the record keeps
// them) and forces the contacts: 3-9-5 (relay type 4) or 3-9-7 with the password, 0x00, 0x95 or 0x97, the three
// masks, four zeros and the block sum; retried.
QUOREL_EXPORT_C int SendForcePhys(CPgmPhysicalIO* record);

// Reads the logical I/O status: 3-0-7 (13 units, block sum and echo checked) gives the two groups of status
// bytes and their flags; then, by the record's firmware version, the single status byte at 0x0638 (above 4.13
// and below 4.15), the first read's extra byte (below 5.1) or 4, 5 or 7 bytes at 0x0634 of which 3, 5 or 7 are
// extra bytes (5.1 to 100). A failed first read changes nothing; a failed second read keeps what the first
// stored. The record keeps the relay's slot layout, in which more than three extra bytes take the places of the
// first group-2 status bytes; their flags stay whole.
QUOREL_EXPORT_C int GetLogIoStatus(CPgmLogIO* record);
