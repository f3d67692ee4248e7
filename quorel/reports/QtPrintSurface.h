#pragma once

#include "PrintSurface.h"

#include <QPainter>
#include <QPrinter>

#include <memory>

// A Qt printer as a print surface: a painter on the printer, in the system's fixed-pitch font (the reports'
// columns need one width for every character, as a printer's own default font has).
class CQtPrintSurface : public IPrintSurface
{
public:
    explicit CQtPrintSurface(std::unique_ptr<QPrinter> printer);
    ~CQtPrintSurface() override;

    bool StartDoc(const std::string& strDocName) override;
    CPrintMetrics GetMetrics() override;
    bool StartSheet() override;
    void DrawRow(int x, int y, const std::string& strText) override;
    bool EndSheet() override;
    bool EndDoc() override;

    QPrinter& Printer() { return *m_pPrinter; }

private:
    std::unique_ptr<QPrinter> m_pPrinter;
    QPainter m_painter;
    bool m_bFirstSheet = true; // the painter's first sheet comes with the document
};
