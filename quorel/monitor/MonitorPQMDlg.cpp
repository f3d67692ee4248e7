/*
 * The window shows one power-quality record in text fields: swell and sag events with their
 * counters and worst cases, then the plain counters and the last reset. ClearValues prepares the
 * record and the document's copy for the relay type before the first refresh. Each refresh reads
 * into m_values, and BuildScreen copies that record for the report before it makes the screen from
 * it.
 */
#include "MonitorPQMDlg.h"

#include "quorel/link/ProtocolBinding.h"
#include "quorel/monitor/model/MonitorIds.h"
#include "quorel/monitor/model/MonitorTexts.h"
#include "quorel/monitor/model/PqmScreen.h"
#include "quorel/reports/model/MeteringReport.h"

#include "platform/ui/DialogTemplate.h"

namespace
{
// The order must match the id tables given to EventGroup, since caption r labels the fields of
// ids[r].
constexpr const char* kPqmRowCaptions[] = {"Instantaneous", "Momentary", "Temporary"};
// One caption for each column of the worst-case grid, in the order in which EventGroup adds the
// fields: Day and Time first, then the six of its inner loop.
constexpr const char* kRecordCaptions[] = {"Day",       "Time",          "Duration",    "Event Class",
                                           "Oper Type", "PreEv Current", "PreEv Quant", "PostEv Quant "};

void PqmValue(CDialogTemplate& t, int nID, int cx = 34)
{
    t.Text(nID, "", SS_RIGHT | SS_SUNKEN).Size(cx, 9);
}

// A group of events: the counters in their group box "Counter" beside the worst records in "Worst Case Record",
// a row for each kind of event in both.
void EventGroup(CDialogTemplate& t, const char* pszTitle, const CPqmRowIds (&ids)[3])
{
    t.BeginGroup(IDC_STATIC, pszTitle);
    t.BeginGroup(IDC_STATIC, "Counter").BeginGrid();
    // An empty row level with the heading row of the record grid, so that each counter stands
    // beside the record of its own kind.
    t.Row().Text(IDC_STATIC, "").Text(IDC_STATIC, "");
    for (int r = 0; r < 3; ++r)
    {
        t.Row().Text(IDC_STATIC, kPqmRowCaptions[r]).Size(48, 0);
        PqmValue(t, ids[r].m_nCount);
    }
    t.EndGrid().EndGroup();
    t.BeginGroup(IDC_STATIC, "Worst Case Record").BeginGrid();
    t.Row();
    for (const char* pszCaption : kRecordCaptions)
        t.Text(IDC_STATIC, pszCaption, SS_CENTER);
    for (int r = 0; r < 3; ++r)
    {
        t.Row();
        // Day and Time are added by themselves because they need more room, 50 and 36 units
        // against the default 34.
        PqmValue(t, ids[r].m_nDay, 50);
        PqmValue(t, ids[r].m_nTime, 36);
        // This order has to follow kRecordCaptions from Duration on; a swapped id would put a
        // value under the wrong heading.
        for (int nID : {ids[r].m_nDuration, ids[r].m_nEventClass, ids[r].m_nOperType, ids[r].m_nPreEvCurrent,
                        ids[r].m_nPreEvQuant, ids[r].m_nPostEvQuant})
            PqmValue(t, nID);
    }
    t.EndGrid().EndGroup();
    t.EndGroup();
}

void CounterRow(CDialogTemplate& t, const char* pszCaption, int nID, int cx = 34)
{
    t.Row().Text(IDC_STATIC, pszCaption).Size(70, 0);
    PqmValue(t, nID, cx);
}
} // namespace

CMonitorPQMDlg::CMonitorPQMDlg(CQuorelDoc& doc, CQuorelView* pView, QWidget* pParentWnd)
    : CMeteringMonitorDlg(IDD_MONITOR_PQM, doc, pView, pParentWnd), m_copy(doc, CQuorelDoc::kPQMCopy)
{
}

void CMonitorPQMDlg::BuildTemplate(CDialogTemplate& t)
{
    t.Caption("Monitoring PQM");
    EventGroup(t, "SWELL", kPqmSwellIds);
    t.Row();
    EventGroup(t, "SAG", kPqmSagIds);
    t.Row();
    // The three counter groups share this row, as no new row is begun until the buttons.
    t.BeginGroup(IDC_STATIC, "Counter").BeginGrid();
    CounterRow(t, "Overvoltage", IDC_PQM_OVERVOLTAGE);
    CounterRow(t, "Undervoltage", IDC_PQM_UNDERVOLTAGE);
    CounterRow(t, "Current TDD Event ", IDC_PQM_CURRENT_TDD);
    CounterRow(t, "Voltage THD Event", IDC_PQM_VOLTAGE_THD);
    t.EndGrid().EndGroup();
    t.BeginGroup(IDC_STATIC, "Interruption Counter").BeginGrid();
    CounterRow(t, "Momentary", IDC_PQM_INTERRUPTION_MOMENTARY);
    CounterRow(t, "Temporary", IDC_PQM_INTERRUPTION_TEMPORARY);
    CounterRow(t, "Sustained", IDC_PQM_INTERRUPTION_SUSTAINED);
    t.EndGrid().EndGroup();
    t.BeginGroup(IDC_STATIC, "Counter Last Reset").BeginGrid();
    // Date and time get 50 units, where the counters above keep the default 34.
    CounterRow(t, "Date", IDC_PQM_RESET_DATE, 50);
    CounterRow(t, "Time", IDC_PQM_RESET_TIME, 50);
    t.EndGrid().EndGroup();
    t.Row().Stretch().Button(IDC_PQM_PRINT, "Print Screen", BS_PUSHBUTTON | WS_TABSTOP);
    t.Button(IDC_SAVE_TO_FILE, "Save to a File", BS_PUSHBUTTON | WS_TABSTOP);
}

void CMonitorPQMDlg::ClearValues()
{
    // Record and copy are cleared for the same relay type, so they agree before anything has been
    // read.
    const int nRelayType = m_doc.m_model.m_nRelayType;
    ClearPqmValues(m_values, nRelayType);
    ClearPqmValues(m_copy.Create(), nRelayType);
}

void CMonitorPQMDlg::ReadValues()
{
    // The read takes the firmware from the record, so it is set anew before each one.
    m_values.m_Firmware = m_doc.m_model.m_fFirmware;
    if (!ProtoGetMonitorPQMVals(&m_values))
        Tell(kPqmReadFailed);
}

CMonitorScreen CMonitorPQMDlg::BuildScreen()
{
    // The report prints what the window shows.
    if (CPQMMonitorValues* pCopy = m_copy.Get())
        *pCopy = m_values;
    // The screen is built even after a failed read, from whatever m_values then holds.
    return PqmScreen(m_values);
}

int CMonitorPQMDlg::PrintButtonId() const
{
    return IDC_PQM_PRINT;
}

int CMonitorPQMDlg::ReportKind() const
{
    return kMeteringPowerQuality;
}
