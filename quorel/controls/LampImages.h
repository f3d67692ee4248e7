#pragma once

#include "platform/ui/LampStrip.h"

// The lamps of the program's status lists, cut from its bitmap 259: image 0 off, 1 on, 2 and 3 the triangles, 4
// to 12 empty (the placeholder rows' image). The unavailable lamp is the on lamp drawn embossed in grey.
class CLampImages : public CLampStrip
{
public:
    enum EProgramLamp : int
    {
        LampEmpty = 4,
    };

    CLampImages();
};
