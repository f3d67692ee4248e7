#pragma once

#include "platform/Export.h"

#include <QPixmap>

// The pictures of a deliverable's resources (bitmaps and icons) by number, for the picture controls of dialog
// templates. A deliverable registers a function that draws each of its pictures; the latest registration of a
// number holds. Used on the user-interface thread.
using CImagePainter = QPixmap (*)();

QUOREL_EXPORT void RegisterImage(int nImage, CImagePainter painter);
// The picture; a null pixmap when no picture of that number is registered.
QUOREL_EXPORT QPixmap LoadImage(int nImage);
