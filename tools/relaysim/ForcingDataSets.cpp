/*
 * Answers a relay's status read from a stored array and turns accepted forcing writes into masks
 * in the simulator's memory. Install gives the simulator lambdas that share ownership of the
 * object. A forcing write passes HeadAccepted first, then its masks go byte by byte through
 * SetStatusBytes into simulator memory. The mutex guards the status array and the record of the
 * last physical write, not that memory.
 */
#include "ForcingDataSets.h"

#include "protocol/link/DataUnits.h"

#include <string>

namespace
{
constexpr CRelayCommand kCmdStatus{0, 7};
constexpr CRelayCommand kCmdForceLogical{9, 6};
constexpr CRelayCommand kCmdForcePhysicalType4{9, 5};
constexpr CRelayCommand kCmdForcePhysical{9, 7};
constexpr uint8_t kForcingHeadByte = 0x00;
constexpr int kStatusUnits = 13;
constexpr int kLogicalUnits = 8;
constexpr int kPhysicalUnits = 6;

// The size test has to come first, because the later tests index bytes 0 to 5 unchecked. A write
// of 8 units must be 24 bytes: four of password, the fixed byte, the code byte, then data from
// byte 6 on.
bool HeadAccepted(const CRelaySim& sim, const CRelaySim::CExchange& x, size_t units)
{
    const CRelaySim::Bytes& in = x.m_unitsIn;
    return in.size() == units * 3 && std::string(in.begin(), in.begin() + 4) == sim.Password() &&
           in[4] == kForcingHeadByte && in[5] == x.m_command.CodeByte() && CheckBlockSum(in);
}
} // namespace

std::shared_ptr<CForcingDataSets> CForcingDataSets::Install(CRelaySim& sim)
{
    std::shared_ptr<CForcingDataSets> self(new CForcingDataSets());

    CRelaySim::CDataSet status;
    status.m_reply = [self](CRelaySim&, const CExchange& x)
    {
        std::lock_guard lock(self->m_mutex);
        return CRelaySim::BuildReply(x.m_command, Bytes(self->m_status.begin(), self->m_status.end()), true,
                                     kStatusUnits);
    };
    sim.SetDataSet(kCmdStatus, std::move(status));

    CRelaySim::CDataSet logical;
    logical.m_nUnitsIn = kLogicalUnits;
    logical.m_write = [self](CRelaySim& s, const CExchange& x) { return self->ForceLogical(s, x); };
    sim.SetDataSet(kCmdForceLogical, std::move(logical));

    const std::pair<CRelayCommand, uint16_t> physical[] = {{kCmdForcePhysicalType4, kPhysicalAddressType4},
                                                           {kCmdForcePhysical, kPhysicalAddress}};
    for (const auto& [command, address] : physical)
    {
        CRelaySim::CDataSet dataSet;
        dataSet.m_nUnitsIn = kPhysicalUnits;
        // The address is copied under a name of its own: the lambda outlives the loop, and C++17
        // cannot capture a structured binding directly.
        dataSet.m_write = [self, at = address](CRelaySim& s, const CExchange& x)
        { return self->ForcePhysical(s, x, at); };
        sim.SetDataSet(command, std::move(dataSet));
    }
    return self;
}

void CForcingDataSets::SetStatus(const std::array<uint8_t, 34>& data)
{
    std::lock_guard lock(m_mutex);
    m_status = data;
}

CForcingDataSets::CPhysicalWrite CForcingDataSets::PhysicalWrite() const
{
    std::lock_guard lock(m_mutex);
    return m_physical;
}

void CForcingDataSets::SetForcedLogicalInputs(CRelaySim& sim, uint32_t forced, uint32_t state)
{
    uint8_t bytes[8];
    PutBE32(bytes, forced);
    // The state mask follows the forced mask directly: with forced at 0x062C, state starts at
    // 0x0630.
    PutBE32(&bytes[4], state);
    SetStatusBytes(sim, kForcedLogicalAddress, Bytes(bytes, bytes + 8));
}

void CForcingDataSets::SetPhysicalForcing(CRelaySim& sim, uint16_t address, uint16_t forced, uint16_t state)
{
    uint8_t bytes[4];
    PutBE16(bytes, forced);
    PutBE16(&bytes[2], state);
    SetStatusBytes(sim, address, Bytes(bytes, bytes + 4));
}

void CForcingDataSets::SetStatusBytes(CRelaySim& sim, uint16_t address, const Bytes& bytes)
{
    for (size_t i = 0; i < bytes.size(); ++i)
        sim.SetByte(uint16_t(address + i), bytes[i]);
}

bool CForcingDataSets::ForceLogical(CRelaySim& sim, const CExchange& x)
{
    const Bytes& in = x.m_unitsIn;
    // Bytes 6 to 9 must be all ones, or the write is refused before memory is touched.
    if (!HeadAccepted(sim, x, kLogicalUnits) || GetBE32(&in[6]) != 0xFFFFFFFF)
        return false;
    SetForcedLogicalInputs(sim, GetBE32(&in[10]), GetBE32(&in[14]));
    return true;
}

bool CForcingDataSets::ForcePhysical(CRelaySim& sim, const CExchange& x, uint16_t address)
{
    if (!HeadAccepted(sim, x, kPhysicalUnits))
        return false;
    const Bytes& in = x.m_unitsIn;
    const uint16_t included = uint16_t(GetBE16(&in[6]));
    const uint16_t forced = uint16_t(GetBE16(&in[8]));
    const uint16_t state = uint16_t(GetBE16(&in[10]));
    // Memory is written before the lock is taken, so the simulator is not called with m_mutex
    // held, and the masks are handed over before m_nWrites goes up. The included mask is only
    // recorded for PhysicalWrite.
    SetPhysicalForcing(sim, address, forced, state);
    std::lock_guard lock(m_mutex);
    ++m_physical.m_nWrites;
    m_physical.m_nIncluded = included;
    m_physical.m_nForced = forced;
    m_physical.m_nState = state;
    return true;
}
