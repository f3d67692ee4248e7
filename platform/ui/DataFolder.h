#pragma once

#include "platform/Export.h"

#include <string>

// The folder where relay data files (curves, load profiles, history) are offered first: the installation's
// machine-wide "New User Dir" joined with "Program Folder Name" and "Data" (system scope, company "Norvale",
// application "Norvale Applications", each value in a section of its own name), or the user's data folder when
// those are not set. Either is made when missing; an installation folder that cannot be made gives way to the
// user's data folder. Never a drive letter, never the current directory.
QUOREL_EXPORT std::string DataFolder();

// The folder where a file the user saves or prints is offered when no other folder applies: the user's documents
// folder when it is there, the home folder otherwise (a new account, a server), so that the file offered can be
// written at the first click.
QUOREL_EXPORT std::string DocumentsFolder();
