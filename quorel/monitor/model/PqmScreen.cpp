/*
 * Turns a power quality record into window texts keyed by control id, and puts such a record back
 * to its state before the first read. PqmScreen builds a new screen on each call and leaves the
 * record unchanged, so it can run again after any read or clear. Both paths walk the swell and sag
 * arrays by duration class, and that same index picks the row of control ids, so the id tables and
 * the record's arrays must keep one order.
 */
#include "PqmScreen.h"

#include "MonitorIds.h"
#include "MonitorTexts.h"

#include "quorel/records/PQMMonitorValues.h"

#include <string>

namespace
{
std::string Number(int32_t lValue)
{
    return std::to_string(lValue);
}

// The counter comes separately because the record keeps counters and worst cases in different
// arrays; the caller must take both from the same class.
void ShowRow(CMonitorScreen& screen, const CPqmRowIds& ids, int32_t lCount, const CPQMWorstCase& worst)
{
    screen.Text(ids.m_nCount, Number(lCount));
    // The size is right only while m_Date is an array; for a pointer, sizeof would give the
    // pointer's size.
    screen.Text(ids.m_nDay, FieldText(worst.m_Date, sizeof worst.m_Date));
    screen.Text(ids.m_nTime, FieldText(worst.m_Time, sizeof worst.m_Time));
    screen.Text(ids.m_nDuration, Number(worst.m_Duration));
    screen.Text(ids.m_nEventClass, Number(worst.m_EventClass));
    screen.Text(ids.m_nOperType, Number(worst.m_OperType));
    screen.Text(ids.m_nPreEvCurrent, Number(worst.m_PreEvCurrent));
    screen.Text(ids.m_nPreEvQuant, Number(worst.m_PreEvQuant));
    screen.Text(ids.m_nPostEvQuant, Number(worst.m_PostEvQuant));
}

void ClearWorstCase(CPQMWorstCase& worst)
{
    worst = CPQMWorstCase();
    // The texts follow the assignment, which would overwrite them.
    SetField(worst.m_Date, sizeof worst.m_Date, kDefaultDate);
    SetField(worst.m_Time, sizeof worst.m_Time, kDefaultTime);
}
} // namespace

CMonitorScreen PqmScreen(const CPQMMonitorValues& values)
{
    CMonitorScreen screen;
    screen.Text(IDC_PQM_RESET_DATE, FieldText(values.m_ResetDate, sizeof values.m_ResetDate));
    screen.Text(IDC_PQM_RESET_TIME, FieldText(values.m_ResetTime, sizeof values.m_ResetTime));
    for (int n = 0; n < CPQMMonitorValues::kDurationClasses; ++n)
    {
        ShowRow(screen, kPqmSwellIds[n], values.m_SwellCount[n], values.m_SwellWorst[n]);
        ShowRow(screen, kPqmSagIds[n], values.m_SagCount[n], values.m_SagWorst[n]);
    }
    screen.Text(IDC_PQM_OVERVOLTAGE, Number(values.m_OvervoltageCount));
    screen.Text(IDC_PQM_UNDERVOLTAGE, Number(values.m_UndervoltageCount));
    // The relay's sixth counter counts the current TDD events, its seventh the voltage THD events.
    screen.Text(IDC_PQM_CURRENT_TDD, Number(values.m_HarmonicEventCount1));
    screen.Text(IDC_PQM_VOLTAGE_THD, Number(values.m_HarmonicEventCount2));
    screen.Text(IDC_PQM_INTERRUPTION_MOMENTARY, Number(values.m_InterruptionMomentary));
    screen.Text(IDC_PQM_INTERRUPTION_TEMPORARY, Number(values.m_InterruptionTemporary));
    screen.Text(IDC_PQM_INTERRUPTION_SUSTAINED, Number(values.m_InterruptionSustained));
    return screen;
}

void ClearPqmValues(CPQMMonitorValues& values, int nRelayType)
{
    // Saved first, because the next assignment replaces the whole record; the firmware is the one
    // old value that survives a clear.
    const float fFirmware = values.m_Firmware;
    values = CPQMMonitorValues();
    values.m_RelayType = nRelayType;
    values.m_Firmware = fFirmware;
    SetField(values.m_ResetDate, sizeof values.m_ResetDate, kDefaultDate);
    SetField(values.m_ResetTime, sizeof values.m_ResetTime, kDefaultTime);
    for (int n = 0; n < CPQMMonitorValues::kDurationClasses; ++n)
    {
        ClearWorstCase(values.m_SwellWorst[n]);
        ClearWorstCase(values.m_SagWorst[n]);
    }
}
