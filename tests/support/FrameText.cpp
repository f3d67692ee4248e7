/*
 * Turns the simulated relay's log into text and counts that tests can compare. Expected frames are
 * built with the link's own encoders and stripped of their STX, so they match the text Frames
 * makes of logged ones. The counting functions rest on that match or on the '1' that follows the
 * STX of a command frame.
 */
#include "FrameText.h"

#include "protocol/link/ProofKinds.h"

#include "protocol/link/FrameCodec.h"

#include <algorithm>

std::vector<std::string> Frames(const CRelaySim& sim)
{
    std::vector<std::string> out;
    for (const auto& f : sim.Log())
    {
        std::string s = f.m_bFromHost ? ">" : "<";
        // The STX is dropped only where there is one, so empty entries and odd bytes are still
        // listed.
        size_t from = (!f.m_bytes.empty() && f.m_bytes[0] == kStx) ? 1 : 0;
        s.append(f.m_bytes.begin() + long(from), f.m_bytes.end());
        out.push_back(s);
    }
    return out;
}

std::string DataFrame(std::initializer_list<uint8_t> unit)
{
    uint8_t u[kUnitSize] = {};
    // Missing bytes stay zero and bytes past the unit size are cut.
    std::copy_n(unit.begin(), std::min(unit.size(), size_t(kUnitSize)), u);
    uint8_t f[kFrameSize];
    EncodeDataFrame(u, f);
    return std::string(f + 1, f + kFrameSize);
}

std::string CommandFrame(CRelayCommand command, int address, ELinkFamily family)
{
    uint8_t f[kFrameSize];
    EncodeCommandFrame(command, address, family, f);
    return std::string(f + 1, f + kFrameSize);
}

size_t CommandFramesSent(const CRelaySim& sim)
{
    size_t n = 0;
    // The length is tested first, since a one-byte entry has no second character to look at.
    for (const auto& f : sim.Log())
        n += f.m_bFromHost && f.m_bytes.size() > 1 && f.m_bytes[1] == '1';
    return n;
}

size_t CommandFramesSent(const CRelaySim& sim, CRelayCommand command)
{
    // Built with the simulator's own address and family, as a frame for another address would not
    // compare equal.
    const std::string frame = ">" + CommandFrame(command, sim.UnitAddress(), sim.Family());
    const std::vector<std::string> frames = Frames(sim);
    return size_t(std::count(frames.begin(), frames.end(), frame));
}

size_t ProofReadsSent(const CRelaySim& sim, CRelayCommand besides)
{
    size_t n = 0;
    for (const CProofKind& kind : CProofKinds::Kinds())
        if (!(kind.m_command == besides))
            n += CommandFramesSent(sim, kind.m_command);
    return n;
}

bool IsProofRead(const std::string& commandFrame, int address, ELinkFamily family)
{
    for (const CProofKind& kind : CProofKinds::Kinds())
        if (commandFrame == CommandFrame(kind.m_command, address, family))
            return true;
    return false;
}

std::vector<CHostExchange> HostExchanges(const CRelaySim& sim)
{
    std::vector<CHostExchange> out;
    for (const auto& f : sim.Log())
    {
        if (!f.m_bFromHost || f.m_bytes.size() != size_t(kFrameSize))
            continue;
        if (f.m_bytes[1] == '1')
        {
            out.push_back({std::string(f.m_bytes.begin() + 1, f.m_bytes.end()), {}});
            continue;
        }
        uint8_t unit[kUnitSize];
        // Units sent before the first command have no exchange to join and are passed over, as are
        // frames that do not decode.
        if (!out.empty() && DecodeDataFrame(f.m_bytes.data(), unit) == kDecodeOk)
            out.back().m_units.insert(out.back().m_units.end(), unit, unit + kUnitSize);
    }
    return out;
}
