#pragma once

#include "vyrpad/reports/model/VyrMeteringReport.h"

#include <functional>

class QWidget;

namespace vyr
{
class CDemandValuesScreen;
class CDifferentialValuesScreen;
class CLoadValuesScreen;
class CMaxMinDemandScreen;
class CVyrRelayState;
class IVyrMonitorRelay;

// The metering windows' "Print Screen" (3691) and "Save to a File" (3692): the report of a window's kind, built
// from the records its rules hold at that moment (no relay read), with the relay state's header.

// The report lines of each window's kind.
void BuildVyrMeteringReport(CVyrMeteringReport& report, const CDemandValuesScreen& screen,
                            const CVyrMeteringFacts& facts);
void BuildVyrMeteringReport(CVyrMeteringReport& report, const CLoadValuesScreen& screen,
                            const CVyrMeteringFacts& facts);
void BuildVyrMeteringReport(CVyrMeteringReport& report, const CMaxMinDemandScreen& screen,
                            const CVyrMeteringFacts& facts);
void BuildVyrMeteringReport(CVyrMeteringReport& report, const CDifferentialValuesScreen& screen,
                            const CVyrMeteringFacts& facts);

using CVyrMeteringReportBuild = std::function<void(CVyrMeteringReport& report, const CVyrMeteringFacts& facts)>;

// Builds the report in the mode (kVyrReportToPrinter, kVyrReportToFile) before any dialog opens, so that a poll
// meanwhile does not change it, then prints or saves it (OutputVyrMeteringReport). 1 when it was printed or
// written.
int RunVyrMeteringReport(int nMode, const CVyrRelayState& state, const IVyrMonitorRelay& relay,
                         const CVyrMeteringReportBuild& build, QWidget* parent);
} // namespace vyr
