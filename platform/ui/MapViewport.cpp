#include "platform/ui/MapViewport.h"

#include "platform/MapGridCells.h"

#include "platform/ui/DialogUnits.h"

CMapViewport::CMapViewport(QWidget* parent) : QWidget(parent) {}

void CMapViewport::SetContent(QWidget* content)
{
    m_pContent = content;
    if (!content)
        return;
    content->setParent(this);
    content->move(0, 0);
    content->show();
    ScrollToRow(m_nTopRow);
}

void CMapViewport::ScrollToRow(int nRow)
{
    m_nTopRow = std::max(nRow, 0);
    if (!m_pContent)
        return;
    // The row moves to where the first row was, measured as the rows are placed, so that no rounding drifts.
    const QFont& f = m_pContent->font();
    const int nTop = CMapGridLayout::kRowTop;
    m_pContent->move(0, DialogUnitsToPixelsY(nTop, f) -
                            DialogUnitsToPixelsY(nTop + CMapGridLayout::kRowPitch * m_nTopRow, f));
}
