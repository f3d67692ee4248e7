#pragma once

#include <QIcon>
#include <QPixmap>

#include <vector>

namespace vyr
{
// The images of the tab rows of the settings and history sheets (bitmap 277): 0 an open folder (read from a
// file), 1 a pencil (modified), 2 a relay front panel (exchanged with the relay), 3 a floppy disk, 4 a star (the
// active group, or any other mark), 5 blank; white is transparent.
enum EVyrTabImage : int
{
    kVyrImageFolder = 0,
    kVyrImagePencil = 1,
    kVyrImageRelay = 2,
    kVyrImageFloppy = 3,
    kVyrImageStar = 4,
    kVyrImageBlank = 5,
    kVyrTabImages = 6
};
inline constexpr int IDB_VYR_TAB_STRIP = 277;

std::vector<QIcon> VyrTabImages();
// One image of the strip on a transparent 16-pixel square, for the legends.
QPixmap VyrLegendIcon(int nImage);
// A picture control of a legend showing one image of the strip.
QWidget* MakeVyrLegendIcon(QWidget* parent, int nImage);
} // namespace vyr
