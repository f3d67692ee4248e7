/*
 * Serves the curve reads and writes of a simulated relay from one shared object. Install hands
 * that object to seven data sets, three that read and four that write through a common handler. A
 * write is checked before anything changes, then goes into the part its subfunction selects. Point
 * blocks are placed by a counter that successive writes advance, so their order matters, while a
 * point read names its block itself. The mutex guards both the curves and the counter.
 */
#include "CurveDataSets.h"

#include "protocol/link/DataUnits.h"

#include <algorithm>
#include <string>

namespace
{
constexpr int kBlocks = 7;
constexpr int kBlockBytes = 8 * 10;
constexpr int kHeaderReadUnits = 8, kPointsReadUnits = 29, kTailReadUnits = 25;
constexpr int kHeaderWriteUnits = 9, kPointsWriteUnits = 30, kTailWriteUnits = 26;
constexpr size_t kCurveNumberAt = 6; // in a write, after the password head
constexpr size_t kValuesAt = 7;

// The curve a unit names: 1 to 3, else 0.
int CurveOf(uint8_t number)
{
    return number >= 1 && number <= CCurveDataSets::kCurves ? number : 0;
}
} // namespace

std::shared_ptr<CCurveDataSets> CCurveDataSets::Install(CRelaySim& sim)
{
    std::shared_ptr<CCurveDataSets> self(new CCurveDataSets());
    auto write = [self](CRelaySim& s, const CExchange& x) { return self->Write(s, x); };
    sim.SetDataSet({13, 1}, {kHeaderWriteUnits, {}, write});
    sim.SetDataSet({13, 2}, {kPointsWriteUnits, {}, write});
    sim.SetDataSet({13, 3}, {kPointsWriteUnits, {}, write});
    sim.SetDataSet({13, 4}, {kTailWriteUnits, {}, write});
    sim.SetDataSet({13, 5}, {1,
                             [self](CRelaySim&, const CExchange& x)
                             { return self->ReadWhole(x, &CCurve::m_abHeader, kHeaderReadUnits); },
                             {}});
    sim.SetDataSet({13, 6}, {1, [self](CRelaySim&, const CExchange& x) { return self->ReadPoints(x); }, {}});
    sim.SetDataSet({13, 7}, {1,
                             [self](CRelaySim&, const CExchange& x)
                             { return self->ReadWhole(x, &CCurve::m_abTail, kTailReadUnits); },
                             {}});
    return self;
}

CCurveDataSets::CCurve CCurveDataSets::Curve(int number) const
{
    // The copy is made under the lock, so no part of it is half written; as the parts arrive in
    // separate exchanges, a new header may still stand beside old points.
    std::lock_guard lock(m_mutex);
    return CurveOf(uint8_t(number)) ? m_curves[size_t(number - 1)] : CCurve{};
}

void CCurveDataSets::SetCurve(int number, const CCurve& curve)
{
    std::lock_guard lock(m_mutex);
    if (CurveOf(uint8_t(number)))
        m_curves[size_t(number - 1)] = curve;
}

// Replies: a head whose byte 1 echoes the command and byte 3 names the curve (byte 4 the block in a point
// reply), the values, the block sum.
template <size_t N>
CCurveDataSets::Bytes CCurveDataSets::ReadWhole(const CExchange& x, std::array<uint8_t, N> CCurve::*part,
                                                int units) const
{
    const Bytes& unit = x.m_unitsIn;
    const int curve = CurveOf(unit[0]);
    // The address unit repeats the curve number in all three bytes: 2 2 2 asks for curve 2, while
    // 2 2 3 gets an empty reply.
    if (!curve || unit[1] != unit[0] || unit[2] != unit[0])
        return {};
    std::lock_guard lock(m_mutex);
    // Sized at once: the optimiser cannot follow a one-byte vector growing by an insert.
    Bytes data(1 + N);
    data[0] = unit[0];
    const auto& values = m_curves[size_t(curve - 1)].*part;
    std::copy(values.begin(), values.end(), data.begin() + 1);
    return CRelaySim::BuildReply(x.m_command, data, true, units);
}

CCurveDataSets::Bytes CCurveDataSets::ReadPoints(const CExchange& x) const
{
    const Bytes& unit = x.m_unitsIn;
    const int curve = CurveOf(unit[0]);
    const int block = unit[1];
    // The third byte is the sum of the other two: block 6 of curve 2 is asked for as 2 6 8. The
    // limit on block keeps the copy below inside the points, block 6 being bytes 480 to 559 of
    // 560.
    if (!curve || block >= kBlocks || unit[2] != uint8_t(unit[0] + block))
        return {};
    std::lock_guard lock(m_mutex);
    Bytes data(2 + size_t(kBlockBytes));
    data[0] = unit[0];
    data[1] = unit[1];
    const auto from = m_curves[size_t(curve - 1)].m_abPoints.begin() + block * kBlockBytes;
    std::copy(from, from + kBlockBytes, data.begin() + 2);
    return CRelaySim::BuildReply(x.m_command, data, true, kPointsReadUnits);
}

bool CCurveDataSets::Write(CRelaySim& sim, const CExchange& x)
{
    const Bytes& in = x.m_unitsIn;
    const std::string password(in.begin(), in.begin() + 4);
    const int curve = CurveOf(in[kCurveNumberAt]);
    if (!CheckBlockSum(in) || password != sim.Password() || in[4] != 0x00 || in[5] != x.m_command.CodeByte() || !curve)
        return false;
    std::lock_guard lock(m_mutex);
    CCurve& c = m_curves[size_t(curve - 1)];
    const auto values = in.begin() + kValuesAt;
    switch (x.m_command.m_nSubfunction)
    {
    case 1:
        std::copy_n(values, kHeaderBytes, c.m_abHeader.begin());
        return true;
    case 2:
    case 3:
    {
        // A 3-13-2 restarts at block 0 at any time. A 3-13-3 goes where the counter points: -1 (no
        // first block yet) and 7 (after the last) are refused, and a refusal leaves the counter as
        // it was.
        const int block = x.m_command.m_nSubfunction == 2 ? 0 : m_nNextBlock;
        if (block < 0 || block >= kBlocks)
            return false;
        std::copy_n(values, kBlockBytes, c.m_abPoints.begin() + block * kBlockBytes);
        m_nNextBlock = block + 1;
        return true;
    }
    case 4:
        std::copy_n(values, kTailBytes, c.m_abTail.begin());
        // Ends the run of point blocks: a 3-13-3 after the tail is refused until a 3-13-2 starts a
        // new one.
        m_nNextBlock = -1;
        return true;
    default:
        return false;
    }
}
