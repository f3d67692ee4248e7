/*
 * Draws the rows, texts and grid lines of owner-drawn table lists. PaintRows clears the damaged
 * area and hands each touched row to the list's callback, which can build its cells from
 * DrawCellText and DrawCellLines; RepaintRow forces one row through the same paint path.
 */
#include "LampListDrawing.h"

#include <QPaintEvent>
#include <QPainter>
#include <QTableView>

namespace
{
const QColor kLampListLightGrey(192, 192, 192);
const QColor kLampListWhite(255, 255, 255);
const QColor kLampListBlack(0, 0, 0);
} // namespace

namespace LampListDrawing
{
void PaintRows(QTableView& list, QPaintEvent* event, const std::function<void(QPainter&, int)>& drawRow)
{
    // The painter must be opened on the viewport, since a table's cells are painted there and not
    // on the table widget itself.
    QPainter painter(list.viewport());
    painter.fillRect(event->rect(), list.palette().color(QPalette::Base));
    painter.setFont(list.font());
    const int nRows = list.model() ? list.model()->rowCount() : 0;
    for (int nRow = 0; nRow < nRows; ++nRow)
    {
        // The position is in viewport coordinates, so a row scrolled off the top has a negative
        // one and fails the test below.
        const QRect rowRect(0, list.rowViewportPosition(nRow), list.viewport()->width(), list.rowHeight(nRow));
        if (event->region().intersects(rowRect))
            drawRow(painter, nRow);
    }
}

void RepaintRow(QTableView& list, int nRow)
{
    // repaint paints before it returns, unlike update, so it must not be called from within a
    // paint of the list.
    list.viewport()->repaint(QRect(0, list.rowViewportPosition(nRow), list.viewport()->width(), list.rowHeight(nRow)));
}

void DrawCellText(QPainter& painter, const QRect& area, Qt::Alignment alignment, const QString& text, bool bGrey,
                  const QColor& textColor)
{
    if (bGrey)
    {
        // The white copy goes first so that the grey text covers it where they overlap.
        painter.setPen(kLampListWhite);
        painter.drawText(area.translated(1, 1), alignment, text);
        painter.setPen(LineGrey());
    }
    else
        painter.setPen(textColor);
    painter.drawText(area, alignment, text);
}

void DrawCellLines(QPainter& painter, const QRect& cell, bool bLastOfGroup)
{
    // Left plus width is one past the last column. For left 0 and width 20, nRight is 20: a plain
    // cell has its grey line from 1 to 18 and its black line at 19; a closing cell has grey from 1
    // to 14 and the separator at 15 to 19.
    const int nLeft = cell.left();
    const int nRight = nLeft + cell.width();
    const int nTop = cell.top();
    const int nBottom = nTop + cell.height();
    painter.setPen(LineGrey());
    painter.drawLine(nLeft + 1, nBottom - 1, nRight - (bLastOfGroup ? 6 : 2), nBottom - 1);
    if (!bLastOfGroup)
    {
        painter.setPen(kLampListBlack);
        painter.drawLine(nRight - 1, nTop, nRight - 1, nBottom);
        return;
    }
    const QColor separator[] = {kLampListLightGrey, kLampListWhite, kLampListLightGrey, kLampListLightGrey,
                                kLampListBlack};
    for (int i = 0; i < 5; ++i)
    {
        painter.setPen(separator[i]);
        painter.drawLine(nRight - 5 + i, nTop, nRight - 5 + i, nBottom);
    }
}
} // namespace LampListDrawing
