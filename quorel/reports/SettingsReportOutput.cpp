/*
 * Turns a selection of settings into a report and sends it to the printer or to a text file. Both
 * functions own the report for the length of the call, so the printer and the writer may alter its
 * lines or pages. SelectReportOutputFile also serves the metering reports.
 */
#include "SettingsReportOutput.h"

#include "ReportFile.h"
#include "ReportPrinter.h"

#include "platform/ui/FileChooser.h"
#include "platform/ui/MessageBoxService.h"
#include "quorel/reports/model/ReportTexts.h"
#include "quorel/reports/model/SettingsReport.h"

namespace
{
constexpr const char* kOpenFailed = "Could not Open File for writing";
constexpr const char* kDefaultExtension = "txt";
constexpr const char* kDefaultName = "Untitled";
} // namespace

std::optional<std::string> SelectReportOutputFile(QWidget* parent)
{
    CFileChoice choice;
    choice.m_bOpen = false;
    choice.m_strFilter = LoadString(IDS_RPT_SAVE_FILTER);
    choice.m_strDefExt = kDefaultExtension;
    choice.m_strFileName = kDefaultName;
    return ChooseFile(choice, parent);
}

int PrintSettingsReport(const CQuorelDoc& doc, const CReportSelection& selection, QWidget* parent)
{
    CSettingsReport report(doc, selection, false);
    CReportPrinter printer;
    return printer.PrintReport(report.GetPages(), parent);
}

int SaveSettingsReport(const CQuorelDoc& doc, const CReportSelection& selection, QWidget* parent)
{
    // Built before the dialog opens, so a cancelled dialog just discards it.
    CSettingsReport report(doc, selection, true);
    const std::optional<std::string> path = SelectReportOutputFile(parent);
    if (!path)
        return 0;
    CReportFile file;
    if (!file.OpenForWrite(*path))
    {
        MessageBox(kOpenFailed, {}, MB_OK, parent);
        return 0;
    }
    // Finish inside WritePages shows the outcome, so only a failed open needs a message here.
    return file.WritePages(report.GetPages());
}
