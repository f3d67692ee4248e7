#pragma once

#include "quorel/settings/model/DnpConverterRun.h"

#include <functional>
#include <string>

// Runs the point-map converter as a process of its own: its absolute path and argument list go straight to the
// system (no shell), in the given working folder, and the program waits for its end while a progress window
// with Cancel keeps the user interface alive. A converter that runs past the time limit, or whose wait the
// user cancels, is stopped.
class CConverterProcess : public IConverterProcess
{
public:
    static constexpr int kDefaultTimeLimit = 120000; // milliseconds

    CProcessEnd Run(const CConverterCommand& command) override;

    int m_nTimeLimit = kDefaultTimeLimit;
    // Asked between waits besides the window's Cancel; tests cancel through it.
    std::function<bool()> m_fnCancelled;
};

// The converter process the DNP page runs: a CConverterProcess unless a test installed another (not owned;
// nullptr puts the default back).
IConverterProcess& DnpConverterProcess();
void SetDnpConverterProcess(IConverterProcess* pProcess);
// The installed program folder where the converter lives: "New User Dir" joined with "Program Folder Name" of
// the installation's machine-wide values; empty when they are not set.
std::string ConverterProgramFolder();
