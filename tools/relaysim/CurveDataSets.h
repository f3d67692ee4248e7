#pragma once

#include "RelaySim.h"

#include <array>
#include <memory>
#include <mutex>

// The three user-programmable curves of a simulated relay (curve numbers 1 to 3), in the relay's wire layout:
// a header of four 32-bit values, 56 points of ten bytes (a 16-bit and two 32-bit values) and a tail of 69 bytes.
// Reads (3-13-5 header, 3-13-6 point block, 3-13-7 tail) name the curve, and the point block, in their address
// unit; a unit that names no curve or block goes unanswered. Writes (3-13-1 header, 3-13-2 first point block,
// 3-13-3 the next ones in turn, 3-13-4 tail) carry the password, head byte 0x00, the code byte and the curve
// number; the relay refuses one whose password, head, code byte, block sum or curve number is wrong, and a
// 3-13-3 that does not follow the block before it.
class CCurveDataSets
{
public:
    static constexpr int kCurves = 3;
    static constexpr int kHeaderBytes = 16;
    static constexpr int kPointBytes = 56 * 10;
    static constexpr int kTailBytes = 69;

    struct CCurve
    {
        std::array<uint8_t, kHeaderBytes> m_abHeader = {};
        std::array<uint8_t, kPointBytes> m_abPoints = {};
        std::array<uint8_t, kTailBytes> m_abTail = {};
        friend bool operator==(const CCurve&, const CCurve&) = default;
    };

    // Installs the curve data sets in sim, every curve zero. The sim keeps the object alive.
    static std::shared_ptr<CCurveDataSets> Install(CRelaySim& sim);

    // Curve 1 to 3 as the relay keeps it.
    CCurve Curve(int number) const;
    void SetCurve(int number, const CCurve& curve);

private:
    using Bytes = CRelaySim::Bytes;
    using CExchange = CRelaySim::CExchange;

    CCurveDataSets() = default;

    // A header or tail read: the part of the named curve, whole.
    template <size_t N>
    Bytes ReadWhole(const CExchange& exchange, std::array<uint8_t, N> CCurve::*part, int units) const;
    Bytes ReadPoints(const CExchange& exchange) const;
    bool Write(CRelaySim& sim, const CExchange& exchange);

    mutable std::mutex m_mutex;
    std::array<CCurve, kCurves> m_curves;
    int m_nNextBlock = -1; // the point block a 3-13-3 may carry next; -1 before a 3-13-2
};
