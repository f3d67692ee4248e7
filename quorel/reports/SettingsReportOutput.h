#pragma once

#include "quorel/reports/model/ReportSelection.h"

#include <optional>
#include <string>

class CQuorelDoc;
class QWidget;

// The settings sheet's two ways out for a settings report: Print, and Save File's text file. Each builds the
// report of the selection (the active page and the first page's ticks) from the document's settings.

// Prints the report on a printer the user picks; 1 when it was printed (CReportPrinter::PrintReport).
int PrintSettingsReport(const CQuorelDoc& doc, const CReportSelection& selection, QWidget* parent = nullptr);

// Writes the report to a text file the user picks; 1 when it was written. A cancelled save dialog does nothing
// more (0, no message); a file that cannot be opened says "Could not Open File for writing"; the file writer
// tells how the writing went.
int SaveSettingsReport(const CQuorelDoc& doc, const CReportSelection& selection, QWidget* parent = nullptr);

// The save dialog of the text reports ("Untitled.txt", the report filter); the chosen path, or nothing.
std::optional<std::string> SelectReportOutputFile(QWidget* parent = nullptr);
