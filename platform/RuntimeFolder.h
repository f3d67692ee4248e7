#pragma once

#include <string>
#include <vector>

// The user's runtime folder, where the named locks and the state files live. Internal to QuorelPlatform (not
// exported): other code reaches these files through CNamedLock::LockFilePath and CStateFile::PathOf.

// $XDG_RUNTIME_DIR, else a private folder in the temporary folder, else one in the user's cache folder (created
// with mode 0700 when missing). Only a folder the user owns and no one else may use is taken, so that another
// user cannot hold up this user's locks by creating the folder first. Empty when none is usable; pTried, when
// given, then receives every folder that was looked at, in the order tried.
std::string RuntimeFolder(std::vector<std::string>* pTried = nullptr);
