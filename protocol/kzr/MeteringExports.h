#pragma once

#include "platform/Export.h"

class CMeteringDemand;
class CMeteringLoad;
class CPQMMonitorValues;
class CPeakData;

// Live metering of a KZR relay, for the monitor windows (KzrProtocol only). Reads only, no password; every
// reply is taken with its echo byte checked and without a block sum. Each returns 1 on success and 0 on
// failure; a null record fails without I/O.

// Load values. The caller sets m_RelayType, m_Firmware and m_VTConnection. Reads 3-5-1 (35 units), then
// memory reads of bytes as the relay type and firmware ask: 0x0190 (6 bytes for types 3 and 7, 12 with the
// auxiliary voltage for 4, 5 and 8), 0x0196 (types 4 and 5 on firmware 4.1 to 100) and 0x01A1 (types 2 and up
// with VT connection 0 or 1 on firmware 4.1 to 100). A failed step ends the export with 0; the values earlier
// steps stored stay in the record, the rest keep what the caller left there.
QUOREL_EXPORT_C int GetLoadMeterVals(CMeteringLoad* record);

// Load currents only: 3-5-5 (4 units) into m_IA, m_IB, m_IC and m_IN; nothing changes on failure.
QUOREL_EXPORT_C int GetLoadMeterCurrs(CMeteringLoad* record);

// Demand values: 3-5-2 (12 units) into every member; nothing changes on failure.
QUOREL_EXPORT_C int GetDemandVals(CMeteringDemand* record);

// Maximum (m_Maximum non-zero, 3-5-3) or minimum (3-5-4) demand values with their dates and times: 32 units
// into m_Flags and the twelve entries; nothing changes on failure.
QUOREL_EXPORT_C int GetPeakVals(CPeakData* record);

// Power-quality monitoring: eight memory reads of words (the counters-reset stamp at 0x0A81, the worst-case
// blocks at 0x0A88 to 0x0AD8, the counters at 0x0AE8). A failed read ends the export with 0; the blocks read
// before it stay in the record.
QUOREL_EXPORT_C int GetMonitorPQMVals(CPQMMonitorValues* record);
