/*
 * Lays out the two identity answers byte by byte and installs them in the simulated relay, keyed
 * by the command that asks for them.
 */
#include "IdentityReplies.h"

#include "protocol/link/DataUnits.h"

#include <algorithm>

namespace
{
constexpr size_t kCatalogBytes = 15;

CRelaySim::Bytes IdentityReply(const CIdentityReplies& r)
{
    return {r.m_nProductId, r.m_nIdentityByte, 0x00};
}

CRelaySim::Bytes VersionsReply(const CIdentityReplies& r)
{
    CRelaySim::Bytes reply(24, 0);
    std::fill_n(reply.begin(), kCatalogBytes, ' ');
    // Copied over the blanks: a 13-character catalog number leaves bytes 13 and 14 blank, and a
    // longer one is cut at 15.
    std::copy_n(r.m_strCatalog.begin(), std::min(r.m_strCatalog.size(), kCatalogBytes), reply.begin());
    // The CPU word takes bytes 15 and 16, so the single bytes start at 17 and the serial number
    // fills 20 to 23.
    PutBE16(&reply[15], r.m_nCpuVersion);
    reply[17] = r.m_nDspVersion;
    reply[18] = r.m_nFrontPanelVersion;
    reply[19] = r.m_nRearCommVersion;
    PutBE32(&reply[20], r.m_dwSerialNumber);
    return reply;
}
} // namespace

CIdentityReplies DefaultIdentityReplies(ELinkFamily family)
{
    if (family == ELinkFamily::Kzr)
        return {0x02, 0x38, "830R041261110", 540, 12, 10, 20, 123456};
    return {0x00, 0x4C, "831V040261110", 240, 10, 10, 10, 654321};
}

void InstallIdentityReplies(CRelaySim& sim, const CIdentityReplies& replies)
{
    sim.SetReply(CRelayCommand(0, 0), IdentityReply(replies));
    sim.SetReply(CRelayCommand(0, 2), VersionsReply(replies));
}

void InstallIdentityByteOnly(CRelaySim& sim, const CIdentityReplies& replies)
{
    sim.SetReply(CRelayCommand(0, 0), IdentityReply(replies));
}
