#pragma once

#include "DialogDescription.h"

#include <string>
#include <vector>

// The layout checks every dialog passes: control ids unique within the template, no two shown controls over one
// another (a group box or frame may hold controls), no text clipped, Tab in the template's order, the template's
// default button the default, and a caption unless the template has none. Each fault is one line.
std::vector<std::string> CheckDialogLayout(const CDialogDescription& dialog);
