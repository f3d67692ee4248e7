#include "VyrLampImages.h"

#include <QPainter>

namespace vyr
{
namespace
{
// Bitmap 259 of the plug-in: eight 12-pixel places on pure blue (transparent).
QPixmap VyrLampStrip()
{
    constexpr int kLamp = CLampStrip::kLampSize;
    QPixmap strip(8 * kLamp, kLamp);
    strip.fill(QColor(0, 0, 255));
    QPainter p(&strip);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::black);
    const QColor fills[] = {Qt::white, Qt::red};
    for (int i = 0; i < 2; ++i)
    {
        p.setBrush(fills[i]);
        p.drawRect(i * kLamp + 1, 1, 9, 9);
        p.drawRect((2 + i) * kLamp + 3, 3, 5, 5);
    }
    return strip;
}
} // namespace

CVyrLampImages::CVyrLampImages() : CLampStrip(VyrLampStrip()) {}
} // namespace vyr
