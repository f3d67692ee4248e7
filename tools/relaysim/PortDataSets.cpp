/*
 * Keeps the 22 bytes of a relay's port settings and registers the callbacks through which the sim
 * reads and writes them. A write is checked, copied in and counted, and then the sim's own unit
 * address follows it. The UCA and DNP areas need no callback here: read windows lead reads of them
 * to the addresses where the words are stored.
 */
#include "PortDataSets.h"

#include "protocol/link/DataUnits.h"

#include <algorithm>
#include <string>

namespace
{
constexpr CRelayCommand kCmdReadPort{3, 1};
constexpr CRelayCommand kCmdWritePort{10, 1};
constexpr uint8_t kPortHeadByte = 0x00;
constexpr int kReadUnits = 9;
constexpr int kWriteUnits = 10;
constexpr uint8_t kDefaultPortCode = 0x44;
constexpr uint16_t kUcaReadAt = 0x0C80;
constexpr uint16_t kDnpReadAt = 0x0D80;
} // namespace

std::shared_ptr<CPortDataSets> CPortDataSets::Install(CRelaySim& sim)
{
    std::shared_ptr<CPortDataSets> self(new CPortDataSets());
    // The address takes the first two bytes, high byte first, and the three port codes follow.
    PutBE16(self->m_block.data(), uint32_t(sim.UnitAddress()));
    std::fill_n(self->m_block.begin() + 2, 3, kDefaultPortCode);

    CRelaySim::CDataSet read;
    read.m_reply = [self](CRelaySim&, const CExchange& x) { return self->PortReply(x); };
    sim.SetDataSet(kCmdReadPort, std::move(read));
    CRelaySim::CDataSet write;
    write.m_nUnitsIn = kWriteUnits;
    write.m_write = [self](CRelaySim& s, const CExchange& x) { return self->WritePort(s, x); };
    sim.SetDataSet(kCmdWritePort, std::move(write));

    sim.AddReadWindow(kUcaReadAt, kUcaWords, kUcaStoredAt);
    sim.AddReadWindow(kDnpReadAt, kDnpWords, kDnpStoredAt);
    return self;
}

CPortDataSets::CPortBlock CPortDataSets::PortBlock() const
{
    std::lock_guard lock(m_mutex);
    return m_block;
}

void CPortDataSets::SetPortBlock(const CPortBlock& block)
{
    std::lock_guard lock(m_mutex);
    m_block = block;
}

int CPortDataSets::PortWrites() const
{
    std::lock_guard lock(m_mutex);
    return m_nWrites;
}

CPortDataSets::Bytes CPortDataSets::PortReply(const CExchange& x)
{
    std::lock_guard lock(m_mutex);
    // Three head bytes, the block's 22 and two of block sum make 27, exactly the nine units asked
    // for.
    return CRelaySim::BuildReply(x.m_command, Bytes(m_block.begin(), m_block.end()), true, kReadUnits);
}

bool CPortDataSets::WritePort(CRelaySim& sim, const CExchange& x)
{
    // The password, the fixed byte, the code byte and the block sum, as the relay checks them.
    const Bytes& in = x.m_unitsIn;
    // The length is tested first because the other checks index into the units.
    if (in.size() != size_t(kWriteUnits * 3) || std::string(in.begin(), in.begin() + 4) != sim.Password() ||
        in[4] != kPortHeadByte || in[5] != x.m_command.CodeByte() || !CheckBlockSum(in))
        return false;
    {
        std::lock_guard lock(m_mutex);
        std::copy_n(in.begin() + 6, m_block.size(), m_block.begin());
        ++m_nWrites;
    }
    // Bytes 6 and 7 are the first word of the block just stored. m_mutex is already released, so
    // it is not held during a call into the sim.
    sim.SetUnitAddress(int(GetBE16(&in[6])));
    return true;
}
