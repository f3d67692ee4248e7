#pragma once

#include "quorel/reports/ReportFile.h"
#include "quorel/reports/ReportPrinter.h"

#include <optional>
#include <string>

class QWidget;

namespace vyr
{
class CVyrHistoryReport;
class CVyrMeteringReport;

// The plug-in's report printer: the program's, so both families print a report alike (every page from a new
// sheet, half-inch margins, the document "Quorel Settings").
class CVyrReportPrinter : public CReportPrinter
{
};

// The plug-in's report file: the program's, written beside the chosen file and put in its place only once
// complete; a name that holds anything but a regular file is refused.
class CVyrReportFile : public CReportFile
{
};

// The save dialog of the metering and tap reports ("Untitled.txt", the metering filter); the chosen path, or
// nothing.
std::optional<std::string> SelectVyrReportFile(QWidget* parent);

// Sends a one-page report where its mode says: to a printer the user picks, or to a text file the user picks
// (a cancelled dialog does nothing; a file that cannot be opened says "Could not Open File for writing" and
// why; the file writer tells how the writing went). 1 when the report was printed or written.
int OutputVyrMeteringReport(CVyrMeteringReport& report, QWidget* parent);

// The history sheet's Print: shows the message of each record type that had nothing (OK boxes), then, when any
// type produced a page, prints the report on a printer the user picks. The history report has no file mode. 1
// when it was printed.
int PrintVyrHistoryReport(CVyrHistoryReport& report, QWidget* parent);
} // namespace vyr
