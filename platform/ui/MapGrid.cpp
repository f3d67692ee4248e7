/*
 * Paints a grid of state pictures and turns mouse and key input into clicks on its cells. Mouse
 * events find their cell through CellAt, Space takes the focus cell, and both end in ClickCell,
 * which changes the state, moves the focus and then tells the owner. Painting and hit testing
 * share CellRect, so a picture and its click area stay together. The press flag links the mouse
 * handlers, so that a double click is not counted twice.
 */
#include "platform/ui/MapGrid.h"

#include "platform/ui/DialogUnits.h"
#include "platform/ui/ProgramImages.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace
{
constexpr int kPictureSize = 14;
}

CMapGrid::CMapGrid(CMapGridCells cells, CMapGridLayout layout, std::vector<int> nImages, QWidget* parent)
    : QWidget(parent), m_cells(std::move(cells)), m_layout(layout), m_nImages(std::move(nImages))
{
    // Strong focus lets both Tab and a click bring the keyboard here; without it the arrow keys
    // and Space would not arrive.
    setFocusPolicy(Qt::StrongFocus);
    resize(sizeHint());
}

// Converts the corners, not a size, from dialog units, so cells that share an edge in units share
// it in pixels too. QRect counts its bottom-right corner as inside, hence the step back by one:
// edges at 10 and 24 give pixels 10 to 23, a width of 14.
QRect CMapGrid::CellRect(int nRow, int nColumn) const
{
    const CMapGridLayout::CRect r = m_layout.CellRect(nRow, nColumn);
    const QFont& f = font();
    const QPoint topLeft(DialogUnitsToPixelsX(r.m_nLeft, f), DialogUnitsToPixelsY(r.m_nTop, f));
    const QPoint bottomRight(DialogUnitsToPixelsX(r.m_nRight, f), DialogUnitsToPixelsY(r.m_nBottom, f));
    return QRect(topLeft, bottomRight - QPoint(1, 1));
}

// On false, nRow and nColumn keep the values the caller gave them.
bool CMapGrid::CellAt(QPoint point, int& nRow, int& nColumn) const
{
    for (int c = 0; c < m_cells.Columns(); ++c)
    {
        if (m_cells.IsColumnHidden(c))
            continue;
        for (int r = 0; r < m_cells.Rows(); ++r)
            if (CellRect(r, c).contains(point))
            {
                nRow = r;
                nColumn = c;
                return true;
            }
    }
    return false;
}

// A click the cells refuse changes nothing here: no focus move, no redraw, no call to the owner.
// The owner is called last, so its handler already reads the new state and focus.
void CMapGrid::ClickCell(int nRow, int nColumn)
{
    if (!m_cells.Click(nRow, nColumn))
        return;
    m_nFocusRow = nRow;
    m_nFocusColumn = nColumn;
    update();
    if (m_onClick)
        m_onClick(nRow, nColumn);
}

QSize CMapGrid::sizeHint() const
{
    const QFont& f = font();
    const int nColumns = std::max(m_cells.Columns(), 1);
    // The left margin is repeated at the right. With a first left of 10, a pitch of 20, a width of
    // 14 and 3 columns: 10 + 40 + 14 + 10 = 74 units. Hidden columns keep their room.
    const int nRight = m_layout.m_nFirstLeft + m_layout.m_nColumnPitch * (nColumns - 1) + m_layout.m_nCellWidth +
                       m_layout.m_nFirstLeft;
    return {DialogUnitsToPixelsX(nRight, f), DialogUnitsToPixelsY(CMapGridLayout::ContentHeight(m_cells.Rows()), f)};
}

void CMapGrid::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    std::vector<QPixmap> pictures;
    for (int nImage : m_nImages)
        pictures.push_back(LoadImage(nImage));
    for (int c = 0; c < m_cells.Columns(); ++c)
    {
        if (m_cells.IsColumnHidden(c))
            continue;
        for (int r = 0; r < m_cells.Rows(); ++r)
        {
            const QRect place = CellRect(r, c);
            // A negative state becomes a huge unsigned value, so the one comparison below leaves
            // out states on either side of the picture list.
            const size_t nState = static_cast<size_t>(m_cells.State(r, c));
            if (nState < pictures.size())
                painter.drawPixmap(place.topLeft(), pictures[nState], QRect(0, 0, kPictureSize, kPictureSize));
            if (hasFocus() && r == m_nFocusRow && c == m_nFocusColumn)
            {
                painter.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
                painter.setBrush(Qt::NoBrush);
                // The outline drawn runs from pixel -2 to pixel 15 around a picture at 0 to 13,
                // which leaves a gap of one pixel on each side.
                painter.drawRect(QRect(place.topLeft() - QPoint(2, 2), QSize(kPictureSize + 3, kPictureSize + 3)));
            }
        }
    }
}

void CMapGrid::HandleClick(QPoint point)
{
    int nRow = 0, nColumn = 0;
    if (CellAt(point, nRow, nColumn))
        ClickCell(nRow, nColumn);
}

void CMapGrid::mousePressEvent(QMouseEvent* event)
{
    m_bPressSeen = true;
    if (event->button() == Qt::LeftButton)
        HandleClick(event->position().toPoint());
    QWidget::mousePressEvent(event);
}

void CMapGrid::mouseReleaseEvent(QMouseEvent* event)
{
    m_bPressSeen = false;
    QWidget::mouseReleaseEvent(event);
}

// The second click of a double click: it counts as a click, once, whether it came as a press followed by this
// event or as this event alone.
void CMapGrid::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Press, release, double click: the flag is clear, so this event counts as the second click.
    // Press, release, press, double click: the second press has already counted, so this one does
    // not.
    const bool bCounted = m_bPressSeen;
    m_bPressSeen = false;
    if (event->button() == Qt::LeftButton && !bCounted)
        HandleClick(event->position().toPoint());
}

// Moves by shown columns: from column 0 with column 1 hidden, one step right lands on column 2.
// With no shown column further on, the focus column stays. The inner max keeps the clamp's bounds
// in order when the grid has no rows.
void CMapGrid::MoveFocusCell(int nRows, int nColumns)
{
    const int nRow = std::clamp(m_nFocusRow + nRows, 0, std::max(m_cells.Rows() - 1, 0));
    int nColumn = m_nFocusColumn;
    for (int step = nColumns; step != 0; step -= nColumns > 0 ? 1 : -1)
    {
        int nNext = nColumn + (nColumns > 0 ? 1 : -1);
        while (nNext >= 0 && nNext < m_cells.Columns() && m_cells.IsColumnHidden(nNext))
            nNext += nColumns > 0 ? 1 : -1;
        if (nNext < 0 || nNext >= m_cells.Columns())
            break;
        nColumn = nNext;
    }
    m_nFocusRow = nRow;
    m_nFocusColumn = nColumn;
    update();
}

void CMapGrid::keyPressEvent(QKeyEvent* event)
{
    switch (event->key())
    {
    case Qt::Key_Space:
        ClickCell(m_nFocusRow, m_nFocusColumn);
        return;
    case Qt::Key_Up:
        MoveFocusCell(-1, 0);
        return;
    case Qt::Key_Down:
        MoveFocusCell(1, 0);
        return;
    case Qt::Key_Left:
        MoveFocusCell(0, -1);
        return;
    case Qt::Key_Right:
        MoveFocusCell(0, 1);
        return;
    default:
        // Keys not used here go to the base class, which passes them on to the parent, so the
        // dialog still gets its own keys.
        QWidget::keyPressEvent(event);
    }
}
