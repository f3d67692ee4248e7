#include "PrintSurface.h"

#include "QtPrintSurface.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>

namespace
{
CPrintService* g_pInstalled = nullptr;
} // namespace

IPrintSurface::~IPrintSurface() = default;
CPrintService::~CPrintService() = default;

std::unique_ptr<IPrintSurface> CPrintService::ChoosePrinter(QWidget* parent)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    QPrintDialog dialog(printer.get(), parent);
    dialog.setPrintRange(QAbstractPrintDialog::AllPages);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
    if (dialog.exec() != QDialog::Accepted)
        return nullptr;
    return std::make_unique<CQtPrintSurface>(std::move(printer));
}

void CPrintService::PreviewEmptySheet(QWidget* parent)
{
    QPrinter printer(QPrinter::HighResolution);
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
