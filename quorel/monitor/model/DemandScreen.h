#pragma once

#include "MonitorScreen.h"

#include <string>

class CMeteringDemand;
class CPeakData;

// The Demand Values window: the caption by the wiring, the four currents, then (unless the catalog number starts
// with "737") the three-phase totals and, on a wye-connected relay, the per-phase powers; the layout withdraws
// what the relay does not measure.
CMonitorScreen DemandScreen(const CMeteringDemand& demand, const std::string& strCatalog);
// The report copy takes what the screen shows: the flags and currents always, the powers shown; powers the
// screen withdraws keep their earlier values in the copy.
void CopyShownDemand(const CMeteringDemand& demand, const std::string& strCatalog, CMeteringDemand& copy);

// The Max/Min Demand Values window: caption by the maximum record's wiring, the minimum column group, then the
// maximum one, each with the rows its record's wiring and the catalog number allow.
CMonitorScreen MaxMinDemandScreen(const CPeakData& maximum, const CPeakData& minimum, const std::string& strCatalog);
// The report copy of one record takes its flags and the entries the screen shows.
void CopyShownPeaks(const CPeakData& peaks, const std::string& strCatalog, CPeakData& copy);
// Before the first read: flags 0, every value 0, every date "01/01/1990" and every time "00:00".
void ClearPeaks(CPeakData& peaks);
