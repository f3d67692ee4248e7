#pragma once

#include "MonitorScreen.h"

class CPQMMonitorValues;

// The Monitoring PQM window: the counters-reset date and time, each swell and sag row's counter and worst-case
// record, the overvoltage, undervoltage, harmonic event and interruption counters. Numbers as they are, dates as
// their 11 characters; nothing is withdrawn.
CMonitorScreen PqmScreen(const CPQMMonitorValues& values);
// Before the first read: every date "01/01/1990", every time "00:00", every counter and value 0; the relay type
// given.
void ClearPqmValues(CPQMMonitorValues& values, int nRelayType);
