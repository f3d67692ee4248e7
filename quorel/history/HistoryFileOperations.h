#pragma once

#include <string>

class CHistorySheet;
class CQuorelDoc;

// What the History sheet's Save File (3353), Read File (3354) and Print (3352) do, and the writers the document's
// exit path uses. On the first page each acts on the ticked kinds in the order operation records, fault summary,
// fault records, operations summary (Print in its own order); on another tab on that tab's kind.

// Save File: for each kind, a save dialog (the document's title offered, replacing a file asked first) and the
// kind's file written; a cancelled dialog skips that kind. The operation records go in the list's order, or from
// the Operations Records tab in the order it shows them. No data state changes.
void SaveHistoryFiles(CHistorySheet& sheet);
// Read File: for each kind, an open dialog and the file read; a kind read from a file shows the file icon.
void ReadHistoryFiles(CHistorySheet& sheet);
// Print: the history report of the active tab or the ticked kinds.
void PrintHistory(CHistorySheet& sheet);
// Connects the three to the sheet's buttons.
void ConnectHistoryOperations();

// Writes the document's history of a kind (EHistoryKind: 1 fault summary, 2 fault records, 3 operation records,
// 4 operations summary) to path; operation records in unreported order when bUnreported. True when written;
// otherwise the user has been told ("Open file failed!").
bool WriteHistoryKind(CQuorelDoc& doc, int nKind, const std::string& path, bool bUnreported);
