#pragma once

#include "RelaySim.h"

#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <utility>
#include <vector>

// The setting blocks a simulated relay keeps by their read command: the host reads a block whole with one command
// and writes it whole with another (SettingBlocks.h); the relay keeps what an accepted write carried and answers
// reads from it, block sum and echo included.
class CBlockStore
{
public:
    using Bytes = CRelaySim::Bytes;

    virtual ~CBlockStore() = default;

    // The data bytes of the block that command reads (from reply byte 3 up to the block sum).
    Bytes Block(const CRelayCommand& readCommand) const;
    // Replaces them (cut or zero-filled to the block's size).
    void SetBlock(const CRelayCommand& readCommand, const Bytes& data);

protected:
    using CExchange = CRelaySim::CExchange;

    struct CBlock
    {
        CRelayCommand m_read;
        CRelayCommand m_write;
        int m_nReadUnits;
        std::vector<uint8_t> m_heads; // the head bytes the relay takes in a write
    };

    CBlockStore() = default;

    // Keeps the blocks, all zero, and installs their reads and writes in sim, answered by self. The sim keeps
    // self alive.
    static void InstallBlocks(CRelaySim& sim, const std::shared_ptr<CBlockStore>& self, std::span<const CBlock> blocks);

    // The reply to a read of block.
    virtual Bytes Reply(const CBlock& block, const CExchange& exchange) const;
    // Keeps what a write of block carried; false when the relay refuses it (password, head byte, code byte or
    // block sum wrong).
    virtual bool Write(CRelaySim& sim, const CBlock& block, const CExchange& exchange);

    mutable std::mutex m_mutex;
    std::map<std::pair<int, int>, Bytes> m_blocks; // by read command
};
