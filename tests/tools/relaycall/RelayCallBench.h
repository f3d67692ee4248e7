#pragma once

#include "tests/tools/relaycall/RelayCallRun.h"
#include "tools/relaysim/RelaySim.h"

#include <string>
#include <vector>

using Args = std::vector<std::string>;

// A command line for the option parser alone: a library, a port and unit 1F, then rest.
Args WithCommon(Args rest);

// A simulated relay on its pseudo-terminal and relaycall run against it with the family's protocol library.
class CRelayCallBench
{
public:
    explicit CRelayCallBench(ELinkFamily family, int unitAddress = 1);

    // Starts the relay, its line in step, in a lock folder of the test process's own; error says why it could not.
    bool Start(std::string* error = nullptr);

    // The library and the relay's port, then rest.
    Args WithPort(Args rest) const;
    // The library, the relay's port and its unit address, then rest.
    Args With(Args rest) const;
    // relaycall run with With(rest).
    CRelayCallRun Run(Args rest) const;

    CRelaySim m_sim;

private:
    const char* m_pszLibrary;
    int m_nUnitAddress;
};
