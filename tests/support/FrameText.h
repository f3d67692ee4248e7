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

// One command the host sent (as CommandFrame writes it) and the bytes of the data units it sent after it.
struct CHostExchange
{
    std::string m_strCommand;
    CRelaySim::Bytes m_units;
};
// Every command the host sent with its data units, in order.
std::vector<CHostExchange> HostExchanges(const CRelaySim& sim);
