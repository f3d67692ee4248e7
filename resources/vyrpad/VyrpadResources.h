#pragma once

#include <string>
#include <string_view>

class CResourceModule;

// The VYR plug-in's string table as compiled in.
std::string_view VyrpadStringsText();

namespace vyr
{
// The plug-in's resources, compiled in from this folder's data files. The first call reads them and registers
// them as the resource module "Vyrpad" (not the program's).
CResourceModule& VyrpadResources();
// A text of the plug-in's string table (empty when it has none), looked up with the plug-in's module current.
std::string LoadVyrString(unsigned nID);
} // namespace vyr
