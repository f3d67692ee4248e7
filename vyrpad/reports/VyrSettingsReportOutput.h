#pragma once

class QWidget;

namespace vyr
{
class CSettingsSheetModel;
class CVyrRelayState;

// The VYR settings sheet's two ways out for its settings report, built for the sheet's active page (on the first
// page: every ticked page) from the sheet's records.

// Prints the report on a printer the user picks; 1 when it was printed.
int PrintVyrSettingsReport(const CSettingsSheetModel& sheet, const CVyrRelayState& state, int nActiveTab,
                           QWidget* parent = nullptr);

// Writes the report to a text file the user picks ("Untitled.txt"); 1 when it was written. A cancelled save
// dialog does nothing more (0, no message); a file that cannot be opened (a FIFO, a device, a folder, a folder
// without write access) says "Could not Open File for writing" and why, and nothing is written; the file writer
// tells how the writing went. The file replaces the chosen one only once complete.
int SaveVyrSettingsReport(const CSettingsSheetModel& sheet, const CVyrRelayState& state, int nActiveTab,
                          QWidget* parent = nullptr);
} // namespace vyr
