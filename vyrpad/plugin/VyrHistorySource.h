#pragma once

#include "vyrpad/history/model/VyrHistoryOperations.h"

namespace vyr
{
class CVyrMode;

// What the mode object tells the history files it writes: the relay's model code, catalog number, firmware and
// unit name, the plug-in's version text (string 41000), and the settings document's title that their save dialogs
// propose ("Untitled" before the settings sheet or a file named it).
CVyrHistorySource VyrHistorySourceOf(CVyrMode& mode);
} // namespace vyr
