#pragma once

#include <string>

// The title of a settings document as the user knows it and as its save dialogs (settings, history) propose it for
// the file name: the name of the settings file that named the document, "Untitled" while none did (a new
// document, or one whose data came from the relay).
std::string DocumentTitle(const std::string& title);
// The title a settings file gives the document it names: the file's name without folder and extension.
std::string TitleOfPath(const std::string& path);
