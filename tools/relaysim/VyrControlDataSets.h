#pragma once

#include "RelaySim.h"

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>

// Forcing and logical I/O status of a simulated VYR relay. The forcing commands (3-9-5 physical inputs, 3-9-7
// physical outputs, 3-9-6 logical inputs) are refused when their password, head byte, code byte or block sum
// is wrong; an accepted one changes the forcing state in relay memory that the host reads back with 3-1-1
// (forced and energized masks at 0x0824, 0x0828 and 0x082C) for the points it covers. 3-0-7 answers the 32
// status bytes (block sum and echo); the three-winding status bytes lie in relay memory at 0x0818 and 0x0834.
class CVyrControlDataSets
{
public:
    using Bytes = CRelaySim::Bytes;

    static constexpr uint16_t kInputForcing = 0x0824;
    static constexpr uint16_t kOutputForcing = 0x0828;
    static constexpr uint16_t kLogicalInputForcing = 0x082C;
    static constexpr uint16_t kInputStatus3W = 0x0818;
    static constexpr uint16_t kOutputStatus3W = 0x0834;

    // Installs the data sets, nothing forced, every status byte zero. The sim keeps the object alive.
    static std::shared_ptr<CVyrControlDataSets> Install(CRelaySim& sim);

    void SetStatusBytes(const std::array<uint8_t, 32>& bytes);

private:
    using CExchange = CRelaySim::CExchange;

    CVyrControlDataSets() = default;
    bool ForcePhysical(CRelaySim& sim, const CExchange& exchange, uint16_t address);
    bool ForceLogical(CRelaySim& sim, const CExchange& exchange);

    mutable std::mutex m_mutex;
    std::array<uint8_t, 32> m_abStatus = {};
};
