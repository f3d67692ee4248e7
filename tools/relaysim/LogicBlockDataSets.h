#pragma once

#include "RelaySim.h"

#include <map>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

// The setting blocks of a simulated relay's names, master trip output, breaker failure and programmable logic:
// blocks of bytes the host reads with function 3 or 4 and writes with function 10 or 11. The relay keeps what
// an accepted write carried and answers reads from it (block sum and echo included). A write is refused when its
// password, head byte, code byte or block sum is wrong. The register, message, name and logic memory areas
// behind these data sets are relay memory (CRelaySim's words), changed by committed memory writes.
class CLogicBlockDataSets
{
public:
    using Bytes = CRelaySim::Bytes;

    // Installs the blocks in sim, all zero. The sim keeps the object alive.
    static std::shared_ptr<CLogicBlockDataSets> Install(CRelaySim& sim);

    // The data bytes of the block that command reads (from reply byte 3 up to the block sum).
    Bytes Block(const CRelayCommand& readCommand) const;
    // Replaces them (cut or zero-filled to the block's size).
    void SetBlock(const CRelayCommand& readCommand, const Bytes& data);

private:
    using CExchange = CRelaySim::CExchange;

    struct CBlock
    {
        CRelayCommand m_read;
        CRelayCommand m_write;
        int m_nReadUnits;
        std::vector<uint8_t> m_heads; // the head bytes the relay takes in a write
    };

    CLogicBlockDataSets() = default;

    Bytes Reply(const CBlock& block, const CExchange& exchange) const;
    bool Write(CRelaySim& sim, const CBlock& block, const CExchange& exchange);

    mutable std::mutex m_mutex;
    std::map<std::pair<int, int>, Bytes> m_blocks; // by read command
};
