/*
 * Keeps a names pane and a map grid in step under one vertical scroll bar. AddMapArea gives the
 * template factories that create the two viewports and the bar and remember them. ShowMap then
 * fills them, so it needs all three to exist. Scrolling ends in ScrollToRow, which hands the same
 * row to both viewports.
 */
#include "platform/ui/MapDialog.h"

#include "platform/ui/MapViewport.h"

#include "platform/ui/ControlStyles.h"
#include "platform/ui/DialogTemplate.h"

#include <QScrollBar>

#include <algorithm>

CMapDialog::CMapDialog(int nIDTemplate, QWidget* pParentWnd) : CDialog(nIDTemplate, pParentWnd) {}

void CMapDialog::AddMapArea(CDialogTemplate& t, CArea names, CArea grid, int nScrollID, CArea scroll)
{
    t.Custom(IDC_STATIC,
             [this](QWidget* parent)
             {
                 m_pNamesView = new CMapViewport(parent);
                 return m_pNamesView.data();
             })
        .At(names.x, names.y, names.cx, names.cy);
    t.Custom(IDC_STATIC,
             [this](QWidget* parent)
             {
                 m_pGridView = new CMapViewport(parent);
                 return m_pGridView.data();
             })
        .At(grid.x, grid.y, grid.cx, grid.cy);
    t.Custom(
         nScrollID,
         [this](QWidget* parent)
         {
             m_pScrollBar = new QScrollBar(Qt::Vertical, parent);
             QObject::connect(m_pScrollBar, &QScrollBar::valueChanged, m_pScrollBar,
                              [this](int nRow) { ScrollToRow(nRow); });
             return m_pScrollBar.data();
         },
         WS_TABSTOP)
        .At(scroll.x, scroll.y, scroll.cx, scroll.cy);
}

void CMapDialog::ShowMap(QWidget* pNames, CMapGrid* pGrid, int nMaxRow)
{
    // The old grid is deleted first, so pGrid must not be the one already shown. On the first call
    // the pointer is null and nothing is deleted.
    delete m_pGrid;
    m_pGrid = pGrid;
    m_pNamesView->SetContent(pNames);
    m_pGridView->SetContent(pGrid);
    // Page up and down go to the first and the last position.
    m_pScrollBar->setRange(0, nMaxRow);
    m_pScrollBar->setPageStep(nMaxRow);
    m_pScrollBar->setSingleStep(1);
    m_pScrollBar->setValue(0);
    // setValue sends no signal when the bar already stands at 0, so the viewports are sent to the
    // top row directly.
    ScrollToRow(0);
}

void CMapDialog::ScrollToRow(int nRow)
{
    if (m_pScrollBar)
    {
        // With a range of 0 to 20, a request for row 25 becomes row 20.
        nRow = std::clamp(nRow, m_pScrollBar->minimum(), m_pScrollBar->maximum());
        if (m_pScrollBar->value() != nRow)
        {
            m_pScrollBar->setValue(nRow); // comes back here through the scroll bar
            return;
        }
    }
    if (m_pNamesView)
        m_pNamesView->ScrollToRow(nRow);
    if (m_pGridView)
        m_pGridView->ScrollToRow(nRow);
}
