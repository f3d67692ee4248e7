#pragma once

#include <string>

// The name a save dialog of either family proposes for a settings document that no file names yet: its title as
// the user knows it ("Untitled" for a new document or one whose settings came from the relay), cut before the
// first character that cannot stand in a file name (a blank, '#', '%', ';', '/' or a backslash).
std::string ProposedFileName(const std::string& title);
