#pragma once

#include "platform/Export.h"

class QPainter;

// The small pictures that both families' settings and history sheets show on their tabs and in their icon
// legends, each drawn in a square of side kStateIconSide whose top-left corner is at (x, 0).
inline constexpr int kStateIconSide = 13;

enum class EStateIcon
{
    Folder, // data read from a file
    Pencil, // data modified by the user
    Relay,  // data uploaded from the relay
    Floppy,
    Star, // the active settings group
};

QUOREL_EXPORT void PaintStateIcon(QPainter& p, EStateIcon eIcon, int x);
