/*
 * Scrolls a content widget by moving it up inside this one. A row set before there is content is
 * kept, and SetContent applies it.
 */
#include "MapViewport.h"

#include "quorel/controls/model/MapGridCells.h"

#include "platform/ui/DialogUnits.h"

CMapViewport::CMapViewport(QWidget* parent) : QWidget(parent)
{
}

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
    if (m_pContent)
        m_pContent->move(0, -DialogUnitsToPixelsY(CMapGridLayout::kRowPitch * m_nTopRow, m_pContent->font()));
}
