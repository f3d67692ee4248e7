#include "PrintSurface.h"

#include "QtPrintSurface.h"

#include "platform/ui/DataFolder.h"

#include <QDir>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinterInfo>

namespace
{
CPrintService* g_pInstalled = nullptr;

// Where a report printed into a PDF file goes unless the user names another file: in the user's documents folder,
// or the home folder where there is none. The print dialog refuses a file in a folder that is not there.
QString DefaultPdfPath()
{
    return QDir(QString::fromStdString(DocumentsFolder())).filePath(QStringLiteral("Quorel Report.pdf"));
}

// Without a printer of the system's the PDF file is chosen at first, so that Print still gives a report.
void OfferPdfWithoutPrinter(QPrinter& printer)
{
    if (QPrinterInfo::availablePrinterNames().isEmpty())
        printer.setOutputFileName(DefaultPdfPath());
}
} // namespace

IPrintSurface::~IPrintSurface() = default;
CPrintService::~CPrintService() = default;

std::unique_ptr<IPrintSurface> CPrintService::ChoosePrinter(QWidget* parent)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    OfferPdfWithoutPrinter(*printer);
    QPrintDialog dialog(printer.get(), parent);
    dialog.setPrintRange(QAbstractPrintDialog::AllPages);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    // The printers' list ends with printing into a PDF file.
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    if (dialog.exec() != QDialog::Accepted)
        return nullptr;
    return std::make_unique<CQtPrintSurface>(std::move(printer));
}

void CPrintService::PreviewEmptySheet(QWidget* parent)
{
    QPrinter printer(QPrinter::HighResolution);
    // The preview's Print opens the print dialog on this printer: it offers the same file as Print does.
    OfferPdfWithoutPrinter(printer);
    QPrintPreviewDialog dialog(&printer, parent);
    // A painter begun and ended on the printer makes the document's one sheet, left empty.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, [](QPrinter* sheet) { QPainter(sheet).end(); });
    dialog.exec();
}

CPrintService& CPrintService::Instance()
{
    static CPrintService qtService;
    return g_pInstalled ? *g_pInstalled : qtService;
}

void CPrintService::Install(CPrintService* service)
{
    g_pInstalled = service;
}
