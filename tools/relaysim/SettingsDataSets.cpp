/*
 * Gives a simulated relay setting blocks that can be read and written back. Install registers a
 * read and a write handler per block, and both look the block up by its read command, so an
 * accepted write shows in the next read. Tests reach the same data through Block, SetBlock,
 * SetStatus and Writes, and m_mutex guards these accesses against the relay's thread.
 */
#include "SettingsDataSets.h"

#include "SettingBlocks.h"

#include "protocol/link/DataUnits.h"

#include <algorithm>
#include <string>

std::shared_ptr<CSettingsDataSets> CSettingsDataSets::Install(CRelaySim& sim)
{
    std::shared_ptr<CSettingsDataSets> self(new CSettingsDataSets());
    const CBlockKind kinds[] = {
        {GroupBlock(8), {11, 8}, 36, 0x20},   // primary settings
        {GroupBlock(9), {11, 9}, 36, 0x20},   // alternate 1 settings
        {GroupBlock(10), {11, 10}, 36, 0x20}, // alternate 2 settings
        {kConfigBlock, {11, 11}, 23, 0x20},   // configuration
        {kAlarmBlock, {11, 13}, 13, 0x00},    // alarm thresholds
        {kCounterBlock, {10, 2}, 15, 0x00},   // counters
    };
    for (const CBlockKind& kind : kinds)
    {
        // The size is fixed here: 36 read units give 36 * 3 - 5 = 103 data bytes. Reply needs the
        // entry to exist, as at() throws on a missing key.
        self->m_blocks[CommandKey(kind.m_read)].m_data.assign(BlockDataBytes(kind.m_nReadUnits), 0);
        CRelaySim::CDataSet read;
        // The handlers hold self, which keeps the object alive, and a copy of kind, since the
        // kinds array ends with this call.
        read.m_reply = [self, kind](CRelaySim&, const CExchange& x) { return self->Reply(kind, x); };
        sim.SetDataSet(kind.m_read, std::move(read));
        CRelaySim::CDataSet write;
        write.m_nUnitsIn = kind.m_nReadUnits + 1;
        write.m_write = [self, kind](CRelaySim& s, const CExchange& x) { return self->Write(s, kind, x); };
        sim.SetDataSet(kind.m_write, std::move(write));
    }
    return self;
}

CSettingsDataSets::Bytes CSettingsDataSets::Block(const CRelayCommand& readCommand) const
{
    std::lock_guard lock(m_mutex);
    auto it = m_blocks.find(CommandKey(readCommand));
    return it == m_blocks.end() ? Bytes{} : it->second.m_data;
}

void CSettingsDataSets::SetBlock(const CRelayCommand& readCommand, const Bytes& data)
{
    std::lock_guard lock(m_mutex);
    auto it = m_blocks.find(CommandKey(readCommand));
    if (it == m_blocks.end())
        return;
    Bytes& block = it->second.m_data;
    // Clearing first keeps old bytes from surviving behind shorter data.
    std::fill(block.begin(), block.end(), 0);
    std::copy_n(data.begin(), std::min(data.size(), block.size()), block.begin());
}

void CSettingsDataSets::SetStatus(const CRelayCommand& readCommand, uint8_t status)
{
    std::lock_guard lock(m_mutex);
    auto it = m_blocks.find(CommandKey(readCommand));
    if (it != m_blocks.end())
        it->second.m_nStatus = status;
}

int CSettingsDataSets::Writes(const CRelayCommand& readCommand) const
{
    std::lock_guard lock(m_mutex);
    auto it = m_blocks.find(CommandKey(readCommand));
    return it == m_blocks.end() ? 0 : it->second.m_nWrites;
}

CSettingsDataSets::Bytes CSettingsDataSets::Reply(const CBlockKind& kind, const CExchange& x) const
{
    std::lock_guard lock(m_mutex);
    const CBlock& block = m_blocks.at(CommandKey(kind.m_read));
    Bytes reply = CRelaySim::BuildReply(x.m_command, block.m_data, true, kind.m_nReadUnits);
    reply[0] = block.m_nStatus;
    // BuildReply summed the block before the status byte went in, so the sum is stored again.
    StoreBlockSum(reply);
    return reply;
}

bool CSettingsDataSets::Write(CRelaySim& sim, const CBlockKind& kind, const CExchange& x)
{
    // A refused write leaves the data and the count untouched. The length check in here also keeps
    // the copy below within the units received.
    if (!IsBlockWrite(sim, x, kind.m_nReadUnits, {&kind.m_nHeadByte, 1}))
        return false;
    std::lock_guard lock(m_mutex);
    CBlock& block = m_blocks[CommandKey(kind.m_read)];
    std::copy_n(x.m_unitsIn.begin() + 6, block.m_data.size(), block.m_data.begin());
    ++block.m_nWrites;
    return true;
}
