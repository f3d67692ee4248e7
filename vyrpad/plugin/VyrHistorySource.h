#pragma once

#include "vyrpad/history/model/VyrHistoryOperations.h"

namespace vyr
{
class CVyrMode;

// What the mode object tells the history files it writes: the relay's model code, catalog number, firmware and
// unit name, and the plug-in's version text (string 41000).
CVyrHistorySource VyrHistorySourceOf(CVyrMode& mode);
} // namespace vyr
