#pragma once

#include "PrintSurface.h"

class CTextReportPage;
class CTextReportPageList;
class QWidget;

// Prints a finished report on a printer the user picks: one printed row per report line, every report page on
// a sheet of its own and a long page flowing onto further sheets; half an inch of left and bottom margin.
class CReportPrinter
{
public:
    // Lets the user pick the printer and prints every page as the document "Quorel Settings". 1 when every page
    // was sent and the document ended, 0 otherwise: a closed dialog (the pages are then deleted), a document that
    // would not start ("ERROR: Print Start Failed") or end ("ERROR: Print Complete Failed").
    int PrintReport(CTextReportPageList& pages, QWidget* parent = nullptr);
    // The row height and margins of the surface's sheets.
    void SetupPage(IPrintSurface& surface);
    // Prints one page from a new sheet, making its lines printable first. A sheet that cannot be ended at the
    // page's end shows "ERROR: Print End Page Failed"; the page still counts as printed (1).
    int PrintPage(CTextReportPage& page, IPrintSurface& surface);

    int m_nLineHeight = 0;  // height of one printed row
    int m_nY = 0;           // top of the next row on the current sheet
    int m_nLeftMargin = 0;  // left edge of every row
    int m_nBottomLimit = 0; // a row that ends below this starts a new sheet
};
