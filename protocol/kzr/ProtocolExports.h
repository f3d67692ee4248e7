#pragma once

#include "platform/Export.h"

class CMessObj;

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
// Resets and link test (no record, no password)

// Resets the relay's targets and alarms: command 3-0-5, acknowledged, retried up to four times, no pause.
QUOREL_EXPORT_C int ResetTargAlm();

// Resets the relay's peak demand values: command 3-0-6, acknowledged, retried up to four times, no pause.
QUOREL_EXPORT_C int ResetPeakDemand();

// Tests the link: sends 3-0-0 and takes any data frame that decodes as the answer. Runs outside the
// machine-wide lock with no retry and no pause; after a failure it drains the input. The monitor poll calls
// it before each refresh.
QUOREL_EXPORT_C int CommTest();
