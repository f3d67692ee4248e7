#pragma once

#include "quorel/reports/model/HistoryReport.h"

class CCounter;
class CQuorelDoc;
class QWidget;

// The History window's Print: the history report of the sections the sheet asks for, built from the document's
// history records and the window's counters. Each section without records says so in a message box; when the
// last section had something to print, the report goes to a printer the user picks. 1 when it was printed.
int PrintHistoryReport(const CQuorelDoc& doc, const CCounter& counters, const std::vector<EHistorySection>& sections,
                       int nUnreported, QWidget* parent = nullptr);
