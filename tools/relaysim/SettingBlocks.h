#pragma once

#include "RelaySim.h"

#include "protocol/link/DataUnits.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <utility>

// What the simulated relay's data sets share about setting blocks: the host reads a block with one command and
// writes it with another, 6 head bytes (password, head byte, code byte) before the data and the block sum last.

// The key a data set is kept under: the command's function and subfunction.
inline std::pair<int, int> CommandKey(const CRelayCommand& command)
{
    return {command.m_nFunction, command.m_nSubfunction};
}

// Data bytes of a read reply of n units: 3 head bytes and the block sum around them. A write of the same block is
// one unit longer (6 head bytes).
inline size_t BlockDataBytes(int readUnits)
{
    return size_t(readUnits) * 3 - 5;
}

// Whether the host's write of a block read in readUnits units is one the relay takes: its length and block sum,
// the relay's password, one of the head bytes heads and the command's code byte. The data start at byte 6.
inline bool IsBlockWrite(const CRelaySim& sim, const CRelaySim::CExchange& x, int readUnits,
                         std::span<const uint8_t> heads)
{
    const CRelaySim::Bytes& in = x.m_unitsIn;
    if (in.size() != size_t(readUnits + 1) * 3 || !CheckBlockSum(in))
        return false;
    const std::string password(in.begin(), in.begin() + 4);
    if (password != sim.Password() || in[5] != x.m_command.CodeByte())
        return false;
    for (uint8_t head : heads)
        if (in[4] == head)
            return true;
    return false;
}
