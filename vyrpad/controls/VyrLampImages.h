#pragma once

#include "platform/ui/LampStrip.h"

namespace vyr
{
// The lamps of the plug-in's status, forcing and sealed-in alarm lists, cut from its bitmap 259: image 0 a white
// lamp with a black outline (off, disabled), 1 a red lamp (on, enabled), 2 a smaller white lamp (force disabled),
// 3 a smaller red lamp (force enabled), 4 and the following blank. The unavailable lamp is image 1 embossed.
class CVyrLampImages : public CLampStrip
{
public:
    enum EVyrLamp : int
    {
        LampForceOff = 2,
        LampForceOn = 3,
        LampBlank = 4,
    };

    CVyrLampImages();
};
} // namespace vyr
