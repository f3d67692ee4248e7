/*
 * Paints the images side by side on one white strip, registers that strip under its bitmap number,
 * and cuts single images out of it with white made transparent. The cut images serve as icons for
 * tab rows, or on a 16-pixel square as legend pictures. An image's enum value is also its slot in
 * the strip, so painting and cutting must keep using the same numbers.
 */
#include "VyrTabImages.h"

#include "platform/ui/ProgramImages.h"
#include "platform/ui/StateIcons.h"

#include <QBitmap>
#include <QLabel>
#include <QPainter>

namespace vyr
{
namespace
{
constexpr int kSide = kStateIconSide;

QPixmap TabStrip()
{
    QPixmap strip(kVyrTabImages * kSide, kSide);
    // The blank image's slot is never painted, so it stays white and the mask makes it fully
    // transparent.
    strip.fill(Qt::white);
    QPainter p(&strip);
    PaintStateIcon(p, EStateIcon::Folder, kVyrImageFolder * kSide);
    PaintStateIcon(p, EStateIcon::Pencil, kVyrImagePencil * kSide);
    PaintStateIcon(p, EStateIcon::Relay, kVyrImageRelay * kSide);
    PaintStateIcon(p, EStateIcon::Floppy, kVyrImageFloppy * kSide);
    PaintStateIcon(p, EStateIcon::Star, kVyrImageStar * kSide);
    return strip;
}

QPixmap StripImage(int nImage)
{
    // The static's initialiser registers the painter once, on the first call, before LoadImage
    // asks for the strip.
    static const bool bRegistered = (RegisterImage(IDB_VYR_TAB_STRIP, TabStrip), true);
    (void)bRegistered;
    QPixmap image = LoadImage(IDB_VYR_TAB_STRIP).copy(nImage * kSide, 0, kSide, kSide);
    image.setMask(image.createMaskFromColor(Qt::white));
    return image;
}
} // namespace

std::vector<QIcon> VyrTabImages()
{
    std::vector<QIcon> images;
    for (int i = 0; i < kVyrTabImages; ++i)
        images.emplace_back(StripImage(i));
    return images;
}

QPixmap VyrLegendIcon(int nImage)
{
    QPixmap icon(16, 16);
    icon.fill(Qt::transparent);
    QPainter p(&icon);
    p.drawPixmap(1, 1, StripImage(nImage));
    return icon;
}

QWidget* MakeVyrLegendIcon(QWidget* parent, int nImage)
{
    auto* label = new QLabel(parent);
    label->setPixmap(VyrLegendIcon(nImage));
    label->setFixedSize(16, 16);
    return label;
}
} // namespace vyr
