/*
 * Turns the records a metering window holds into a printed or saved report. The overloads of
 * BuildVyrMeteringReport give the window template one name to call, and the type of its screen
 * picks the report. RunVyrMeteringReport gathers the relay's facts, makes the report for the mode,
 * lets the callback fill it and then hands it to the output.
 */
#include "VyrMeteringReports.h"

#include "vyrpad/link/MonitorRelay.h"
#include "vyrpad/monitor/model/DemandValuesScreen.h"
#include "vyrpad/monitor/model/DifferentialValuesScreen.h"
#include "vyrpad/monitor/model/LoadValuesScreen.h"
#include "vyrpad/monitor/model/MaxMinDemandScreen.h"
#include "vyrpad/reports/VyrReportOutput.h"
#include "vyrpad/shell/VyrRelayState.h"

#include "resources/vyrpad/VyrpadResources.h"
#include "vyrpad/records/VyrRecordStrings.h"

namespace vyr
{
void BuildVyrMeteringReport(CVyrMeteringReport& report, const CDemandValuesScreen& screen,
                            const CVyrMeteringFacts& facts)
{
    report.BuildDemandReport(screen.m_demand, facts, &LoadVyrString);
}

// Both load records are passed on; no choice between them is made here.
void BuildVyrMeteringReport(CVyrMeteringReport& report, const CLoadValuesScreen& screen, const CVyrMeteringFacts& facts)
{
    report.BuildLoadReport(screen.m_load, screen.m_load3, facts, &LoadVyrString);
}

void BuildVyrMeteringReport(CVyrMeteringReport& report, const CMaxMinDemandScreen& screen,
                            const CVyrMeteringFacts& facts)
{
    report.BuildMaxMinReport(screen.m_peaks, facts, &LoadVyrString);
}

void BuildVyrMeteringReport(CVyrMeteringReport& report, const CDifferentialValuesScreen& screen,
                            const CVyrMeteringFacts& facts)
{
    report.BuildDifferentialReport(screen.m_diff, screen.m_diff3, facts);
}

int RunVyrMeteringReport(int nMode, const CVyrRelayState& state, const IVyrMonitorRelay& relay,
                         const CVyrMeteringReportBuild& build, QWidget* parent)
{
    // The facts the window's values were read with.
    CVyrMeteringFacts facts;
    facts.m_nRelayType = relay.GetRelayType();
    facts.m_bConnected = relay.IsConnected();
    facts.m_bThreeWindings = relay.HasThreeWindings();
    facts.m_bVoltageInputs = relay.HasVoltageInputs();
    // The mode and the header from the relay state are fixed here, before any report line is
    // built.
    CVyrMeteringReport report(nMode, CVyrReportSource::From(state));
    // The callback has finished before the output starts, so what it captured by reference need
    // only live through this call. It must hold a function: calling an empty std::function throws
    // std::bad_function_call.
    build(report, facts);
    return OutputVyrMeteringReport(report, parent);
}
} // namespace vyr
