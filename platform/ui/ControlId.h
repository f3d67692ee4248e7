#pragma once

#include "platform/Export.h"

class QWidget;

// Controls keep their numeric ids, so that windows and tests address a control by the number its template gives
// it (control 10 is the progress window's Cancel button). The id is a property of the widget.

// Gives a control its id.
QUOREL_EXPORT void SetControlId(QWidget* control, int nID);
// A control's id; 0 when it has none.
QUOREL_EXPORT int GetControlId(const QWidget* control);
// The first control below parent (at any depth) with this id; nullptr when there is none.
QUOREL_EXPORT QWidget* FindControl(const QWidget* parent, int nID);
