#pragma once

#include "RelaySim.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

// The load profile and the differential characteristic curves of a simulated VYR relay. The header read
// (3-6-3 or 3-6-6) answers the header data the test sets; 3-6-4 moves to the next block and answers it, 3-6-5
// answers the current block again, and past the last block the relay answers an empty block (no value bytes).
// A curve is read with 3-13-11 (its parameters) and 3-13-12 (a part of 53 points) and written with 3-13-8,
// 3-13-9 (part 0) and 3-13-10 (parts 1 and 2 in turn); a write is refused for a wrong password, head byte,
// code byte or block sum.
class CVyrProfileDataSets
{
public:
    using Bytes = CRelaySim::Bytes;

    struct CCurve
    {
        std::array<int32_t, 3> m_alParameter = {};
        std::array<std::array<uint16_t, 53>, 3> m_aanPoint = {};
        friend bool operator==(const CCurve&, const CCurve&) = default;
    };

    static std::shared_ptr<CVyrProfileDataSets> Install(CRelaySim& sim);

    // The header reply as the relay sends it (17 units; byte 11 on the unit name).
    void SetHeader(const Bytes& reply);
    // The blocks in the relay's order, each as the relay sends it (45 units: interval, block number, byte count,
    // time, values).
    void SetBlocks(std::vector<Bytes> blocks);
    // The freeze and accumulate commands the relay took, in order: "freeze", "accumulate".
    std::vector<std::string> FreezesAndAccumulates() const;
    CCurve Curve(uint8_t number) const;
    void SetCurve(uint8_t number, const CCurve& curve);

private:
    using CExchange = CRelaySim::CExchange;

    CVyrProfileDataSets() = default;
    Bytes BlockReply() const;
    bool WriteCurve(CRelaySim& sim, const CExchange& exchange);

    mutable std::mutex m_mutex;
    Bytes m_header;
    std::vector<Bytes> m_blocks;
    int m_nBlock = -1;
    std::map<uint8_t, CCurve> m_curves;
    int m_nNextPart = 0; // the part the next 3-13-10 writes
    std::vector<std::string> m_freezesAndAccumulates;
};
