/*
 * Builds the metering report first, returns 0 when it has no page, and only then opens a dialog.
 * Printing hands the page list to CReportPrinter; saving asks for a path and hands the list's
 * first page to CReportFile, whose result is returned.
 */
#include "MeteringReportOutput.h"

#include "ReportFile.h"
#include "ReportPrinter.h"
#include "SettingsReportOutput.h"

#include "platform/ui/MessageBoxService.h"
#include "quorel/reports/model/MeteringReport.h"

namespace
{
constexpr const char* kMeteringOpenFailed = "Could not Open File for writing";
} // namespace

int PrintMeteringReport(const CQuorelDoc& doc, int nKind, const CMeteringLoad* pLoad, QWidget* parent)
{
    CMeteringReport report(doc, nKind, pLoad);
    if (!report.HasPage())
        return 0;
    CReportPrinter printer;
    return printer.PrintReport(report.GetPages(), parent);
}

int SaveMeteringReport(const CQuorelDoc& doc, int nKind, const CMeteringLoad* pLoad, QWidget* parent)
{
    CMeteringReport report(doc, nKind, pLoad);
    if (!report.HasPage())
        return 0;
    const std::optional<std::string> path = SelectReportOutputFile(parent);
    if (!path)
        return 0;
    CReportFile file;
    if (!file.OpenForWrite(*path))
    {
        MessageBox(kMeteringOpenFailed, {}, MB_OK, parent);
        return 0;
    }
    // True makes WritePage commit the file and show the outcome, so no message is added here.
    return file.WritePage(report.GetPages().GetPage(0), true);
}
