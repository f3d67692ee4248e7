#pragma once

#include "DialogDescription.h"

#include <QSize>

#include <optional>
#include <string>
#include <vector>

// The layout checks every dialog passes: control ids unique within the template, no two shown controls over one
// another (a group box or frame may hold controls), no text clipped, Tab in the template's order, the template's
// default button the default, and a caption unless the template has none. Each fault is one line.
std::vector<std::string> CheckDialogLayout(const CDialogDescription& dialog);
// The window no larger than its template (templateUnits, in dialog units) across and down; a window whose
// template gives no size fits a screen of 800 x 600 pixels. Each fault is one line.
std::vector<std::string> CheckDialogSize(const CDialogDescription& dialog, std::optional<QSize> templateUnits);
