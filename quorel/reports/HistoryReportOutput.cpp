/*
 * Builds the history report, shows its messages whether or not anything is printed, and returns 0
 * without opening a printer when the report has nothing to print.
 */
#include "HistoryReportOutput.h"

#include "ReportPrinter.h"

#include "platform/ui/MessageBoxService.h"

int PrintHistoryReport(const CQuorelDoc& doc, const CCounter& counters, const std::vector<EHistorySection>& sections,
                       int nUnreported, QWidget* parent)
{
    CHistoryReport report(doc, counters, sections, nUnreported);
    for (const std::string& message : report.GetMessages())
        MessageBox(message, {}, MB_OK, parent);
    if (!report.ShouldPrint())
        return 0;
    CReportPrinter printer;
    return printer.PrintReport(report.GetPages(), parent);
}
