#pragma once

#include "RelaySim.h"

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>

// The communication data sets of a simulated relay: its serial port settings, read with 3-3-1 and written
// with 3-10-1 (a write that changes the unit address makes the relay answer at the new address from then on),
// and the UCA network settings and DNP 3.0 parameters, which live in relay memory and are read five words
// below the place they are written to (written at 0x0C85 and 0x0D85, read at 0x0C80 and 0x0D80).
class CPortDataSets
{
public:
    // The port block as the relay keeps it: unit address (16 bits), front, rear 1 and rear 2 port codes, IRIG-B
    // mode, two further values, ten parameters, the mode parameters and three spare bytes.
    using CPortBlock = std::array<uint8_t, 22>;

    static constexpr uint16_t kUcaStoredAt = 0x0C85;
    static constexpr uint16_t kUcaWords = 128;
    static constexpr uint16_t kDnpStoredAt = 0x0D85;
    static constexpr uint16_t kDnpWords = 22;

    // Installs the data sets in sim; the port block starts with the sim's unit address and port codes 0x44.
    // The sim keeps the object alive.
    static std::shared_ptr<CPortDataSets> Install(CRelaySim& sim);

    CPortBlock PortBlock() const;
    void SetPortBlock(const CPortBlock& block);
    // The number of port-settings writes the relay took.
    int PortWrites() const;

private:
    using Bytes = CRelaySim::Bytes;
    using CExchange = CRelaySim::CExchange;

    CPortDataSets() = default;
    Bytes PortReply(const CExchange& exchange);
    bool WritePort(CRelaySim& sim, const CExchange& exchange);

    mutable std::mutex m_mutex;
    CPortBlock m_block = {};
    int m_nWrites = 0;
};
