#include "QtPrintSurface.h"

#include <QFontDatabase>
#include <QFontMetrics>

CQtPrintSurface::CQtPrintSurface(std::unique_ptr<QPrinter> printer) : m_pPrinter(std::move(printer)) {}

CQtPrintSurface::~CQtPrintSurface()
{
    // A document abandoned half way is still ended, so the printer is not left waiting.
    if (m_painter.isActive())
        m_painter.end();
}

bool CQtPrintSurface::StartDoc(const std::string& strDocName)
{
    m_pPrinter->setDocName(QString::fromStdString(strDocName));
    if (!m_painter.begin(m_pPrinter.get()))
        return false;
    m_painter.setFont(QFont(QFontDatabase::systemFont(QFontDatabase::FixedFont), m_pPrinter.get()));
    return true;
}

CPrintMetrics CQtPrintSurface::GetMetrics()
{
    const QFontMetrics metrics(m_painter.font(), m_pPrinter.get());
    CPrintMetrics result;
    result.m_nCharHeight = metrics.ascent() + metrics.descent();
    result.m_nPixelsPerInchX = m_pPrinter->logicalDpiX();
    result.m_nPixelsPerInchY = m_pPrinter->logicalDpiY();
    result.m_nPrintableHeight = m_pPrinter->height();
    return result;
}

bool CQtPrintSurface::StartSheet()
{
    if (m_bFirstSheet)
    {
        m_bFirstSheet = false;
        return true;
    }
    return m_pPrinter->newPage();
}

void CQtPrintSurface::DrawRow(int x, int y, const std::string& strText)
{
    // Qt places text on its baseline; a row's y is its top.
    m_painter.drawText(x, y + QFontMetrics(m_painter.font(), m_pPrinter.get()).ascent(),
                       QString::fromStdString(strText));
}

bool CQtPrintSurface::EndSheet()
{
    // Qt ends a sheet when the next one starts or the document ends.
    return true;
}

bool CQtPrintSurface::EndDoc()
{
    return m_painter.end();
}
