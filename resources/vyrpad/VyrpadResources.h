#pragma once

#include "Resource.h"

#include <string_view>

class CResourceModule;

// The data file of the VYR plug-in as compiled in: its string table.
std::string_view VyrpadStringsText();

namespace vyr
{
// The plug-in's resources (its string table), compiled in from this folder's data file. The first call reads them
// and registers them under kVyrpadModuleName, beside the program's; they are unregistered when the plug-in is
// unloaded. The plug-in's windows make them current (CResourceSwitch) while they load dialogs; they read its texts
// with LoadVyrString (vyrpad/records/VyrRecordStrings.h).
CResourceModule& VyrpadResources();
} // namespace vyr
