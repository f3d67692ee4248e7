#include "SettingsDataSets.h"

#include "protocol/link/DataUnits.h"

#include <algorithm>
#include <string>

namespace
{
std::pair<int, int> KeyOf(const CRelayCommand& command)
{
    return {command.m_nFunction, command.m_nSubfunction};
}

// Data bytes of a read reply of n units: 3 head bytes and the block sum around them.
size_t DataBytes(int readUnits)
{
    return size_t(readUnits) * 3 - 5;
}
} // namespace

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
        self->m_blocks[KeyOf(kind.m_read)].m_data.assign(DataBytes(kind.m_nReadUnits), 0);
        CRelaySim::CDataSet read;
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
    auto it = m_blocks.find(KeyOf(readCommand));
    return it == m_blocks.end() ? Bytes{} : it->second.m_data;
}

void CSettingsDataSets::SetBlock(const CRelayCommand& readCommand, const Bytes& data)
{
    std::lock_guard lock(m_mutex);
    auto it = m_blocks.find(KeyOf(readCommand));
    if (it == m_blocks.end())
        return;
    Bytes& block = it->second.m_data;
    std::fill(block.begin(), block.end(), 0);
    std::copy_n(data.begin(), std::min(data.size(), block.size()), block.begin());
}

void CSettingsDataSets::SetStatus(const CRelayCommand& readCommand, uint8_t status)
{
    std::lock_guard lock(m_mutex);
    auto it = m_blocks.find(KeyOf(readCommand));
    if (it != m_blocks.end())
        it->second.m_nStatus = status;
}

int CSettingsDataSets::Writes(const CRelayCommand& readCommand) const
{
    std::lock_guard lock(m_mutex);
    auto it = m_blocks.find(KeyOf(readCommand));
    return it == m_blocks.end() ? 0 : it->second.m_nWrites;
}

CSettingsDataSets::Bytes CSettingsDataSets::Reply(const CBlockKind& kind, const CExchange& x) const
{
    std::lock_guard lock(m_mutex);
    const CBlock& block = m_blocks.at(KeyOf(kind.m_read));
    Bytes reply = CRelaySim::BuildReply(x.m_command, block.m_data, true, kind.m_nReadUnits);
    reply[0] = block.m_nStatus;
    StoreBlockSum(reply);
    return reply;
}

bool CSettingsDataSets::Write(CRelaySim& sim, const CBlockKind& kind, const CExchange& x)
{
    const Bytes& in = x.m_unitsIn;
    if (in.size() != size_t(kind.m_nReadUnits + 1) * 3 || !CheckBlockSum(in))
        return false;
    const std::string password(in.begin(), in.begin() + 4);
    if (password != sim.Password() || in[4] != kind.m_nHeadByte || in[5] != x.m_command.CodeByte())
        return false;
    std::lock_guard lock(m_mutex);
    CBlock& block = m_blocks[KeyOf(kind.m_read)];
    std::copy_n(in.begin() + 6, block.m_data.size(), block.m_data.begin());
    ++block.m_nWrites;
    return true;
}
