/*
 * Serves load profile blocks and characteristic curves from state that one mutex guards. Install
 * registers lambdas that hold the object, so a test's setters and the sim's requests meet in the
 * same members. The cursor m_nBlock decides which block is answered: 3-6-4 advances it, 3-6-5
 * leaves it alone and SetBlocks rewinds it. Curve writes go through WriteCurve, where 3-13-8 must
 * come before the 3-13-10 writes, as it sets the part they start from.
 */
#include "VyrProfileDataSets.h"

#include "protocol/link/DataUnits.h"

#include <algorithm>
#include <string>

namespace
{
constexpr int kHeaderUnits = 17, kBlockUnits = 45;
constexpr int kParameterUnits = 8, kPointUnits = 38;
constexpr int kWriteParameterUnits = 9, kWritePointUnits = 39;
constexpr uint8_t kCurveHeadByte = 0x00;

// A reply of units units from the bytes the relay keeps, cut or zero-filled.
CRelaySim::Bytes Sized(const CRelaySim::Bytes& bytes, int units)
{
    // Three bytes to a unit: 17 units make 51 bytes, so a 60-byte header loses its last 9 and a
    // 40-byte one ends in 11 zeros.
    CRelaySim::Bytes reply(size_t(units) * 3, 0);
    std::copy_n(bytes.begin(), std::min(bytes.size(), reply.size()), reply.begin());
    return reply;
}
} // namespace

std::shared_ptr<CVyrProfileDataSets> CVyrProfileDataSets::Install(CRelaySim& sim)
{
    std::shared_ptr<CVyrProfileDataSets> self(new CVyrProfileDataSets());
    for (int sub : {3, 6})
        sim.SetDataSet({6, sub}, {0,
                                  [self](CRelaySim&, const CExchange&)
                                  {
                                      std::lock_guard lock(self->m_mutex);
                                      return Sized(self->m_header, kHeaderUnits);
                                  },
                                  {}});
    sim.SetDataSet({6, 4}, {0,
                            [self](CRelaySim&, const CExchange&)
                            {
                                {
                                    // The cursor starts at -1, so the first 3-6-4 answers block 0.
                                    // The inner scope gives up the lock before BlockReply takes
                                    // the same mutex, which is not recursive; still holding it
                                    // there would deadlock.
                                    std::lock_guard lock(self->m_mutex);
                                    ++self->m_nBlock;
                                }
                                return self->BlockReply();
                            },
                            {}});
    // Before the first 3-6-4 the cursor is still -1, and this answers the empty block.
    sim.SetDataSet({6, 5}, {0, [self](CRelaySim&, const CExchange&) { return self->BlockReply(); }, {}});
    // The freeze (3-6-2) and accumulate (3-6-1) commands are taken and remembered in the order they came.
    for (const auto& [sub, text] : {std::pair{2, "freeze"}, std::pair{1, "accumulate"}})
    {
        CRelaySim::CDataSet dataSet;
        dataSet.m_write = [self, name = text](CRelaySim&, const CExchange&)
        {
            std::lock_guard lock(self->m_mutex);
            self->m_freezesAndAccumulates.push_back(name);
            return true;
        };
        sim.SetDataSet({6, sub}, std::move(dataSet));
    }

    sim.SetDataSet({13, 11}, {1,
                              [self](CRelaySim&, const CExchange& x)
                              {
                                  std::lock_guard lock(self->m_mutex);
                                  // The first byte is the curve number. A number not stored yet
                                  // gets an all-zero curve here, so the read answers zeros instead
                                  // of failing.
                                  const CCurve& curve = self->m_curves[x.m_unitsIn.at(0)];
                                  // Byte 0 stays zero; the parameters go in at 1, 5 and 9, high
                                  // byte first.
                                  Bytes data(1 + 12, 0);
                                  for (int k = 0; k < 3; ++k)
                                      PutBE32(&data[size_t(1 + 4 * k)], uint32_t(curve.m_alParameter[size_t(k)]));
                                  return CRelaySim::BuildReply(x.m_command, data, true, kParameterUnits);
                              },
                              {}});
    sim.SetDataSet({13, 12}, {1,
                              [self](CRelaySim&, const CExchange& x)
                              {
                                  std::lock_guard lock(self->m_mutex);
                                  const CCurve& curve = self->m_curves[x.m_unitsIn.at(0)];
                                  // The second byte picks the part, held to 2 so that a larger
                                  // one, say 5, does not index past the three parts.
                                  const size_t part = std::min<size_t>(x.m_unitsIn.at(1), 2);
                                  // Two zero bytes, then 53 words: 108 bytes, with the last point
                                  // at 106.
                                  Bytes data(2 + 2 * 53, 0);
                                  for (size_t j = 0; j < 53; ++j)
                                      PutBE16(&data[2 + 2 * j], curve.m_aanPoint[part][j]);
                                  return CRelaySim::BuildReply(x.m_command, data, true, kPointUnits);
                              },
                              {}});
    for (int sub : {8, 9, 10})
        sim.SetDataSet({13, sub}, {sub == 8 ? kWriteParameterUnits : kWritePointUnits,
                                   {},
                                   [self](CRelaySim& s, const CExchange& x) { return self->WriteCurve(s, x); }});
    return self;
}

void CVyrProfileDataSets::SetHeader(const Bytes& reply)
{
    std::lock_guard lock(m_mutex);
    m_header = reply;
}

void CVyrProfileDataSets::SetBlocks(std::vector<Bytes> blocks)
{
    std::lock_guard lock(m_mutex);
    m_blocks = std::move(blocks);
    // Back before the first block, so the next 3-6-4 starts the new list.
    m_nBlock = -1;
}

CVyrProfileDataSets::CCurve CVyrProfileDataSets::Curve(uint8_t number) const
{
    std::lock_guard lock(m_mutex);
    // A lookup with find leaves the map as it is: asking for an unknown number stores nothing.
    auto it = m_curves.find(number);
    return it == m_curves.end() ? CCurve{} : it->second;
}

void CVyrProfileDataSets::SetCurve(uint8_t number, const CCurve& curve)
{
    std::lock_guard lock(m_mutex);
    m_curves[number] = curve;
}

CVyrProfileDataSets::Bytes CVyrProfileDataSets::BlockReply() const
{
    std::lock_guard lock(m_mutex);
    if (m_nBlock >= 0 && size_t(m_nBlock) < m_blocks.size())
        return Sized(m_blocks[size_t(m_nBlock)], kBlockUnits);
    return Bytes(size_t(kBlockUnits) * 3, 0); // an empty block: no value bytes
}

bool CVyrProfileDataSets::WriteCurve(CRelaySim& sim, const CExchange& x)
{
    const Bytes& in = x.m_unitsIn;
    // Password in bytes 0 to 3, head byte in 4, code byte in 5. A write refused here neither
    // creates a curve nor moves m_nNextPart.
    if (!CheckBlockSum(in) || std::string(in.begin(), in.begin() + 4) != sim.Password() || in[4] != kCurveHeadByte ||
        in[5] != x.m_command.CodeByte())
        return false;
    std::lock_guard lock(m_mutex);
    CCurve& curve = m_curves[in[6]];
    if (x.m_command.m_nSubfunction == 8)
    {
        for (size_t k = 0; k < 3; ++k)
            curve.m_alParameter[k] = int32_t(GetBE32(&in[7 + 4 * k]));
        m_nNextPart = 1;
        return true;
    }
    // After 3-13-8 the counter is 1, so successive 3-13-10 writes go to part 1, then part 2, and
    // further ones stay on 2. One counter serves all curves, so a curve's parts have to be written
    // before the next curve is begun.
    const size_t part = x.m_command.m_nSubfunction == 9 ? 0 : size_t(std::min(m_nNextPart++, 2));
    for (size_t j = 0; j < 53; ++j)
        curve.m_aanPoint[part][j] = uint16_t(GetBE16(&in[7 + 2 * j]));
    return true;
}

std::vector<std::string> CVyrProfileDataSets::FreezesAndAccumulates() const
{
    std::lock_guard lock(m_mutex);
    return m_freezesAndAccumulates;
}
