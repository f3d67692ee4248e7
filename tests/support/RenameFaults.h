#pragma once

#include <functional>

// Faults at rename(2) for the tests of saves that replace files. A program that links this library calls its
// rename (it stands in front of the C library's for every library of the program) and works as usual until a
// fault is armed.
namespace RenameFaults
{
// Runs work in a child process that is killed (SIGKILL) as it is about to make its nth rename, as a power cut or
// a kill at that moment would leave things. True when the child was killed there; false when work ended before
// its nth rename (or the child could not be run).
bool RunKilledAtRename(int n, const std::function<void()>& work);

// Makes the nth rename from now on fail with error, the renames before it working; 0 disarms it.
void FailRename(int n, int error);
} // namespace RenameFaults
