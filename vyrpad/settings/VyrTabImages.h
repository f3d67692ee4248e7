#pragma once

#include <QIcon>
#include <QPixmap>

#include <vector>

namespace vyr
{
// The images of the settings sheet's tab row (bitmap 277): 0 an open folder (read from a file), 1 a pencil
// (modified), 2 a relay front panel (exchanged with the relay), 3 a floppy disk, 4 a star (the active group, used
// by the legend), 5 blank; white is transparent.
std::vector<QIcon> VyrTabImages();
// One image of the strip on a transparent 16-pixel square, for the legend.
QPixmap VyrLegendIcon(int nImage);
} // namespace vyr
