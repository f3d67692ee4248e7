#include "QuorelPictures.h"

#include "Resource.h"

#include "platform/ui/ProgramImages.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace
{
// A relay's front panel in a square of side nSide: the case, a display with a wave on it and three lamps.
void PaintRelayFront(QPainter& p, int nSide)
{
    const double s = nSide / 48.0;
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 44, 52), 1.5 * s));
    p.setBrush(QColor(92, 100, 114));
    p.drawRoundedRect(QRectF(3 * s, 2 * s, 42 * s, 44 * s), 4 * s, 4 * s);

    p.setPen(QPen(QColor(20, 30, 20), 1 * s));
    p.setBrush(QColor(24, 60, 36));
    const QRectF display(8 * s, 7 * s, 32 * s, 18 * s);
    p.drawRect(display);
    QPainterPath wave;
    for (int i = 0; i <= 32; ++i)
    {
        const double x = display.left() + 2 * s + i * (display.width() - 4 * s) / 32.0;
        const double y = display.center().y() - 6 * s * std::sin(i * 3.14159265 / 8.0);
        if (i == 0)
            wave.moveTo(x, y);
        else
            wave.lineTo(x, y);
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(120, 230, 140), 1.5 * s));
    p.drawPath(wave);

    const QColor lamps[] = {QColor(220, 50, 40), QColor(60, 200, 80), QColor(240, 190, 40)};
    p.setPen(QPen(QColor(30, 30, 30), 1 * s));
    for (int i = 0; i < 3; ++i)
    {
        p.setBrush(lamps[i]);
        p.drawEllipse(QPointF((13 + 11 * i) * s, 35 * s), 3.5 * s, 3.5 * s);
    }
}

QPixmap Picture(int nSide)
{
    QPixmap picture(nSide, nSide);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    PaintRelayFront(painter, nSide);
    return picture;
}

QPixmap Splash()
{
    return Picture(48);
}

QPixmap ProgramIcon()
{
    return Picture(32);
}

// The lamps of the status lists: 157 x 12 pixels holding 12-pixel lamps on pure blue, which the lists take as
// transparent. Lamp 0 is off (a white square with a black border), lamp 1 on (the same square filled red), lamps
// 2 and 3 a white and a red triangle pointing down; the places from 4 on stay empty.
QPixmap Lamps()
{
    constexpr int kLamp = 12;
    QPixmap lamps(157, kLamp);
    lamps.fill(QColor(0, 0, 255));
    QPainter p(&lamps);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QColor(0, 0, 0));
    const QColor fills[] = {QColor(255, 255, 255), QColor(255, 0, 0)};
    for (int i = 0; i < 2; ++i)
    {
        p.setBrush(fills[i]);
        p.drawRect(i * kLamp + 1, 1, 9, 9);
    }
    for (int i = 0; i < 2; ++i)
    {
        const int nLeft = (2 + i) * kLamp;
        const QPoint corners[] = {QPoint(nLeft + 1, 2), QPoint(nLeft + 10, 2), QPoint(nLeft + 5, 10)};
        p.setBrush(fills[i]);
        p.drawPolygon(corners, 3);
    }
    return lamps;
}
// The cells of the programmable maps: 14 x 14 pixels in a sunken white square. Not mapped: the square alone; enabled
// closed (selected): a filled dark dot; enabled opened (not selected): a hollow ring.
QPixmap MapCell(int nKind)
{
    constexpr int kCell = 14;
    QPixmap cell(kCell, kCell);
    cell.fill(QColor(255, 255, 255));
    QPainter p(&cell);
    p.setPen(QColor(128, 128, 128));
    p.drawLine(0, 0, kCell - 1, 0);
    p.drawLine(0, 0, 0, kCell - 1);
    p.setPen(QColor(224, 224, 224));
    p.drawLine(1, kCell - 1, kCell - 1, kCell - 1);
    p.drawLine(kCell - 1, 1, kCell - 1, kCell - 1);
    p.setRenderHint(QPainter::Antialiasing);
    if (nKind == 1)
    {
        p.setPen(QPen(QColor(0, 0, 128), 1));
        p.setBrush(QColor(0, 0, 160));
        p.drawEllipse(QRectF(3.5, 3.5, 7, 7));
    }
    else if (nKind == 2)
    {
        p.setPen(QPen(QColor(0, 0, 160), 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(3.5, 3.5, 7, 7));
    }
    return cell;
}

QPixmap MapNotMapped()
{
    return MapCell(0);
}

QPixmap MapClosed()
{
    return MapCell(1);
}

QPixmap MapOpened()
{
    return MapCell(2);
}
} // namespace

void QuorelPictures()
{
    static const bool bRegistered = []
    {
        RegisterImage(IDB_SPLASH, Splash);
        RegisterImage(IDB_LAMPS, Lamps);
        RegisterImage(IDB_MAP_NOT_MAPPED, MapNotMapped);
        RegisterImage(IDB_MAP_CLOSED, MapClosed);
        RegisterImage(IDB_MAP_OPENED, MapOpened);
        RegisterImage(IDR_MAINFRAME, ProgramIcon);
        SettingsPictures();
        return true;
    }();
    (void)bRegistered;
}
