#include "VyrBlockDataSets.h"

#include "SettingBlocks.h"

#include "protocol/link/DataUnits.h"

#include <algorithm>
#include <string>

std::shared_ptr<CVyrBlockDataSets> CVyrBlockDataSets::Install(CRelaySim& sim)
{
    std::shared_ptr<CVyrBlockDataSets> self(new CVyrBlockDataSets());
    const CBlock blocks[] = {
        {{4, 8}, {11, 8}, 25, 0x20},   // primary settings
        {{4, 9}, {11, 9}, 25, 0x20},   // alternate 1 settings
        {{4, 10}, {11, 10}, 25, 0x20}, // alternate 2 settings
        {{4, 11}, {11, 11}, 21, 0x20}, // configuration
        {{4, 12}, {11, 12}, 7, 0x00},  // counters
        {{4, 13}, {11, 13}, 17, 0x00}, // alarm thresholds
        {{4, 1}, {11, 1}, 34, 0x00},   // programmable inputs: masks and functions
        {{4, 2}, {11, 2}, 23, 0x00},   // programmable inputs: second masks
        {{4, 3}, {11, 3}, 3, 0x00},    // programmable inputs: logic word
        {{4, 4}, {11, 4}, 37, 0x00},   // input names
        {{4, 5}, {11, 5}, 21, 0x00},   // programmable outputs: masks and logic words
        {{4, 6}, {11, 6}, 14, 0x00},   // programmable outputs: status word and functions
        {{4, 7}, {11, 7}, 39, 0x00},   // output names
        {{4, 15}, {11, 15}, 8, 0x00},  // output timers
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

CVyrBlockDataSets::Bytes CVyrBlockDataSets::Block(const CRelayCommand& readCommand) const
{
    std::lock_guard lock(m_mutex);
    auto it = m_blocks.find(CommandKey(readCommand));
    return it == m_blocks.end() ? Bytes{} : it->second;
}

void CVyrBlockDataSets::SetBlock(const CRelayCommand& readCommand, const Bytes& data)
{
    std::lock_guard lock(m_mutex);
    auto it = m_blocks.find(CommandKey(readCommand));
    if (it == m_blocks.end())
        return;
    Bytes& block = it->second;
    std::fill(block.begin(), block.end(), 0);
    std::copy_n(data.begin(), std::min(data.size(), block.size()), block.begin());
}

void CVyrBlockDataSets::SetStatus(uint8_t status)
{
    std::lock_guard lock(m_mutex);
    m_nStatus = status;
}

int CVyrBlockDataSets::Writes(const CRelayCommand& readCommand) const
{
    std::lock_guard lock(m_mutex);
    auto it = m_writes.find(CommandKey(readCommand));
    return it == m_writes.end() ? 0 : it->second;
}

CVyrBlockDataSets::Bytes CVyrBlockDataSets::Reply(const CBlock& block, const CExchange& x) const
{
    std::lock_guard lock(m_mutex);
    Bytes reply = CRelaySim::BuildReply(x.m_command, m_blocks.at(CommandKey(block.m_read)), true, block.m_nReadUnits);
    reply[0] = m_nStatus;
    StoreBlockSum(reply);
    return reply;
}

bool CVyrBlockDataSets::Write(CRelaySim& sim, const CBlock& block, const CExchange& x)
{
    if (!IsBlockWrite(sim, x, block.m_nReadUnits, {&block.m_nHeadByte, 1}))
        return false;
    std::lock_guard lock(m_mutex);
    Bytes& data = m_blocks[CommandKey(block.m_read)];
    std::copy_n(x.m_unitsIn.begin() + 6, data.size(), data.begin());
    ++m_writes[CommandKey(block.m_read)];
    return true;
}
