#include "LogicBlockDataSets.h"

#include "SettingBlocks.h"

#include "protocol/link/DataUnits.h"

#include <algorithm>

std::shared_ptr<CLogicBlockDataSets> CLogicBlockDataSets::Install(CRelaySim& sim)
{
    std::shared_ptr<CLogicBlockDataSets> self(new CLogicBlockDataSets());
    const CBlock blocks[] = {
        {{3, 3}, {10, 3}, 5, {0x00}},         // master trip output mask
        {{3, 4}, {10, 4}, 7, {0x20}},         // breaker failure
        {{4, 1}, {11, 1}, 31, {0xFF}},        // programmable inputs: masks A and B
        {{4, 2}, {11, 2}, 21, {0xFF}},        // programmable inputs: masks C
        {{4, 3}, {11, 3}, 3, {0xFF}},         // programmable inputs: input sense
        {{4, 4}, {11, 4}, 37, {0xFF}},        // input contact names
        {{4, 5}, {11, 5}, 21, {0xFF}},        // programmable outputs: AND and OR masks
        {{4, 6}, {11, 6}, 13, {0xFF}},        // programmable outputs: option and output indexes
        {{4, 7}, {11, 7}, 39, {0xFF}},        // output contact names
        {{4, 15}, {11, 15}, 8, {0xFF, 0x00}}, // output timers, written with either head
    };
    for (const CBlock& block : blocks)
    {
        self->m_blocks[CommandKey(block.m_read)] = Bytes(BlockDataBytes(block.m_nReadUnits), 0);
        CRelaySim::CDataSet read;
        read.m_reply = [self, block](CRelaySim&, const CExchange& x) { return self->Reply(block, x); };
        sim.SetDataSet(block.m_read, std::move(read));
        CRelaySim::CDataSet write;
        write.m_nUnitsIn = block.m_nReadUnits + 1;
        write.m_write = [self, block](CRelaySim& s, const CExchange& x) { return self->Write(s, block, x); };
        sim.SetDataSet(block.m_write, std::move(write));
    }
    return self;
}

CLogicBlockDataSets::Bytes CLogicBlockDataSets::Block(const CRelayCommand& readCommand) const
{
    std::lock_guard lock(m_mutex);
    auto it = m_blocks.find(CommandKey(readCommand));
    return it == m_blocks.end() ? Bytes{} : it->second;
}

void CLogicBlockDataSets::SetBlock(const CRelayCommand& readCommand, const Bytes& data)
{
    std::lock_guard lock(m_mutex);
    auto it = m_blocks.find(CommandKey(readCommand));
    if (it == m_blocks.end())
        return;
    Bytes& block = it->second;
    std::fill(block.begin(), block.end(), 0);
    std::copy_n(data.begin(), std::min(data.size(), block.size()), block.begin());
}

CLogicBlockDataSets::Bytes CLogicBlockDataSets::Reply(const CBlock& block, const CExchange& x) const
{
    std::lock_guard lock(m_mutex);
    return CRelaySim::BuildReply(x.m_command, m_blocks.at(CommandKey(block.m_read)), true, block.m_nReadUnits);
}

bool CLogicBlockDataSets::Write(CRelaySim& sim, const CBlock& block, const CExchange& x)
{
    if (!IsBlockWrite(sim, x, block.m_nReadUnits, block.m_heads))
        return false;
    std::lock_guard lock(m_mutex);
    Bytes& data = m_blocks[CommandKey(block.m_read)];
    std::copy_n(x.m_unitsIn.begin() + 6, data.size(), data.begin());
    return true;
}
