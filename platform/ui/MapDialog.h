#pragma once

#include "platform/ui/MapGrid.h"
#include "platform/ui/MapViewport.h"

#include "platform/ui/Dialog.h"

#include <QPointer>

class QScrollBar;

// The frame the programmable map dialogs share: a names pane at the left and a map grid beside it, each shown
// through a viewport, scrolled together by whole rows with one scroll bar. A dialog places the two viewports and
// the scroll bar in its template (AddMapArea) and, each time it opens, puts its names pane and a grid built from
// its working words into them (ShowMap).
class QUOREL_EXPORT CMapDialog : public CDialog
{
public:
    CMapDialog(int nIDTemplate, QWidget* pParentWnd);

    CMapGrid* Grid() const { return m_pGrid; }
    CMapViewport* NamesViewport() const { return m_pNamesView; }
    CMapViewport* GridViewport() const { return m_pGridView; }
    // Scrolls both viewports so that row nRow is the first shown, as the scroll bar does.
    void ScrollToRow(int nRow);

protected:
    struct CArea
    {
        int x, y, cx, cy; // dialog units
    };
    // The names viewport, the grid viewport and the scroll bar nScrollID, in that order of the template.
    void AddMapArea(CDialogTemplate& t, CArea names, CArea grid, int nScrollID, CArea scroll);
    // Shows pNames and a new grid (the previous one goes) from the top row; the scroll bar runs from 0 to nMaxRow.
    void ShowMap(QWidget* pNames, CMapGrid* pGrid, int nMaxRow);

private:
    QPointer<CMapViewport> m_pNamesView;
    QPointer<CMapViewport> m_pGridView;
    QPointer<QScrollBar> m_pScrollBar;
    QPointer<CMapGrid> m_pGrid;
};
