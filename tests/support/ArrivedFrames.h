#pragma once

#include "protocol/link/RelayCommand.h"
#include "tools/relaysim/RelaySim.h"

#include <chrono>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

// The host's end of a line to a simulated relay read frame by frame, for the tests of the relay's own faults: command
// frames written as they are, and what comes back cut into frames of ten bytes with the time each began to come, so
// that a test sees a frame broken by another's bytes and when each frame came.

struct CArrivedFrame
{
    CRelaySim::Bytes m_bytes;                   // ten bytes; fewer for the last piece when the line stopped short
    std::chrono::steady_clock::time_point m_at; // when its first byte was read
};

// Writes the command frames of commands to the relay at address, one after the other in one write. True when all went.
bool SendCommandFrames(int handle, std::initializer_list<CRelayCommand> commands, int address = 1,
                       ELinkFamily family = ELinkFamily::Kzr);

// What comes until count frames have come whole or waitMs has passed.
std::vector<CArrivedFrame> ReadArrivedFrames(int handle, size_t count, unsigned waitMs);

// The units of frames [first, first + count), each a whole data frame with its checksum right; nothing when one is not.
std::optional<CRelaySim::Bytes> ArrivedUnits(const std::vector<CArrivedFrame>& frames, size_t first, size_t count);

// Milliseconds from one time to another.
long long MsBetween(std::chrono::steady_clock::time_point from, std::chrono::steady_clock::time_point to);

// The frames as the tests print them: the characters after STX, other bytes in hexadecimal, one frame a line.
std::string ArrivedText(const std::vector<CArrivedFrame>& frames);
