#pragma once

#include <memory>
#include <string>

class QWidget;

// What a printed report needs to know of a sheet, in device units (printer pixels).
struct CPrintMetrics
{
    int m_nCharHeight = 0;      // height of one row of the report's font, without external leading
    int m_nPixelsPerInchX = 0;  // horizontal device pixels per logical inch
    int m_nPixelsPerInchY = 0;  // vertical device pixels per logical inch
    int m_nPrintableHeight = 0; // height of the printable area
};

// A printer chosen by the user, as a report prints on it: one document of sheets, each a column of text rows.
// Rows are placed by their top-left corner, with (0, 0) the top-left corner of the printable area.
class IPrintSurface
{
public:
    virtual ~IPrintSurface();
    // Starts the print document; false when the printer refuses it.
    virtual bool StartDoc(const std::string& strDocName) = 0;
    virtual CPrintMetrics GetMetrics() = 0;
    // Starts a new sheet; false when it could not be started.
    virtual bool StartSheet() = 0;
    // Draws one row of text (the system's single-byte text) at (x, y).
    virtual void DrawRow(int x, int y, const std::string& strText) = 0;
    // Ends the current sheet; false when it could not be ended.
    virtual bool EndSheet() = 0;
    // Ends the print document, which then goes to the printer; false when that failed.
    virtual bool EndDoc() = 0;
};

// Every choice of a printer goes through this one service, so that tests print on a surface of their own.
class CPrintService
{
public:
    virtual ~CPrintService();
    // The standard print dialog (all pages; no selection, no page range); its list of printers offers printing
    // into a PDF file too, chosen at first when the system has no printer, as "Quorel Report.pdf" in
    // DocumentsFolder(). The chosen printer's surface, or nullptr when the user closed the dialog other than
    // with OK.
    virtual std::unique_ptr<IPrintSurface> ChoosePrinter(QWidget* parent);
    // The standard print preview of a document of one empty sheet (a window that draws nothing), with its own
    // Print button, whose print dialog offers the PDF file as ChoosePrinter does; modal.
    virtual void PreviewEmptySheet(QWidget* parent);
    // The service in force: the Qt one unless a test installed another.
    static CPrintService& Instance();
    // Installs a service (not owned); nullptr puts the Qt one back.
    static void Install(CPrintService* service);
};
