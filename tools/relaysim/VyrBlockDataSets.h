#pragma once

#include "RelaySim.h"

#include <map>
#include <memory>
#include <mutex>
#include <utility>

// The setting blocks of a simulated VYR relay: the three settings groups, the configuration, counters and
// alarm thresholds, the programmable input and output maps with their names and the output timers. The host
// reads a block with 3-4-x (status byte, echo, block sum) and writes it with 3-11-x; the relay keeps what an
// accepted write carried and answers reads from it. A write is refused when its password, head byte, code byte
// or block sum is wrong. The third-winding and firmware blocks beside them are relay memory (CRelaySim's
// words), changed by committed memory writes.
class CVyrBlockDataSets
{
public:
    using Bytes = CRelaySim::Bytes;

    // Installs the blocks in sim, all zero, status byte 0. The sim keeps the object alive.
    static std::shared_ptr<CVyrBlockDataSets> Install(CRelaySim& sim);

    // The data bytes of the block that command reads (from reply byte 3 up to the block sum).
    Bytes Block(const CRelayCommand& readCommand) const;
    // Replaces them (cut or zero-filled to the block's size).
    void SetBlock(const CRelayCommand& readCommand, const Bytes& data);
    // Byte 0 of every block's reply.
    void SetStatus(uint8_t status);
    // How many writes of a block the relay took.
    int Writes(const CRelayCommand& readCommand) const;

private:
    using CExchange = CRelaySim::CExchange;

    struct CBlock
    {
        CRelayCommand m_read;
        CRelayCommand m_write;
        int m_nReadUnits;
        uint8_t m_nHeadByte;
    };

    CVyrBlockDataSets() = default;

    Bytes Reply(const CBlock& block, const CExchange& exchange) const;
    bool Write(CRelaySim& sim, const CBlock& block, const CExchange& exchange);

    mutable std::mutex m_mutex;
    std::map<std::pair<int, int>, Bytes> m_blocks; // by read command
    std::map<std::pair<int, int>, int> m_writes;
    uint8_t m_nStatus = 0;
};
