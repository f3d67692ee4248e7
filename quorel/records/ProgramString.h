#pragma once

#include <string>

// The text of string nID from the program's own string table, whichever table is current: a plug-in's table uses
// the same numbers for other texts. Empty when no program table is registered or it lacks the number.
std::string ProgramString(unsigned nID);
