#pragma once

#include "platform/Export.h"

class CDateTime;
class CEnergizeOutputContacts;
class CInputContacts;
class CMessObj;
class CUnitInfo;
namespace vyr
{
class CVyrEnergizeOutputContacts;
}

// The exports both protocol libraries, KzrProtocol and VyrProtocol, offer under the same plain C names. Each
// library runs them on its own link object; callers load a library RTLD_LOCAL and resolve the names.
// Data-set exports return 1 on success and 0 on failure.

// ---------------------------------------------------------------------------------------------------------
// Connection

// The library's link object. Nothing in the system calls it; tests and diagnostics may.
QUOREL_EXPORT_C CMessObj* GetMessObj();

// Hands the library the caller's open port handle (-1: none), which every later exchange uses; returns it.
// The library never opens or closes the port. With no handle every exchange fails at its first frame.
QUOREL_EXPORT_C int SetCommPortHandle(int handle);

// Sets the unit address that every later command frame carries (its low 12 bits travel); returns it.
QUOREL_EXPORT_C int SetUnitAddress(int address);

// 10 when flag is non-zero, else 20. No other effect: it tells a caller that the library answers.
QUOREL_EXPORT_C int ProtocolDllTest(unsigned flag);

// ---------------------------------------------------------------------------------------------------------
// Unit identity, clock and control (a record each)
//
// Each takes the caller's record and returns 1 on success, 0 on failure; a null record gives 0 without I/O.
// A write sends nothing and returns 0 unless the record's password text has exactly 4 characters; reads
// change the record only as far as their exchanges succeeded. No export keeps the record.

// Reads the relay's identity: 3-0-0 (product id, model text), then 3-0-2 (catalog number with its dash after
// the eighth character, CPU, DSP, front-panel and rear-communication versions and their flags, serial
// number). No password. When the second read fails the record keeps the product id, the model text and the
// cleared version flags of the first.
QUOREL_EXPORT_C int GetUnitInfo(CUnitInfo* record);

// Reads the relay clock (3-4-14, block sum and echo checked) into hour, minute, second, day, month, the
// four-digit year (two-digit years below 80 are 20xx) and the status byte. No password. Nothing changes on
// failure.
QUOREL_EXPORT_C int GetDateTime(CDateTime* record);

// Sets the relay clock (3-11-14, block sum, retried) from hour, minute, second, day, month and year, each
// sent as one byte, the year as year mod 100. Uses the password.
QUOREL_EXPORT_C int SendDateTime(CDateTime* record);

// Trips the breaker (3-9-0, retried). Reads only the password text, the record's first member; VyrProtocol's
// callers pass their VYR output record, which begins the same way. Also exported as SendVyrTripCmd: one
// function under two names.
QUOREL_EXPORT_C int SendTripCmd(CEnergizeOutputContacts* record);
QUOREL_EXPORT_C int SendVyrTripCmd(CEnergizeOutputContacts* record);

// Closes the breaker (3-9-1, retried). Reads only the password text.
QUOREL_EXPORT_C int SendCloseCmd(CEnergizeOutputContacts* record);

// Energizes (pulses) the output contacts of the record's energize mask (3-9-2, block sum, retried): the low
// 16 bits, sent twice. Uses the password.
QUOREL_EXPORT_C int SendEnergizeBits(CEnergizeOutputContacts* record);

// The same energize command from the VYR plug-in's output record: the low 16 bits of its energize mask, sent
// twice. Uses the password.
QUOREL_EXPORT_C int SendVyrEnergizeBits(vyr::CVyrEnergizeOutputContacts* record);

// The reset command of the sealed-in alarm and user logical output dialogs (3-9-3, block sum, retried): the
// low byte of each of the two groups of eight values. Uses the password.
QUOREL_EXPORT_C int SendResetCmd(CEnergizeOutputContacts* record);

// Reads the three 16-bit contact input words (3-5-14, echo checked) into the record's first three values. No
// password; nothing changes on failure. VyrProtocol's callers pass their VYR contact record, whose first three
// values are the same words. Also exported as GetVyrContactInputs: one function under two names.
QUOREL_EXPORT_C int GetContactInputs(CInputContacts* record);
QUOREL_EXPORT_C int GetVyrContactInputs(CInputContacts* record);

// Reads the 32-bit contact feedback word (4 bytes of relay memory at 0x0634, 3-1-1, echo checked) into the
// record's feedback word. No password; nothing changes on failure.
QUOREL_EXPORT_C int GetContactFeedbacks(CInputContacts* record);

// ---------------------------------------------------------------------------------------------------------
// Resets and link test (no record, no password)

// Resets the relay's targets and alarms: command 3-0-5, acknowledged, retried up to four times, no pause.
QUOREL_EXPORT_C int ResetTargAlm();

// Resets the relay's peak demand values: command 3-0-6, acknowledged, retried up to four times, no pause.
QUOREL_EXPORT_C int ResetPeakDemand();

// Tests the link: sends 3-0-0 and takes any data frame that decodes as the answer. Runs outside the
// machine-wide lock with no retry and no pause; after a failure it drains the input. The monitor poll calls
// it before each refresh.
QUOREL_EXPORT_C int CommTest();
