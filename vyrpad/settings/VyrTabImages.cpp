/*
 * Paints the state images side by side into one white strip, registers it under a bitmap ID, and
 * cuts single images out of it with white made transparent, for the tab row and the legend.
 */
#include "VyrTabImages.h"

#include "VyrSettingsIds.h"

#include "vyrpad/settings/model/SettingsSheetPages.h"

#include "platform/ui/ProgramImages.h"
#include "platform/ui/StateIcons.h"

#include <QBitmap>
#include <QPainter>

namespace vyr
{
namespace
{
constexpr int kSide = kStateIconSide;

QPixmap TabStrip()
{
    QPixmap strip(kTabImageCount * kSide, kSide);
    // A place where nothing is painted stays white and so comes out fully transparent.
    strip.fill(Qt::white);
    QPainter p(&strip);
    PaintStateIcon(p, EStateIcon::Folder, kImageFromFile * kSide);
    PaintStateIcon(p, EStateIcon::Pencil, kImageModified * kSide);
    PaintStateIcon(p, EStateIcon::Relay, kImageFromRelay * kSide);
    PaintStateIcon(p, EStateIcon::Floppy, 3 * kSide);
    PaintStateIcon(p, EStateIcon::Star, 4 * kSide);
    return strip;
}

QPixmap StripImage(int nImage)
{
    // The static makes the registration happen once, on the first image asked for and before
    // LoadImage needs it.
    static const bool bRegistered = (RegisterImage(IDB_VYR_TAB_STATES, TabStrip), true);
    (void)bRegistered;
    QPixmap image = LoadImage(IDB_VYR_TAB_STATES).copy(nImage * kSide, 0, kSide, kSide);
    image.setMask(image.createMaskFromColor(Qt::white));
    return image;
}
} // namespace

std::vector<QIcon> VyrTabImages()
{
    std::vector<QIcon> images;
    for (int i = 0; i < kTabImageCount; ++i)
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
} // namespace vyr
