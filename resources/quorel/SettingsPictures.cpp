#include "QuorelPictures.h"

#include "Resource.h"

#include "platform/ui/ProgramImages.h"

#include <QPainter>
#include <QPainterPath>

// The pictures of the settings sheet: the strip of tab state images (bitmap 278) and the legend's icons.
namespace
{
constexpr int kTabImage = 13;

// The pictures of the strip, each in a square of side 13 whose top-left corner is at (x, 0).
void PaintFolder(QPainter& p, int x)
{
    p.setPen(QColor(128, 96, 0));
    p.setBrush(QColor(255, 210, 60));
    p.drawRect(x + 1, 3, 10, 8);
    p.setBrush(QColor(255, 236, 140));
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

void PaintStar(QPainter& p, int x, int nSide)
{
    const double s = nSide / 13.0;
    QPainterPath star;
    const QPointF points[] = {{6.5, 0.5}, {8.2, 4.6},  {12.5, 4.8}, {9.2, 7.6}, {10.3, 12.2},
                              {6.5, 9.7}, {2.7, 12.2}, {3.8, 7.6},  {0.5, 4.8}, {4.8, 4.6}};
    star.moveTo(x + points[0].x() * s, points[0].y() * s);
    for (const QPointF& point : points)
        star.lineTo(x + point.x() * s, point.y() * s);
    star.closeSubpath();
    p.setPen(QColor(140, 0, 0));
    p.setBrush(QColor(230, 30, 30));
    p.drawPath(star);
}

// Bitmap 278: an open folder, a pencil, a relay front panel, a floppy disk, a red star and a blank place, on
// white, which the tabs take as transparent.
QPixmap TabStates()
{
    QPixmap strip(6 * kTabImage, kTabImage);
    strip.fill(Qt::white);
    QPainter p(&strip);
    PaintFolder(p, 0);
    PaintPencil(p, kTabImage);
    PaintRelay(p, 2 * kTabImage);
    PaintFloppy(p, 3 * kTabImage);
    PaintStar(p, 4 * kTabImage, kTabImage);
    return strip;
}

// A legend icon: one picture of the strip on a transparent 16-pixel square.
template <void (*Paint)(QPainter&, int)> QPixmap LegendIcon()
{
    QPixmap icon(16, 16);
    icon.fill(Qt::transparent);
    QPainter p(&icon);
    p.translate(1, 1);
    Paint(p, 0);
    return icon;
}

void PaintActiveStar(QPainter& p, int x)
{
    PaintStar(p, x, kTabImage);
}
} // namespace

void SettingsPictures()
{
    RegisterImage(IDB_TAB_STATES, TabStates);
    RegisterImage(IDI_LEGEND_RELAY, LegendIcon<PaintRelay>);
    RegisterImage(IDI_LEGEND_FILE, LegendIcon<PaintFolder>);
    RegisterImage(IDI_LEGEND_EDITED, LegendIcon<PaintPencil>);
    RegisterImage(IDI_LEGEND_ACTIVE, LegendIcon<PaintActiveStar>);
}
