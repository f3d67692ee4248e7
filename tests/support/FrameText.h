#pragma once

#include "protocol/link/RelayCommand.h"
#include "tools/relaysim/RelaySim.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

// The line as tests print it: each frame after its STX, ">" before a frame from the host, "<" before one
// from the relay.

// The relay's ACK as it appears in Frames().
inline const std::string kAckFrame = "<0310000AF";

// Every frame the simulated relay saw or sent, in order.
std::vector<std::string> Frames(const CRelaySim& sim);
// The characters after STX of a data frame carrying one unit.
std::string DataFrame(std::initializer_list<uint8_t> unit);
// The characters after STX of a command frame.
std::string CommandFrame(CRelayCommand command, int address = 1, ELinkFamily family = ELinkFamily::Kzr);
// How many command frames the host sent; with a command, how many of that command (the proof reads the link sends
// on a line out of step are other commands).
size_t CommandFramesSent(const CRelaySim& sim);
size_t CommandFramesSent(const CRelaySim& sim, CRelayCommand command);
// How many proof reads the host sent (the commands the link proves a line with), but for the command a test
// itself asks for.
size_t ProofReadsSent(const CRelaySim& sim, CRelayCommand besides = CRelayCommand(0, 0, 0));
// Whether a command frame as CommandFrame writes it is one of the proof reads.
bool IsProofRead(const std::string& commandFrame, int address = 1, ELinkFamily family = ELinkFamily::Kzr);

// One command the host sent (as CommandFrame writes it) and the bytes of the data units it sent after it.
struct CHostExchange
{
    std::string m_strCommand;
    CRelaySim::Bytes m_units;
};
// Every command the host sent with its data units, in order.
std::vector<CHostExchange> HostExchanges(const CRelaySim& sim);
