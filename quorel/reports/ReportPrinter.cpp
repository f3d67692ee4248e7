/*
 * Sends a report's pages to a surface from CPrintService: choose the printer, start the document,
 * measure the sheet, draw the rows, end the document. SetupPage has to run before PrintPage, which
 * reads the line height, margin and limit it stores and moves m_nY down the sheet.
 */
#include "ReportPrinter.h"

#include "platform/ui/MessageBoxService.h"
#include "quorel/common/TextReport.h"

namespace
{
constexpr const char* kDocName = "Quorel Settings";
constexpr const char* kStartFailed = "ERROR: Print Start Failed";
constexpr const char* kCompleteFailed = "ERROR: Print Complete Failed";
constexpr const char* kEndPageFailed = "ERROR: Print End Page Failed";
} // namespace

int CReportPrinter::PrintReport(CTextReportPageList& pages, QWidget* parent)
{
    std::unique_ptr<IPrintSurface> surface = CPrintService::Instance().ChoosePrinter(parent);
    if (!surface)
    {
        // Empties the caller's list, so it cannot be printed again after a cancelled dialog.
        pages.RemoveAllPages();
        return 0;
    }
    if (!surface->StartDoc(kDocName))
    {
        MessageBox(kStartFailed, {}, MB_OK, parent);
        return 0;
    }
    // Has to follow StartDoc: the Qt surface sets its font there, and the row height is measured
    // from that font.
    SetupPage(*surface);
    for (int n = 0; n < pages.GetPageCount(); ++n)
        PrintPage(pages.GetPage(n), *surface);
    // A document that did not reach the printer is not a printed report.
    if (!surface->EndDoc())
    {
        MessageBox(kCompleteFailed, {}, MB_OK, parent);
        return 0;
    }
    return 1;
}

void CReportPrinter::SetupPage(IPrintSurface& surface)
{
    const CPrintMetrics metrics = surface.GetMetrics();
    m_nLineHeight = metrics.m_nCharHeight;
    m_nY = 0;
    m_nLeftMargin = metrics.m_nPixelsPerInchX / 2;
    // With 600 pixels per inch and a printable height of 6400 the limit is 6400 - 300 = 6100.
    m_nBottomLimit = metrics.m_nPrintableHeight - metrics.m_nPixelsPerInchY / 2;
}

int CReportPrinter::PrintPage(CTextReportPage& page, IPrintSurface& surface)
{
    surface.StartSheet();
    m_nY = 0;
    bool bSheetOpen = true;
    bool bLastEnded = true;
    for (int n = 0; n < page.GetLineCount(); ++n)
    {
        // The next sheet starts only when a row goes on it, so a page that fills its last sheet exactly leaves no
        // empty sheet behind.
        if (!bSheetOpen)
        {
            surface.StartSheet();
            bSheetOpen = true;
        }
        std::string& strText = page.GetReportLine(n).m_strText;
        BlankControlsForPrint(strText);
        surface.DrawRow(m_nLeftMargin, m_nY, strText);
        m_nY += m_nLineHeight;
        // Tested after drawing: with rows of 100 and a limit of 6100, the row at 6000 leaves m_nY
        // at 6100 and the sheet open; the row at 6100 closes it.
        if (m_nY > m_nBottomLimit)
        {
            m_nY = 0;
            bLastEnded = surface.EndSheet();
            bSheetOpen = false;
        }
    }
    if (bSheetOpen)
        bLastEnded = surface.EndSheet();
    if (!bLastEnded)
        MessageBox(kEndPageFailed);
    return 1;
}
