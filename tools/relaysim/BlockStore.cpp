/*
 * Ties each setting block to two data sets of the simulator, one that answers its read and one
 * that replaces its bytes. Both closures hold self, so the store lives as long as the sim keeps
 * them. Both find the bytes under the key of the read command, with m_mutex held while they use
 * them.
 */
#include "BlockStore.h"

#include "SettingBlocks.h"

#include <algorithm>

void CBlockStore::InstallBlocks(CRelaySim& sim, const std::shared_ptr<CBlockStore>& self,
                                std::span<const CBlock> blocks)
{
    for (const CBlock& block : blocks)
    {
        self->m_blocks[CommandKey(block.m_read)] = Bytes(BlockDataBytes(block.m_nReadUnits), 0);
        CRelaySim::CDataSet read;
        read.m_reply = [self, block](CRelaySim&, const CExchange& x) { return self->Reply(block, x); };
        sim.SetDataSet(block.m_read, std::move(read));
        CRelaySim::CDataSet write;
        // A write has six bytes before the data where a reply has three, so it takes one more unit
        // of three bytes: a block read in 8 units is written in 9.
        write.m_nUnitsIn = block.m_nReadUnits + 1;
        write.m_write = [self, block](CRelaySim& s, const CExchange& x) { return self->Write(s, block, x); };
        sim.SetDataSet(block.m_write, std::move(write));
    }
}

CBlockStore::Bytes CBlockStore::Block(const CRelayCommand& readCommand) const
{
    std::lock_guard lock(m_mutex);
    auto it = m_blocks.find(CommandKey(readCommand));
    return it == m_blocks.end() ? Bytes{} : it->second;
}

void CBlockStore::SetBlock(const CRelayCommand& readCommand, const Bytes& data)
{
    std::lock_guard lock(m_mutex);
    auto it = m_blocks.find(CommandKey(readCommand));
    if (it == m_blocks.end())
        return;
    Bytes& block = it->second;
    // Zeroed first, so that data shorter than the block leaves no old bytes behind it; the block
    // keeps the size it got at installation.
    std::fill(block.begin(), block.end(), 0);
    std::copy_n(data.begin(), std::min(data.size(), block.size()), block.begin());
}

CBlockStore::Bytes CBlockStore::Reply(const CBlock& block, const CExchange& x) const
{
    std::lock_guard lock(m_mutex);
    return CRelaySim::BuildReply(x.m_command, m_blocks.at(CommandKey(block.m_read)), true, block.m_nReadUnits);
}

bool CBlockStore::Write(CRelaySim& sim, const CBlock& block, const CExchange& x)
{
    if (!IsBlockWrite(sim, x, block.m_nReadUnits, block.m_heads))
        return false;
    std::lock_guard lock(m_mutex);
    Bytes& data = m_blocks[CommandKey(block.m_read)];
    std::copy_n(x.m_unitsIn.begin() + 6, data.size(), data.begin());
    return true;
}
