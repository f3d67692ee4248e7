#pragma once

#include "RelaySim.h"

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>

// The forcing and status data sets of a simulated KZR relay: the forced logical inputs (masks in memory at
// 0x062C, forced with 3-9-6), the physical forcing (masks at 0x0624 for relay type 4 and 0x0628 for the
// others, forced with 3-9-5 and 3-9-7) and the logical I/O status (3-0-7, with the further status bytes in
// memory at 0x0634 and 0x0638). A forcing write whose password, fixed byte, code byte or block sum is wrong is
// refused; an accepted one changes the masks the next read returns.
class CForcingDataSets
{
public:
    // What the last accepted physical forcing write carried.
    struct CPhysicalWrite
    {
        int m_nWrites = 0;
        uint16_t m_nIncluded = 0, m_nForced = 0, m_nState = 0;
    };

    static constexpr uint16_t kForcedLogicalAddress = 0x062C;
    static constexpr uint16_t kPhysicalAddressType4 = 0x0624;
    static constexpr uint16_t kPhysicalAddress = 0x0628;
    static constexpr uint16_t kStatusExtraAddress = 0x0634;
    static constexpr uint16_t kStatusSingleAddress = 0x0638;

    // Installs the data sets in sim; nothing forced, every status byte zero. The sim keeps the object alive.
    static std::shared_ptr<CForcingDataSets> Install(CRelaySim& sim);

    // The 3-0-7 reply's data: 16 logical output bytes, 16 logical input bytes, the extra byte and a spare.
    void SetStatus(const std::array<uint8_t, 34>& data);
    CPhysicalWrite PhysicalWrite() const;

    static void SetForcedLogicalInputs(CRelaySim& sim, uint32_t forced, uint32_t state);
    static void SetPhysicalForcing(CRelaySim& sim, uint16_t address, uint16_t forced, uint16_t state);
    // Further status bytes in memory from address on.
    static void SetStatusBytes(CRelaySim& sim, uint16_t address, const CRelaySim::Bytes& bytes);

private:
    using Bytes = CRelaySim::Bytes;
    using CExchange = CRelaySim::CExchange;

    CForcingDataSets() = default;
    bool ForceLogical(CRelaySim& sim, const CExchange& exchange);
    bool ForcePhysical(CRelaySim& sim, const CExchange& exchange, uint16_t address);

    mutable std::mutex m_mutex;
    std::array<uint8_t, 34> m_status = {};
    CPhysicalWrite m_physical;
};
