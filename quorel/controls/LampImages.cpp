/*
 * Calls QuorelPictures, then loads the lamp bitmap and hands the pixmap to the strip base class.
 */
#include "LampImages.h"

#include "resources/quorel/QuorelPictures.h"
#include "resources/quorel/Resource.h"

#include "platform/ui/ProgramImages.h"

namespace
{
QPixmap ProgramLampStrip()
{
    QuorelPictures();
    return LoadImage(IDB_LAMPS);
}
} // namespace

CLampImages::CLampImages() : CLampStrip(ProgramLampStrip()) {}
