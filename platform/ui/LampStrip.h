#pragma once

#include "platform/Export.h"

#include <QPixmap>

#include <vector>

class QPainter;
class QWidget;

// The lamps of the status lists and forcing lists of both families: a bitmap strip of 12 x 12 images with pure
// blue as the transparent colour, cut into its images. Image 0 is the off lamp, image 1 the on lamp; the
// unavailable lamp is the on lamp drawn embossed in grey, as the desktop draws a disabled picture. Each family
// hands in its own strip (the images from 2 on differ).
class QUOREL_EXPORT CLampStrip
{
public:
    enum ELamp : int
    {
        LampOff = 0,
        LampOn = 1,
    };

    static constexpr int kLampSize = 12;

    explicit CLampStrip(const QPixmap& strip);

    int GetImageCount() const { return static_cast<int>(m_images.size()); }
    // The image; a null pixmap for a number outside the strip.
    QPixmap GetImage(int nImage) const;
    // Draws image nImage with its top-left corner at topLeft, blue left out.
    void Draw(QPainter& painter, QPoint topLeft, int nImage) const;
    // Draws the unavailable lamp (the on lamp embossed) at topLeft.
    void DrawUnavailable(QPainter& painter, QPoint topLeft) const;
    // The lamp for an entry's shown state: the unavailable lamp whatever the state, else on for any state not 0.
    void DrawState(QPainter& painter, QPoint topLeft, bool bUnavailable, bool bOn) const;

    // The legend of a list: the lamp drawn on window at the top-left corner of placeholder (a hidden control of
    // the window's template). A placeholder that is not below window draws nothing.
    void DrawLegend(QPainter& painter, const QWidget& window, const QWidget* placeholder, int nImage) const;
    void DrawUnavailableLegend(QPainter& painter, const QWidget& window, const QWidget* placeholder) const;

private:
    std::vector<QPixmap> m_images;
    QPixmap m_unavailable;
};
