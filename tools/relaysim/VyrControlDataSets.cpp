/*
 * Carries out the forcing commands of a simulated VYR relay and answers its status read. Install
 * registers three write handlers and one reply handler, each holding the object alive. A forcing
 * command is checked in full first, then merged bit by bit into the masks in the sim's memory, so
 * later memory reads see the result. Only the status bytes live in the object, under its mutex.
 */
#include "VyrControlDataSets.h"

#include "protocol/link/DataUnits.h"

#include <string>

namespace
{
constexpr uint8_t kForceHeadByte = 0x00;

bool VyrControlHeadAccepted(const CRelaySim& sim, const CRelaySim::CExchange& x, size_t units)
{
    const CRelaySim::Bytes& in = x.m_unitsIn;
    // Demands the exact length, 18 bytes for 6 units or 24 for 8, so the fixed offsets used here
    // and in the callers lie inside the data.
    if (in.size() != units * 3 || !CheckBlockSum(in))
        return false;
    return std::string(in.begin(), in.begin() + 4) == sim.Password() && in[4] == kForceHeadByte &&
           in[5] == x.m_command.CodeByte();
}

// Reads high byte first: 0x12 followed by 0x34 gives 0x1234. The result holds at most four bytes.
uint32_t MemoryValue(const CRelaySim& sim, uint16_t address, int bytes)
{
    uint32_t value = 0;
    for (int i = 0; i < bytes; ++i)
        value = value << 8 | sim.Byte(uint16_t(address + i));
    return value;
}

void SetMemoryValue(CRelaySim& sim, uint16_t address, int bytes, uint32_t value)
{
    // Runs from the last address back, storing the low byte and shifting the next one down, which
    // mirrors MemoryValue.
    for (int i = bytes - 1; i >= 0; --i, value >>= 8)
        sim.SetByte(uint16_t(address + i), uint8_t(value));
}
} // namespace

std::shared_ptr<CVyrControlDataSets> CVyrControlDataSets::Install(CRelaySim& sim)
{
    std::shared_ptr<CVyrControlDataSets> self(new CVyrControlDataSets());
    // Inputs and outputs share one method; the address alone tells them apart.
    sim.SetDataSet(
        {9, 5}, {6, {}, [self](CRelaySim& s, const CExchange& x) { return self->ForcePhysical(s, x, kInputForcing); }});
    sim.SetDataSet({9, 7}, {6, {}, [self](CRelaySim& s, const CExchange& x) {
                                return self->ForcePhysical(s, x, kOutputForcing);
                            }});
    // Takes two units more than the physical commands because its three masks are 32 bits wide
    // instead of 16.
    sim.SetDataSet({9, 6}, {8, {}, [self](CRelaySim& s, const CExchange& x) { return self->ForceLogical(s, x); }});
    CRelaySim::CDataSet status;
    status.m_reply = [self](CRelaySim&, const CExchange& x)
    {
        std::lock_guard lock(self->m_mutex);
        // The 13 units are 39 bytes, enough for the 32 status bytes with the head and block sum
        // around them.
        return CRelaySim::BuildReply(x.m_command, Bytes(self->m_abStatus.begin(), self->m_abStatus.end()), true, 13);
    };
    sim.SetDataSet({0, 7}, std::move(status));
    return self;
}

void CVyrControlDataSets::SetStatusBytes(const std::array<uint8_t, 32>& bytes)
{
    std::lock_guard lock(m_mutex);
    m_abStatus = bytes;
}

bool CVyrControlDataSets::ForcePhysical(CRelaySim& sim, const CExchange& x, uint16_t address)
{
    if (!VyrControlHeadAccepted(sim, x, 6))
        return false;
    // The points the command covers take its forced and energized bits; the others keep theirs.
    const Bytes& in = x.m_unitsIn;
    const uint32_t covered = GetBE16(&in[6]);
    // With covered 0x0003, stored 0x0005 and commanded 0x0002, the result is 0x0004 | 0x0002 =
    // 0x0006.
    const uint32_t forced = (MemoryValue(sim, address, 2) & ~covered) | (GetBE16(&in[8]) & covered);
    // The energized word follows the forced one by two bytes: 0x0826 for inputs, 0x082A for
    // outputs.
    const uint32_t energized = (MemoryValue(sim, uint16_t(address + 2), 2) & ~covered) | (GetBE16(&in[10]) & covered);
    SetMemoryValue(sim, address, 2, forced);
    SetMemoryValue(sim, uint16_t(address + 2), 2, energized);
    return true;
}

bool CVyrControlDataSets::ForceLogical(CRelaySim& sim, const CExchange& x)
{
    if (!VyrControlHeadAccepted(sim, x, 8))
        return false;
    const Bytes& in = x.m_unitsIn;
    // Same merge as ForcePhysical on 32-bit masks: forced at 0x082C to 0x082F, energized at 0x0830
    // to 0x0833, ending just before kOutputStatus3W.
    const uint32_t covered = GetBE32(&in[6]);
    const uint32_t forced = (MemoryValue(sim, kLogicalInputForcing, 4) & ~covered) | (GetBE32(&in[10]) & covered);
    const uint32_t energized =
        (MemoryValue(sim, kLogicalInputForcing + 4, 4) & ~covered) | (GetBE32(&in[14]) & covered);
    SetMemoryValue(sim, kLogicalInputForcing, 4, forced);
    SetMemoryValue(sim, kLogicalInputForcing + 4, 4, energized);
    return true;
}
