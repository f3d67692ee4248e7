#pragma once

#include <string>

// A temporary folder of the test program's own, inside the one it was given ($TMPDIR, else /tmp): TMPDIR points at
// it, and XDG_RUNTIME_DIR at a private folder inside it, for the program and every program it starts, so that all
// they make there (files of the tests, Qt's runtime folder, the relay link's lock and line files) goes with it. It is
// removed, with all it holds, when the program ends, after failed tests as after passed ones; a process forked from
// the program removes nothing. The mains of the test programs call UseOwnTempFolder first.
void UseOwnTempFolder();

// The runtime folder inside it, made first when the program's main did not call UseOwnTempFolder (a benchmark).
const std::string& OwnRuntimeFolder();
