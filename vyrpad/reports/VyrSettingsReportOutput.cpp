/*
 * Builds the settings report for the sheet's active page and sends it to a printer or to a text
 * file the user picks. Both functions build the report as a local object, so its page list lives
 * until the output call returns. They differ in the last constructor argument, false for the
 * printer and true for the file.
 */
#include "VyrSettingsReportOutput.h"

#include "VyrReportOutput.h"

#include "vyrpad/reports/model/VyrSettingsReport.h"

#include "platform/ui/MessageBoxService.h"

namespace vyr
{
namespace
{
constexpr const char* kVyrSettingsReportOpenFailed = "Could not Open File for writing";
} // namespace

int PrintVyrSettingsReport(const CSettingsSheetModel& sheet, const CVyrRelayState& state, int nActiveTab,
                           QWidget* parent)
{
    CVyrSettingsReport report(sheet, state, nActiveTab, false);
    CVyrReportPrinter printer;
    return printer.PrintReport(report.GetPages(), parent);
}

int SaveVyrSettingsReport(const CSettingsSheetModel& sheet, const CVyrRelayState& state, int nActiveTab,
                          QWidget* parent)
{
    // The report is built before the dialog opens, so a cancelled dialog simply drops it.
    CVyrSettingsReport report(sheet, state, nActiveTab, true);
    const std::optional<std::string> path = SelectVyrReportFile(parent);
    if (!path)
        return 0;
    CVyrReportFile file;
    if (!file.OpenForWrite(*path))
    {
        std::string strText = kVyrSettingsReportOpenFailed;
        if (!file.ErrorText().empty())
            strText += "\n\n" + file.ErrorText();
        MessageBox(strText, {}, MB_OK, parent);
        return 0;
    }
    return file.WritePages(report.GetPages());
}
} // namespace vyr
