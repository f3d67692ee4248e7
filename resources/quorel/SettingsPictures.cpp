#include "QuorelPictures.h"

#include "Resource.h"

#include "platform/ui/ProgramImages.h"
#include "platform/ui/StateIcons.h"

#include <QPainter>

// The pictures of the settings sheet: the strip of tab state images (bitmap 278) and the legend's icons.
namespace
{
constexpr int kTabImage = kStateIconSide;

// Bitmap 278: an open folder, a pencil, a relay front panel, a floppy disk, a red star and a blank place, on
// white, which the tabs take as transparent.
QPixmap TabStates()
{
    QPixmap strip(6 * kTabImage, kTabImage);
    strip.fill(Qt::white);
    QPainter p(&strip);
    PaintStateIcon(p, EStateIcon::Folder, 0);
    PaintStateIcon(p, EStateIcon::Pencil, kTabImage);
    PaintStateIcon(p, EStateIcon::Relay, 2 * kTabImage);
    PaintStateIcon(p, EStateIcon::Floppy, 3 * kTabImage);
    PaintStateIcon(p, EStateIcon::Star, 4 * kTabImage);
    return strip;
}

// A legend icon: one picture of the strip on a transparent 16-pixel square.
template <EStateIcon eIcon> QPixmap LegendIcon()
{
    QPixmap icon(16, 16);
    icon.fill(Qt::transparent);
    QPainter p(&icon);
    p.translate(1, 1);
    PaintStateIcon(p, eIcon, 0);
    return icon;
}
} // namespace

void SettingsPictures()
{
    RegisterImage(IDB_TAB_STATES, TabStates);
    RegisterImage(IDI_LEGEND_RELAY, LegendIcon<EStateIcon::Relay>);
    RegisterImage(IDI_LEGEND_FILE, LegendIcon<EStateIcon::Folder>);
    RegisterImage(IDI_LEGEND_EDITED, LegendIcon<EStateIcon::Pencil>);
    RegisterImage(IDI_LEGEND_ACTIVE, LegendIcon<EStateIcon::Star>);
}
