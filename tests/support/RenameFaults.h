#pragma once

#include <functional>
#include <string>

// Faults at rename(2) and unlink(2) for the tests of saves that replace files. A program that links this library
// calls its rename and unlink (they stand in front of the C library's for every library of the program) and works
// as usual until a fault is armed.
namespace RenameFaults
{
// Runs work in a child process that is killed (SIGKILL) as it is about to make its nth rename, as a power cut or
// a kill at that moment would leave things. True when the child was killed there; false when work ended before
// its nth rename (or the child could not be run).
bool RunKilledAtRename(int n, const std::function<void()>& work);
// The same at the nth unlink.
bool RunKilledAtUnlink(int n, const std::function<void()>& work);

// Makes the nth rename from now on and the count - 1 after it fail with error, the renames before them working;
// n = 0 disarms it.
void FailRename(int n, int error, int count = 1);

// Runs work once, just before the first rename onto the path to from now on, as another save that starts at that
// moment would. The rename then goes on as usual.
void RunBeforeRenameOnto(const std::string& to, std::function<void()> work);
} // namespace RenameFaults
