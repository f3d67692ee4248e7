#pragma once

#include "quorel/reports/model/ReportSelection.h"

#include <string>

class CSettingsSheet;

// The settings sheet's Save File, Read File and Print, connected to its buttons with SetSheetOperation. They move
// the groups of the first page's ticks while it is the active page, else the active page's group; they change
// neither the relay's identity nor the connection. The busy flag is the sheet's.

// Save File (button 1103): asks for the file, checks an existing one against the relay, writes the version stream
// and the groups' streams in one save (a file replaced after its question is written anew), then offers the
// settings report as a text file.
void SaveSettingsFile(CSettingsSheet& sheet);
// Read File (button 1104): asks for the file, checks its identity against the relay (dialog 232 for each
// difference), reads the permitted groups' streams and marks their pages as read from that file (page state 22
// and "Data from a File: " with its path); the document is then modified.
void ReadSettingsFile(CSettingsSheet& sheet);
// Print (button 1102): the settings report of the sheet's selection, on a printer or, with the sheet's
// report-to-file flag set, into a text file.
void PrintSettingsSheet(CSettingsSheet& sheet);

// The settings-file dialog of Save File (bOpen false) and Read File: the chosen path, empty when cancelled.
std::string AskFileName(CSettingsSheet& sheet, bool bOpen);
// The read check of Read File: fills the document's file identity, sets the sheet's file-read permissions;
// 1 to read, 0 to stop.
int CheckFileCompatibility(CSettingsSheet& sheet, const std::string& path);
// The save check of Save File for an existing file: 1 to write (bReplace: the file is to be written anew),
// 0 to write nothing.
int CheckSaveCompatibility(CSettingsSheet& sheet, const std::string& path, bool& bReplace);

// The settings report's view of the sheet: its active page and the first page's ticks.
CReportSelection SheetReportSelection(const CSettingsSheet& sheet);
