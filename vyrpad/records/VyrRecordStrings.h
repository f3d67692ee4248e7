#pragma once

#include <string>

namespace vyr
{
// A text of the plug-in's string table, looked up with the plug-in's resources current: the records that load
// their choice texts when they are initialised read them here. The binary that initialises such a record links the
// plug-in's resources (the plug-in, its window areas and their tests do).
std::string VyrRecordString(unsigned nID);
} // namespace vyr
