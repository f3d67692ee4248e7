#pragma once

#include "platform/Export.h"
#include "platform/MapGridCells.h"

#include <QWidget>

#include <functional>
#include <vector>

// The grid of a programmable map, painted in one window (the owner registers the pictures it names): each cell shows
// the 14 x 14 pixel picture of its state at the top-left corner of its place (CMapGridLayout); a click or a double
// click on a cell advances its state once per click, as does Space on the cell with the focus (the arrow keys move the
// focus). Hidden columns are not drawn and take no clicks. The owner reads the states and the changed flag from Cells()
// and hears of each click through m_onClick.
class QUOREL_EXPORT CMapGrid : public QWidget
{
public:
    // nImages: the picture of each state, state 0 first.
    CMapGrid(CMapGridCells cells, CMapGridLayout layout, std::vector<int> nImages, QWidget* parent = nullptr);

    CMapGridCells& Cells() { return m_cells; }
    const CMapGridCells& Cells() const { return m_cells; }
    const CMapGridLayout& Layout() const { return m_layout; }

    // The place of a cell in pixels of the grid window.
    QRect CellRect(int nRow, int nColumn) const;
    // The cell under a point: false outside every shown cell.
    bool CellAt(QPoint point, int& nRow, int& nColumn) const;
    // Advances a cell as a click does; the window is redrawn.
    void ClickCell(int nRow, int nColumn);

    QSize sizeHint() const override;

    std::function<void(int nRow, int nColumn)> m_onClick;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void HandleClick(QPoint point);
    void MoveFocusCell(int nRows, int nColumns);

    CMapGridCells m_cells;
    CMapGridLayout m_layout;
    std::vector<int> m_nImages;
    int m_nFocusRow = 0;
    int m_nFocusColumn = 0;
    bool m_bPressSeen = false; // a press came after the last release
};
