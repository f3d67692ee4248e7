/*
 * Answers the relay's metering reads from zero-filled buffers, one per command, which SetData
 * overwrites while the simulation runs. Install registers a reply for each table entry, and those
 * replies share the object and its mutex with SetData. SetMemory bypasses both and writes straight
 * into the sim's bytes.
 */
#include "VyrMeteringDataSets.h"

#include "SettingBlocks.h"

#include <algorithm>

std::shared_ptr<CVyrMeteringDataSets> CVyrMeteringDataSets::Install(CRelaySim& sim)
{
    std::shared_ptr<CVyrMeteringDataSets> self(new CVyrMeteringDataSets());
    struct CRead
    {
        CRelayCommand m_command;
        int m_nUnits;
    };
    const CRead reads[] = {{{5, 1}, 29}, {{5, 2}, 6}, {{5, 3}, 12}, {{5, 4}, 12}, {{5, 6}, 3}, {{5, 7}, 18}};
    for (const CRead& read : reads)
    {
        self->m_units[CommandKey(read.m_command)] = read.m_nUnits;
        // Three bytes to a unit, less the reply's first three: 29 units keep 29 * 3 - 3 = 84
        // bytes.
        self->m_data[CommandKey(read.m_command)] = Bytes(size_t(read.m_nUnits) * 3 - 3, 0);
        CRelaySim::CDataSet dataSet;
        dataSet.m_reply = [self, read](CRelaySim&, const CRelaySim::CExchange& x)
        {
            std::lock_guard lock(self->m_mutex);
            return CRelaySim::BuildReply(x.m_command, self->m_data[CommandKey(read.m_command)], false, read.m_nUnits);
        };
        sim.SetDataSet(read.m_command, std::move(dataSet));
    }
    return self;
}

void CVyrMeteringDataSets::SetData(const CRelayCommand& readCommand, const Bytes& data)
{
    std::lock_guard lock(m_mutex);
    auto it = m_data.find(CommandKey(readCommand));
    if (it == m_data.end())
        return;
    // Zeros first, so data shorter than the last set leaves no old bytes behind it.
    std::fill(it->second.begin(), it->second.end(), 0);
    std::copy_n(data.begin(), std::min(data.size(), it->second.size()), it->second.begin());
}

void CVyrMeteringDataSets::SetMemory(CRelaySim& sim, uint16_t address, const Bytes& bytes)
{
    for (size_t i = 0; i < bytes.size(); ++i)
        sim.SetByte(uint16_t(address + i), bytes[i]);
}
