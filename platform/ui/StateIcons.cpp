/*
 * Draws small fixed-size pictures with plain painter calls, one helper per picture, chosen by
 * PaintStateIcon. Coordinates are literal pixels from the top of the painter, shifted right by x,
 * so icons can be laid side by side in one strip. The helpers set the painter's pen and brush and
 * do not restore them; a caller that needs its own must save them first.
 */
#include "StateIcons.h"

#include <QPainter>
#include <QPainterPath>

namespace
{
void PaintFolder(QPainter& p, int x)
{
    p.setPen(QColor(128, 96, 0));
    p.setBrush(QColor(255, 210, 60));
    p.drawRect(x + 1, 3, 10, 8);
    p.setBrush(QColor(255, 236, 140));
    // Drawn after the back of the folder, since the slanted flap has to cover its lower part.
    const QPoint flap[] = {QPoint(x + 3, 6), QPoint(x + 12, 6), QPoint(x + 10, 11), QPoint(x + 1, 11)};
    p.drawPolygon(flap, 4);
}

void PaintPencil(QPainter& p, int x)
{
    p.setPen(QColor(90, 70, 0));
    p.setBrush(QColor(250, 200, 40));
    const QPoint body[] = {QPoint(x + 9, 1), QPoint(x + 12, 4), QPoint(x + 4, 12), QPoint(x + 1, 12), QPoint(x + 1, 9)};
    p.drawPolygon(body, 5);
    p.setBrush(QColor(40, 40, 40));
    const QPoint tip[] = {QPoint(x + 1, 12), QPoint(x + 1, 10), QPoint(x + 3, 12)};
    p.drawPolygon(tip, 3);
}

void PaintRelay(QPainter& p, int x)
{
    p.setPen(QColor(40, 44, 52));
    p.setBrush(QColor(92, 100, 114));
    p.drawRect(x + 1, 0, 11, 12);
    p.setBrush(QColor(24, 60, 36));
    p.drawRect(x + 3, 2, 7, 4);
    // Without a pen a lamp fills exactly 2 by 2 pixels; an outline would widen it and close the
    // one-pixel gaps between lamps at x + 3, x + 6 and x + 9.
    p.setPen(Qt::NoPen);
    const QColor lamps[] = {QColor(220, 50, 40), QColor(60, 200, 80), QColor(240, 190, 40)};
    for (int i = 0; i < 3; ++i)
    {
        p.setBrush(lamps[i]);
        p.drawRect(x + 3 + 3 * i, 8, 2, 2);
    }
}

void PaintFloppy(QPainter& p, int x)
{
    p.setPen(QColor(20, 20, 60));
    p.setBrush(QColor(60, 70, 160));
    p.drawRect(x + 1, 1, 11, 11);
    p.setBrush(QColor(230, 230, 230));
    p.drawRect(x + 3, 1, 7, 4);
    p.drawRect(x + 3, 8, 7, 4);
}

void PaintStar(QPainter& p, int x)
{
    QPainterPath star;
    const QPointF points[] = {{6.5, 0.5}, {8.2, 4.6},  {12.5, 4.8}, {9.2, 7.6}, {10.3, 12.2},
                              {6.5, 9.7}, {2.7, 12.2}, {3.8, 7.6},  {0.5, 4.8}, {4.8, 4.6}};
    star.moveTo(x + points[0].x(), points[0].y());
    for (const QPointF& point : points)
        star.lineTo(x + point.x(), point.y());
    // Joins the last point to the first, so the outline has a proper corner at the top tip.
    star.closeSubpath();
    p.setPen(QColor(140, 0, 0));
    p.setBrush(QColor(230, 30, 30));
    p.drawPath(star);
}

} // namespace

void PaintStateIcon(QPainter& p, EStateIcon eIcon, int x)
{
    switch (eIcon)
    {
    case EStateIcon::Folder:
        PaintFolder(p, x);
        break;
    case EStateIcon::Pencil:
        PaintPencil(p, x);
        break;
    case EStateIcon::Relay:
        PaintRelay(p, x);
        break;
    case EStateIcon::Floppy:
        PaintFloppy(p, x);
        break;
    case EStateIcon::Star:
        PaintStar(p, x);
        break;
    }
}
