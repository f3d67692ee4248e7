#pragma once

#include "platform/Export.h"

#include <string>
#include <vector>

// Starts another program on its own (not watched): a program file under a folder, with an argument list and that
// folder as its working directory. No shell takes part, and nothing is looked up elsewhere: not in the search path
// and not in the current directory.
enum ELaunchResult
{
    kLaunched = 0,
    kLaunchFileNotFound = 2, // no folder, or no such file under it
    kLaunchBadFormat = 11,   // the file is there but could not be started
};

// relativeProgram uses '/' between folders.
QUOREL_EXPORT int LaunchProgram(const std::string& folder, const std::string& relativeProgram,
                                const std::vector<std::string>& args);

// The folder part names joined with one separator where needed ("" when first is empty).
QUOREL_EXPORT std::string JoinFolder(const std::string& first, const std::string& second);
