#pragma once

#include "RelaySim.h"

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <utility>

// The metering of a simulated VYR relay: the replies of the metering reads (3-5-1 load, 3-5-2 demand, 3-5-3
// and 3-5-4 maxima and minima, 3-5-6 averages, 3-5-7 differential values), echo included, from data the test
// or the CLI sets; and the metering blocks in relay memory that the host reads byte by byte (the mode word at
// 0x0006, the differential values of three windings at 0x0100, their currents at 0x0200, the voltage values
// at 0x0300, the power demands at 0x0410, the power maxima and minima at 0x0528 and 0x0628).
class CVyrMeteringDataSets
{
public:
    using Bytes = CRelaySim::Bytes;

    // Relay memory of the metering blocks.
    static constexpr uint16_t kModeWordAddress = 0x0006;
    static constexpr uint16_t kDiff3Address = 0x0100;
    static constexpr uint16_t kLoad3Address = 0x0200;
    static constexpr uint16_t kLoadVoltsAddress = 0x0300;
    static constexpr uint16_t kPowerDemandAddress = 0x0410;
    static constexpr uint16_t kPowerMaximaAddress = 0x0528;
    static constexpr uint16_t kPowerMinimaAddress = 0x0628;

    // Installs the reads, every value zero. The sim keeps the object alive.
    static std::shared_ptr<CVyrMeteringDataSets> Install(CRelaySim& sim);

    // The data of a metering read's reply from byte 3 on (cut or zero-filled to the reply's size).
    void SetData(const CRelayCommand& readCommand, const Bytes& data);
    // Puts bytes into the relay memory the host reads with 3-1-1.
    static void SetMemory(CRelaySim& sim, uint16_t address, const Bytes& bytes);

private:
    CVyrMeteringDataSets() = default;

    mutable std::mutex m_mutex;
    std::map<std::pair<int, int>, Bytes> m_data; // by read command
    std::map<std::pair<int, int>, int> m_units;
};
