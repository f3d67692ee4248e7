/*
 * Sends finished metering, tap and history reports to a printer or a text file and reports the
 * result as an int, 0 when nothing went out. A metering report follows its own mode, and only the
 * file branch opens the save dialog. The history report first shows its messages, then prints if
 * it has pages.
 */
#include "VyrReportOutput.h"

#include "platform/ui/FileChooser.h"
#include "platform/ui/MessageBoxService.h"
#include "vyrpad/reports/model/VyrHistoryReport.h"
#include "vyrpad/reports/model/VyrMeteringReport.h"

#include "resources/vyrpad/VyrpadResources.h"
#include "vyrpad/records/VyrRecordStrings.h"

namespace vyr
{
namespace
{
constexpr const char* kVyrReportOpenFailed = "Could not Open File for writing";
} // namespace

std::optional<std::string> SelectVyrReportFile(QWidget* parent)
{
    CFileChoice choice;
    choice.m_bOpen = false;
    choice.m_strFilter = LoadVyrString(IDS_METERING_FILE_FILTER);
    choice.m_strDefExt = "txt";
    choice.m_strFileName = "Untitled";
    return ChooseFile(choice, parent);
}

int OutputVyrMeteringReport(CVyrMeteringReport& report, QWidget* parent)
{
    // Asking for the pages hands the finished page to the list, so the report must be completely
    // built before this call.
    CVyrReportPageList& pages = report.Pages();
    if (report.GetMode() == kVyrReportToPrinter)
    {
        CVyrReportPrinter printer;
        return printer.PrintReport(pages, parent);
    }
    const std::optional<std::string> path = SelectVyrReportFile(parent);
    if (!path)
        return 0;
    CVyrReportFile file;
    if (!file.OpenForWrite(*path))
    {
        std::string strText = kVyrReportOpenFailed;
        if (!file.ErrorText().empty())
            strText += "\n\n" + file.ErrorText();
        MessageBox(strText, {}, MB_OK, parent);
        return 0;
    }
    return file.WritePage(pages.GetPage(0), true);
}

int PrintVyrHistoryReport(CVyrHistoryReport& report, QWidget* parent)
{
    // The messages come before the page check, so a report in which each chosen type was empty
    // still tells the user why nothing prints.
    for (const std::string& strMessage : report.GetMessages())
        MessageBox(strMessage, {}, MB_OK, parent);
    if (!report.ShouldPrint())
        return 0;
    CVyrReportPrinter printer;
    return printer.PrintReport(report.GetPages(), parent);
}
} // namespace vyr
