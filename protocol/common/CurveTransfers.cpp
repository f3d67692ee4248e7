/*
 * Moves a curve between the record's arrays and the link as nine numbered transfers: 1 the header,
 * 2 to 8 the point blocks, 9 the tail. The read decodes each reply before asking for the next, so
 * an error leaves a partly updated record. The write builds a fresh buffer per transfer and passes
 * it to WriteSettingBlock with the password. The number in a failed result tells which transfer
 * stopped the sequence.
 */
#include "CurveTransfers.h"

#include "BlockTransfers.h"

#include "protocol/link/DataUnits.h"
#include "protocol/link/FrameCodec.h"
#include "protocol/link/MessObj.h"

namespace
{
// Where the values begin: in read replies after a head of four (header, tail) or five (points) bytes; in
// writes after the password head and the curve number byte.
constexpr size_t kHeaderAtRead = 4;
constexpr size_t kPointsAtRead = 5;
constexpr size_t kTailAtRead = 4;
// Bytes 0 to 5 stay free for the four password characters, the head byte and the code byte.
constexpr size_t kCurveNumberAtWrite = 6;
constexpr size_t kValuesAtWrite = 7;

static_assert(kCurvePointBlocks * kCurvePointsPerBlock == kCurvePoints);

void GetPoint(const uint8_t* p, const CCurveValues& curve, size_t point)
{
    curve.m_word[point] = int32_t(GetBE16(p));
    curve.m_longA[point] = int32_t(GetBE32(p + 2));
    curve.m_longB[point] = int32_t(GetBE32(p + 6));
}

void PutPoint(uint8_t* p, const CCurveValues& curve, size_t point)
{
    PutBE16(p, uint32_t(curve.m_word[point]));
    PutBE32(p + 2, uint32_t(curve.m_longA[point]));
    PutBE32(p + 6, uint32_t(curve.m_longB[point]));
}

// A write of units whose head (password, head byte, code byte) the block write puts, then the curve number.
BlockBytes CurveWrite(int units, uint8_t curve)
{
    BlockBytes buffer = UnitBuffer(units);
    buffer[kCurveNumberAtWrite] = curve;
    return buffer;
}
} // namespace

CTransferResult ReadCurve(CMessObj& link, const CCurveValues& curve)
{
    // Only the low byte counts: 257 addresses curve 1.
    const auto c = uint8_t(curve.m_nCurveNumber);
    const uint8_t curveUnit[kUnitSize] = {c, c, c};
    int transaction = 1;

    uint8_t header[kCurveHeaderReadUnits * kUnitSize];
    if (int code = link.ReadAtAddress(kCmdReadCurveHeader, curveUnit, header, true, true))
        return CTransferResult::Failed(transaction, code);
    for (size_t i = 0; i < kCurveHeaderValues; ++i)
        curve.m_header[i] = int32_t(GetBE32(&header[kHeaderAtRead + 4 * i]));

    for (int block = 0; block < kCurvePointBlocks; ++block)
    {
        // The third byte is the sum of the first two, so curve 2, block 3 gives 2, 3, 5.
        const uint8_t blockUnit[kUnitSize] = {c, uint8_t(block), uint8_t(c + block)};
        uint8_t points[kCurvePointsReadUnits * kUnitSize];
        ++transaction;
        if (int code = link.ReadAtAddress(kCmdReadCurvePoints, blockUnit, points, true, true))
            return CTransferResult::Failed(transaction, code);
        // Block 6, point 7 is read from bytes 75 to 84 of the 87-byte reply and lands at index 55,
        // the last element.
        for (size_t k = 0; k < kCurvePointsPerBlock; ++k)
            GetPoint(&points[kPointsAtRead + kCurvePointBytes * k], curve, size_t(block) * kCurvePointsPerBlock + k);
    }

    uint8_t tail[kCurveTailReadUnits * kUnitSize];
    // The counter advances only on failure here, giving 9, as no later transfer needs it.
    if (int code = link.ReadAtAddress(kCmdReadCurveTail, curveUnit, tail, true, true))
        return CTransferResult::Failed(++transaction, code);
    for (size_t i = 0; i < kCurveTailValues; ++i)
        curve.m_bytes[i] = tail[kTailAtRead + i];
    return {};
}

CTransferResult WriteCurve(CMessObj& link, std::string_view password, const CCurveValues& curve)
{
    // Checked before any buffer is built, so a refused password leaves the relay's curve
    // untouched.
    if (!IsFourCharacterPassword(password))
        return CTransferResult::PasswordRefused();
    const auto c = uint8_t(curve.m_nCurveNumber);
    int transaction = 1;

    BlockBytes header = CurveWrite(kCurveHeaderWriteUnits, c);
    for (size_t i = 0; i < kCurveHeaderValues; ++i)
        PutBE32(&header[kValuesAtWrite + 4 * i], uint32_t(curve.m_header[i]));
    if (CTransferResult r =
            WriteSettingBlock(link, transaction, kCmdWriteCurveHeader, password, kCurveHeadByte, header);
        !r.Succeeded())
        return r;

    for (int block = 0; block < kCurvePointBlocks; ++block)
    {
        // The buffers carry the curve number but no block number, so the blocks must go out in
        // ascending order, the first under its own command.
        const CRelayCommand command = block == 0 ? kCmdWriteCurveFirstPoints : kCmdWriteCurveNextPoints;
        BlockBytes points = CurveWrite(kCurvePointsWriteUnits, c);
        for (size_t k = 0; k < kCurvePointsPerBlock; ++k)
            PutPoint(&points[kValuesAtWrite + kCurvePointBytes * k], curve, size_t(block) * kCurvePointsPerBlock + k);
        if (CTransferResult r = WriteSettingBlock(link, ++transaction, command, password, kCurveHeadByte, points);
            !r.Succeeded())
            return r;
    }

    BlockBytes tail = CurveWrite(kCurveTailWriteUnits, c);
    // Keeps the low byte only, so 256 is sent as 0.
    for (size_t i = 0; i < kCurveTailValues; ++i)
        tail[kValuesAtWrite + i] = uint8_t(curve.m_bytes[i]);
    return WriteSettingBlock(link, ++transaction, kCmdWriteCurveTail, password, kCurveHeadByte, tail);
}
