#pragma once

#include <string>

namespace vyr
{
// The text of string nID from the plug-in's string table, whichever module is current: the one lookup of that
// table, for the plug-in's windows, their rules and the records that load their choice texts when they are
// initialised. The table is registered by whatever links the plug-in's resources (the plug-in, its window areas
// and their tests); a lookup without it, or of a number the table lacks, is a string fault (see StringOf in
// platform/ResourceModule.h), never the program's text of that number.
std::string LoadVyrString(unsigned nID);
} // namespace vyr
