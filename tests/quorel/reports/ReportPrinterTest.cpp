/*
 * Checks how CReportPrinter lays report pages out on sheets and what it reports when a step of
 * printing fails. The fixture's tests mostly use a scripted service whose log records rows and
 * sheets, while the later ones drive Qt's real printer and dialogs and count the pages of the PDF
 * they produce. Those dialogs block their caller, so whatever answers them must be set up as a
 * timer before the call that opens them.
 */
#include "PrintDialogAnswer.h"
#include "RecordingPrintSurface.h"

#include "quorel/reports/PrintSurface.h"
#include "quorel/reports/QtPrintSurface.h"
#include "quorel/reports/ReportPrinter.h"
#include "quorel/reports/SettingsReportOutput.h"
#include "quorel/reports/model/ReportPageList.h"
#include "quorel/shell/QuorelDoc.h"
#include "tests/support/FreshHome.h"
#include "tests/support/ui/ScriptedMessageBoxes.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <QTimer>

#include <fstream>
#include <regex>
#include <sstream>

namespace
{
// Numbers its lines from 0 and ends each with CR LF, which shows up as two blanks once printed.
std::unique_ptr<CReportPage> PageOf(int nLines, const std::string& strPrefix = "line ")
{
    auto page = std::make_unique<CReportPage>();
    for (int n = 0; n < nLines; ++n)
        page->AddLine(strPrefix + std::to_string(n) + "\r\n");
    return page;
}

struct PrinterFixture : testing::Test
{
    // Constructing this installs it, so PrintReport gets its printer from here. A test sets the
    // cancel and failure flags before printing, because they are copied into the surface when the
    // printer is chosen.
    CScriptedPrintService service;
    CScriptedMessageBoxes boxes;
    CReportPageList pages;
    CReportPrinter printer;
};

TEST_F(PrinterFixture, MarginsComeFromTheSheetsResolution)
{
    CRecordingPrintSurface::CLog log;
    CRecordingPrintSurface surface(log, {100, 600, 600, 6600});
    printer.SetupPage(surface);
    // Half an inch at 600 dots per inch is 300. The bottom limit keeps the same distance from the
    // end of the printable height, 6600 - 300 = 6300.
    EXPECT_EQ(printer.m_nLeftMargin, 300);
    EXPECT_EQ(printer.m_nBottomLimit, 6300);
    EXPECT_EQ(printer.m_nLineHeight, 100);
    EXPECT_EQ(printer.m_nY, 0);
}

TEST_F(PrinterFixture, EveryPageStartsASheetAndLongPagesFlowOn)
{
    pages.AddPage(PageOf(2));
    pages.AddPage(PageOf(65)); // one row more than a sheet holds
    ASSERT_EQ(printer.PrintReport(pages), 1);

    const CRecordingPrintSurface::CLog& log = service.m_log;
    EXPECT_EQ(log.m_strDocName, "Quorel Settings");
    // Two rows take one sheet and 65 rows take two, since a new page does not share the sheet of
    // the page before it.
    ASSERT_EQ(log.m_sheets.size(), 3u);
    EXPECT_EQ(log.m_nSheetsEnded, 3);
    EXPECT_TRUE(log.m_bDocEnded);
    EXPECT_EQ(log.m_sheets[0].size(), 2u);
    EXPECT_EQ(log.m_sheets[1].size(), 64u);
    EXPECT_EQ(log.m_sheets[2].size(), 1u);
    // Rows start at the top of the printable area, half an inch from its left edge, and print their line ends
    // as blanks.
    EXPECT_EQ(log.m_sheets[1][0].m_nX, 300);
    EXPECT_EQ(log.m_sheets[1][0].m_nY, 0);
    // A row may still start exactly on the bottom limit: 0 to 6300 in steps of 100 makes 64 rows.
    EXPECT_EQ(log.m_sheets[1][63].m_nY, 6300);
    EXPECT_EQ(log.m_sheets[1][1].m_strText, "line 1  ");
    EXPECT_EQ(log.m_sheets[2][0].m_nY, 0);
    EXPECT_TRUE(boxes.Shown().empty());
}

// A page whose last row fills its sheet used to leave an empty sheet behind.
TEST_F(PrinterFixture, APageThatFillsItsLastSheetLeavesNoEmptySheet)
{
    // The 64th row lands on the limit, so a new sheet may be started only when another row
    // follows.
    pages.AddPage(PageOf(64));
    pages.AddPage(PageOf(1));
    ASSERT_EQ(printer.PrintReport(pages), 1);
    ASSERT_EQ(service.m_log.m_sheets.size(), 2u);
    EXPECT_EQ(service.m_log.m_sheets[0].size(), 64u);
    EXPECT_EQ(service.m_log.m_sheets[1].size(), 1u);
    EXPECT_EQ(service.m_log.m_nSheetsEnded, 2);
}

TEST_F(PrinterFixture, AClosedDialogDeletesThePagesAndPrintsNothing)
{
    service.m_bCancel = true;
    pages.AddPage(PageOf(3));
    EXPECT_EQ(printer.PrintReport(pages), 0);
    // Cancelling empties the page list; a document that fails to start, tested next, keeps it.
    EXPECT_EQ(pages.GetPageCount(), 0);
    EXPECT_TRUE(service.m_log.m_sheets.empty());
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(PrinterFixture, ADocumentThatWillNotStartIsReportedAndKeepsThePages)
{
    service.m_bFailStart = true;
    pages.AddPage(PageOf(3));
    EXPECT_EQ(printer.PrintReport(pages), 0);
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"ERROR: Print Start Failed"});
    EXPECT_EQ(boxes.Shown()[0].m_strCaption, "");
    EXPECT_EQ(pages.GetPageCount(), 1);
    EXPECT_TRUE(service.m_log.m_sheets.empty());
}

// A document that could not be completed used to be reported as printed.
TEST_F(PrinterFixture, ADocumentThatWillNotCompleteIsNotPrinted)
{
    service.m_bFailEndDoc = true;
    pages.AddPage(PageOf(3));
    // All rows have been drawn by then, but the result depends on EndDoc as well.
    EXPECT_EQ(printer.PrintReport(pages), 0);
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"ERROR: Print Complete Failed"});
}

TEST_F(PrinterFixture, ASheetThatWillNotEndIsReportedOncePerPage)
{
    service.m_bFailEndSheet = true;
    // 70 rows need two sheets, yet this page adds a single message. The failure does not stop the
    // next page or change the result from 1.
    pages.AddPage(PageOf(70));
    pages.AddPage(PageOf(1));
    EXPECT_EQ(printer.PrintReport(pages), 1);
    EXPECT_EQ(boxes.Texts(),
              (std::vector<std::string>{"ERROR: Print End Page Failed", "ERROR: Print End Page Failed"}));
}

// Counts page objects by searching the raw bytes of the PDF. A file that cannot be read counts as
// 0 pages.
int PdfPageCount(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    const std::string pdf = bytes.str();
    // The last class keeps out /Pages, the node that groups the pages and would otherwise add to
    // the count.
    const std::regex page("/Type\\s*/Page[^s]");
    return static_cast<int>(std::distance(std::sregex_iterator(pdf.begin(), pdf.end(), page), std::sregex_iterator()));
}

// A real Qt printer, writing a PDF: the report's pages become its sheets.
TEST_F(PrinterFixture, APdfPrinterReceivesTheSheets)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath("report.pdf");
    auto qtPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
    qtPrinter->setOutputFormat(QPrinter::PdfFormat);
    qtPrinter->setOutputFileName(path);
    // The surface takes over the printer, which is reached through surface.Printer() from here on.
    CQtPrintSurface surface(std::move(qtPrinter));
    ASSERT_TRUE(surface.StartDoc("Quorel Settings"));

    const CPrintMetrics metrics = surface.GetMetrics();
    EXPECT_GT(metrics.m_nCharHeight, 0);
    EXPECT_EQ(metrics.m_nPixelsPerInchX, surface.Printer().resolution());
    // The sheet must be taller than an inch for the half-inch bottom margin to leave room for
    // rows.
    EXPECT_GT(metrics.m_nPrintableHeight, metrics.m_nPixelsPerInchY);

    printer.SetupPage(surface);
    // The first row sits at 0, hence the + 1: a limit of 6300 and a height of 100 give 64 rows.
    const int nRowsPerSheet = printer.m_nBottomLimit / printer.m_nLineHeight + 1;
    pages.AddPage(PageOf(3));
    pages.AddPage(PageOf(nRowsPerSheet + 5)); // flows onto a second sheet
    // Pages are printed one by one on this surface, because PrintReport would ask the installed
    // scripted service for another.
    for (int n = 0; n < pages.GetPageCount(); ++n)
        EXPECT_EQ(printer.PrintPage(pages.GetPage(n), surface), 1);
    ASSERT_TRUE(surface.EndDoc());
    // One sheet for the short page and two for the long one. The file is complete only after
    // EndDoc, so it is counted last.
    EXPECT_EQ(PdfPageCount(path.toStdString()), 3);
}

// Mended: without a printer of the system's the print dialog's list was empty and Print could only fail. The
// real dialog offers a PDF file; a report printed there is a PDF a reader opens.
TEST_F(PrinterFixture, ThePrintDialogOffersAPdfFileAndTheReportPrintedThereIsAPdf)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath("feeder report.pdf");
    QStringList offered;
    // Queued before the dialog exists. ChoosePrinter blocks in the dialog's own event loop, and
    // that loop runs this handler.
    QTimer::singleShot(0,
                       [&]
                       {
                           QPrintDialog* dialog = nullptr;
                           for (QWidget* w : QApplication::topLevelWidgets())
                               if (auto* shown = qobject_cast<QPrintDialog*>(w); shown && shown->isVisible())
                                   dialog = shown;
                           // A failed assertion in here leaves only the handler, not the test.
                           ASSERT_NE(dialog, nullptr);
                           auto* printers = dialog->findChild<QComboBox*>("printers");
                           auto* file = dialog->findChild<QLineEdit*>("filename");
                           ASSERT_NE(printers, nullptr);
                           ASSERT_NE(file, nullptr);
                           for (int n = 0; n < printers->count(); ++n)
                               offered << printers->itemText(n);
                           const int nPdf = printers->findText("PDF", Qt::MatchContains);
                           if (nPdf >= 0)
                               printers->setCurrentIndex(nPdf);
                           // Set after the printer has been picked, so that picking it cannot
                           // replace the file name.
                           file->setText(path);
                           dialog->accept();
                       });
    // A service object of its own, called directly, since the one installed by the fixture would
    // answer without a dialog.
    CPrintService qtService;
    std::unique_ptr<IPrintSurface> surface = qtService.ChoosePrinter(nullptr);
    // Exactly one entry may mention PDF; a failure lists what was offered.
    EXPECT_TRUE(offered.filter("PDF").size() == 1) << offered.join(", ").toStdString();
    ASSERT_NE(surface, nullptr);

    ASSERT_TRUE(surface->StartDoc("Quorel Settings"));
    printer.SetupPage(*surface);
    pages.AddPage(PageOf(20, "Pickup 1.25 A "));
    EXPECT_EQ(printer.PrintPage(pages.GetPage(0), *surface), 1);
    ASSERT_TRUE(surface->EndDoc());

    std::ifstream in(path.toStdString(), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    const std::string pdf = bytes.str();
    // A PDF opens with this signature and closes with the %%EOF marker checked below, so a file
    // cut short fails.
    EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
    EXPECT_GT(pdf.size(), 2000u) << "a sheet with its rows and font";
    EXPECT_NE(pdf.find("%%EOF"), std::string::npos) << "the file is complete";
    EXPECT_EQ(PdfPageCount(path.toStdString()), 1);
}

// Mended: without a printer, in a home without a documents folder (a new account, a server), Print offered a PDF
// file in that missing folder and the dialog refused it at the first click.
TEST(QtPrintService, SettingsPrintWithoutAPrinterPrintsIntoTheOfferedFileAtTheFirstClick)
{
    // A plain TEST without the fixture, so no scripted service stands between the report and the
    // real dialog. The offered file can be checked only where the system has no printer of its
    // own.
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        GTEST_SKIP() << "this machine has a printer: its print dialog offers that printer, not a file";
    for (const bool bDocuments : {false, true})
    {
        SCOPED_TRACE(bDocuments ? "with a documents folder" : "without a documents folder");
        // Each pass gets a new home, so the PDF of the first pass cannot satisfy the checks of the
        // second.
        const CFreshHome home;
        const std::string folder = bDocuments ? home.MakeDocuments() : home.Path();
        const std::string offered = folder + "/Quorel Report.pdf";
        CScriptedMessageBoxes boxes;
        CQuorelDoc doc;
        doc.ResetToDefaults();
        // Has to be alive before the print call, which blocks until its timers have answered the
        // dialog.
        CPrintAtFirstClick user;
        EXPECT_EQ(PrintSettingsReport(doc, CReportSelection{}.Tick(kTickCounters).Tick(kTickAlarm)), 1);

        EXPECT_TRUE(user.m_bAnswered);
        EXPECT_TRUE(user.m_strPrinter.contains("PDF")) << user.m_strPrinter.toStdString();
        EXPECT_EQ(user.m_strOfferedFile.toStdString(), offered);
        // A box here would mean that the dialog refused the file it had offered itself.
        EXPECT_TRUE(user.m_boxes.isEmpty()) << user.m_boxes.join("\n").toStdString();
        EXPECT_TRUE(boxes.Shown().empty());
        EXPECT_EQ(PdfPageCount(offered), 2) << "one sheet a section";
    }
}

// The print preview's own Print offers the same file.
TEST(QtPrintService, PreviewPrintWithoutAPrinterPrintsIntoTheOfferedFileAtTheFirstClick)
{
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        GTEST_SKIP() << "this machine has a printer: its print dialog offers that printer, not a file";
    const CFreshHome home;
    CPrintAtFirstClick user;
    // The timer keeps firing every 5 ms, so this flag limits it to one click.
    bool bPrintClicked = false;
    QTimer preview;
    QObject::connect(&preview, &QTimer::timeout,
                     [&]
                     {
                         auto* dialog = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
                         if (!dialog || bPrintClicked)
                             return;
                         for (QAction* action : dialog->findChildren<QAction*>())
                             if (action->text() == "Print")
                             {
                                 // Set before the trigger, which opens the print dialog and
                                 // returns only after that is closed. The timers of
                                 // CPrintAtFirstClick answer it in the meantime.
                                 bPrintClicked = true;
                                 action->trigger();
                                 break;
                             }
                         // Closes the preview even when no Print action was found, so
                         // PreviewEmptySheet returns and the check on bPrintClicked fails instead
                         // of the test hanging.
                         if (dialog->isVisible())
                             dialog->reject();
                     });
    preview.start(5);
    CPrintService().PreviewEmptySheet(nullptr);

    EXPECT_TRUE(bPrintClicked);
    EXPECT_TRUE(user.m_bAnswered);
    EXPECT_EQ(user.m_strOfferedFile.toStdString(), home.Path() + "/Quorel Report.pdf");
    EXPECT_TRUE(user.m_boxes.isEmpty()) << user.m_boxes.join("\n").toStdString();
    EXPECT_EQ(PdfPageCount(home.Path() + "/Quorel Report.pdf"), 1);
}
} // namespace
