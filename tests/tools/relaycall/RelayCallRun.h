#pragma once

#include <string>
#include <vector>

// relaycall run as a program from the tests' own folder: its exit code and what it printed on its output.
struct CRelayCallRun
{
    int m_nExit = -1; // -1 when it could not be started or did not exit by itself
    std::string m_strOut;
};

CRelayCallRun RunRelayCall(const std::vector<std::string>& args);
