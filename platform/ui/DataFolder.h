#pragma once

#include "platform/Export.h"

#include <string>

// The folder where relay data files (curves, load profiles, history) are offered first: the installation's
// machine-wide "New User Dir" joined with "Program Folder Name" and "Data" (system scope, company "Norvale",
// application "Norvale Applications", each value in a section of its own name), or the user's data folder when
// those are not set. Never a drive letter, never the current directory.
QUOREL_EXPORT std::string DataFolder();
