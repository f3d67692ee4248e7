#pragma once

class CMeteringLoad;
class CQuorelDoc;
class QWidget;

// The metering monitor windows' Print Screen and Save to a File: the metering report of the window's kind
// (EMeteringReportKind; the Load Values window gives its record), built before any dialog opens so that a refresh
// meanwhile does not change it.

// Prints the report on a printer the user picks; 1 when it was printed (CReportPrinter::PrintReport), 0 also
// when the section had no record.
int PrintMeteringReport(const CQuorelDoc& doc, int nKind, const CMeteringLoad* pLoad, QWidget* parent = nullptr);

// Writes the report's page to a text file the user picks; 1 when it was written. A cancelled save dialog does
// nothing more (0, no message); a file that cannot be opened says "Could not Open File for writing"; the file
// writer tells how the writing went. Nothing else is written anywhere.
int SaveMeteringReport(const CQuorelDoc& doc, int nKind, const CMeteringLoad* pLoad, QWidget* parent = nullptr);
