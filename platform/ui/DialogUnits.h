#pragma once

#include "platform/Export.h"

class QFont;

// The system's templates measure controls in dialog units: a quarter of the dialog font's average character
// width across, an eighth of its height down. These convert them to pixels of the font in use, so that a
// template keeps its proportions whatever font the desktop gives.

// The font's average character width (over the 52 letters) and its height, in pixels.
QUOREL_EXPORT int DialogBaseUnitX(const QFont& font);
QUOREL_EXPORT int DialogBaseUnitY(const QFont& font);
// Dialog units to pixels.
QUOREL_EXPORT int DialogUnitsToPixelsX(int nUnits, const QFont& font);
QUOREL_EXPORT int DialogUnitsToPixelsY(int nUnits, const QFont& font);
// A width the system gives in pixels of its own dialog font (status panes, list columns), in pixels of font.
QUOREL_EXPORT int SystemPixelsToPixels(int nPixels, const QFont& font);
// The other way round.
QUOREL_EXPORT int PixelsToSystemPixels(int nPixels, const QFont& font);

// Makes the application's font the dialogs' font: a condensed sans of 8 points, whose base units (6 x 13 pixels at
// 96 dots an inch) are those of the system font the templates were drawn for, so that a template's size in dialog
// units gives about its pixels there. Without the condensed face fontconfig gives the nearest sans.
QUOREL_EXPORT void UseDialogFont();
