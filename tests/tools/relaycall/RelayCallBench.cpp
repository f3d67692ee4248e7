/*
 * Builds relaycall's argument lists by putting fixed options in front of the caller's, and runs
 * the tool on the bench's simulated relay: Run passes through With, which adds the unit, and
 * WithPort, which adds library and port.
 */
#include "RelayCallBench.h"

#include "tests/support/PtyFixture.h"

#include <cstdio>

namespace
{
Args Joined(Args head, const Args& rest)
{
    head.insert(head.end(), rest.begin(), rest.end());
    return head;
}
} // namespace

Args WithCommon(Args rest)
{
    return Joined({"--library", "KzrProtocol", "--port", "/dev/pts/99", "--unit", "1F"}, rest);
}

CRelayCallBench::CRelayCallBench(ELinkFamily family, int unitAddress)
    : m_sim(family, unitAddress), m_pszLibrary(family == ELinkFamily::Vyr ? "VyrProtocol" : "KzrProtocol"),
      m_nUnitAddress(unitAddress)
{
}

bool CRelayCallBench::Start(std::string* error)
{
    UsePrivateLockFolder();
    if (!m_sim.Start(error))
        return false;
    ForgetLineOf(m_sim.SlavePath());
    return true;
}

Args CRelayCallBench::WithPort(Args rest) const
{
    return Joined({"--library", m_pszLibrary, "--port", m_sim.SlavePath()}, rest);
}

Args CRelayCallBench::With(Args rest) const
{
    char unit[8];
    // relaycall reads --unit as hexadecimal, so 0x2A has to go out as "2a"; its decimal form 42
    // would name address 0x42.
    std::snprintf(unit, sizeof unit, "%x", unsigned(m_nUnitAddress));
    return WithPort(Joined({"--unit", unit}, rest));
}

CRelayCallRun CRelayCallBench::Run(Args rest) const
{
    return RunRelayCall(With(std::move(rest)));
}
