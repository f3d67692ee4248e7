/*
 * Cuts a bitmap strip into square lamp images once, at construction, and derives the unavailable
 * lamp from the on lamp. The drawing methods then only look up these stored pixmaps: DrawState
 * picks one by state, and the legend methods turn a placeholder's position into window coordinates
 * first. An image that does not exist draws nothing.
 */
#include "LampStrip.h"

#include <QBitmap>
#include <QPainter>
#include <QWidget>

#include <algorithm>

namespace
{
const QColor kLampStripTransparent(0, 0, 255);
const QColor kLampStripShadow(128, 128, 128);
const QColor kLampStripHighlight(255, 255, 255);

// The embossed form of an image, as the desktop draws a disabled picture: its dark pixels as a grey shape with a
// white copy one pixel down and right.
QPixmap EmbossedLamp(const QPixmap& image)
{
    // This format carries an alpha channel, so the pixels that the lamp's mask leaves out read as
    // alpha 0 below.
    QImage source = image.toImage().convertToFormat(QImage::Format_ARGB32);
    QImage shape(source.size(), QImage::Format_ARGB32);
    shape.fill(Qt::transparent);
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x)
        {
            const QColor pixel = source.pixelColor(x, y);
            // The alpha test is needed because the transparent blue is itself dark: qGray weighs
            // red, green and blue 11:16:5 out of 32, which makes pure blue 39. Pure red gives 87
            // and joins the shape; yellow gives 215 and stays out.
            if (pixel.alpha() > 0 && qGray(pixel.rgb()) < 160)
                shape.setPixelColor(x, y, Qt::black);
        }
    const QBitmap mask = QBitmap::fromImage(shape.createAlphaMask());
    // One pixel larger each way, so that the shifted highlight is not clipped: a 12 x 12 lamp
    // gives 13 x 13.
    QPixmap result(image.size() + QSize(1, 1));
    result.fill(Qt::transparent);
    QPainter p(&result);
    QPixmap highlight(image.size());
    highlight.fill(kLampStripHighlight);
    highlight.setMask(mask);
    QPixmap shadow(image.size());
    shadow.fill(kLampStripShadow);
    shadow.setMask(mask);
    // The highlight goes down first; the grey shape must lie on top of it.
    p.drawPixmap(1, 1, highlight);
    p.drawPixmap(0, 0, shadow);
    return result;
}
} // namespace

CLampStrip::CLampStrip(const QPixmap& strip)
{
    // Only whole images are taken: a strip 30 wide gives those at 0 and 12, and the last 6 columns
    // are ignored.
    for (int nLeft = 0; nLeft + kLampSize <= strip.width(); nLeft += kLampSize)
    {
        QPixmap image = strip.copy(nLeft, 0, kLampSize, std::min(kLampSize, strip.height()));
        image.setMask(image.createMaskFromColor(kLampStripTransparent));
        m_images.push_back(image);
    }
    // A strip with fewer than two images has no on lamp, so m_unavailable stays null and
    // DrawUnavailable does nothing.
    if (m_images.size() > LampOn)
        m_unavailable = EmbossedLamp(m_images[LampOn]);
}

QPixmap CLampStrip::GetImage(int nImage) const
{
    return nImage >= 0 && nImage < GetImageCount() ? m_images[static_cast<size_t>(nImage)] : QPixmap();
}

void CLampStrip::Draw(QPainter& painter, QPoint topLeft, int nImage) const
{
    const QPixmap image = GetImage(nImage);
    if (!image.isNull())
        painter.drawPixmap(topLeft, image);
}

void CLampStrip::DrawUnavailable(QPainter& painter, QPoint topLeft) const
{
    if (!m_unavailable.isNull())
        painter.drawPixmap(topLeft, m_unavailable);
}

void CLampStrip::DrawState(QPainter& painter, QPoint topLeft, bool bUnavailable, bool bOn) const
{
    if (bUnavailable)
        DrawUnavailable(painter, topLeft);
    else
        Draw(painter, topLeft, bOn ? LampOn : LampOff);
}

void CLampStrip::DrawLegend(QPainter& painter, const QWidget& window, const QWidget* placeholder, int nImage) const
{
    // mapTo requires window to be an ancestor of the placeholder, so this is checked first; a null
    // placeholder is skipped too.
    if (placeholder && window.isAncestorOf(placeholder))
        Draw(painter, placeholder->mapTo(&window, QPoint(0, 0)), nImage);
}

void CLampStrip::DrawUnavailableLegend(QPainter& painter, const QWidget& window, const QWidget* placeholder) const
{
    if (placeholder && window.isAncestorOf(placeholder))
        DrawUnavailable(painter, placeholder->mapTo(&window, QPoint(0, 0)));
}
