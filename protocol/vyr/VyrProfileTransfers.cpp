/*
 * Reads load profiles block by block and moves differential curves both ways. The profile head
 * stores the column scales in the record, and each later block read decodes its values with them,
 * so the head comes first. A block read reports its outcome separately from the transfer result:
 * an empty block is a successful read. Curves travel as one parameter block followed by the point
 * parts in order.
 */
#include "VyrProfileTransfers.h"

#include "protocol/link/MessObj.h"

#include "VyrBlocks.h"
#include "VyrDiffCurve.h"

#include "platform/TimeService.h"
#include "protocol/link/DataUnits.h"
#include "vyrpad/records/LoadProfile.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>

namespace vyr
{
namespace
{
constexpr CRelayCommand kCmdHeaderAlternative{6, 3}, kCmdHeader{6, 6};
constexpr CRelayCommand kCmdNextBlock{6, 4}, kCmdBlockAgain{6, 5};
constexpr int kHeaderUnits = 17, kBlockUnits = 45;
// Counts the repeats after the first request, so a block is asked for at most four times.
constexpr int kBlockRepeats = 3;
constexpr int kUnitNameAt = 11, kUnitNameLength = 16;
constexpr int kStartTimeAt = 27, kScalesAt = 33;
constexpr int kValuesAt = 9;
constexpr int kBytesPerLine = 18;

constexpr CRelayCommand kCmdCurveParameters{13, 11}, kCmdCurvePoints{13, 12};
constexpr CRelayCommand kCmdWriteParameters{13, 8}, kCmdWriteFirstPart{13, 9}, kCmdWriteLaterPart{13, 10};
constexpr int kCurveParameterUnits = 8, kCurvePointUnits = 38;
constexpr int kWriteParameterUnits = 9, kWritePointUnits = 39;
constexpr uint8_t kCurveHeadByte = 0x00;

// "YYMMDDhhmm"; values of more than two digits (bytes of a damaged block) are cut at the field's end.
void FormatTenDigits(char (&text)[CLoadProfile::kTimeTextSize], int year, int month, int day, int hour, int minute)
{
    char wide[32];
    std::snprintf(wide, sizeof wide, "%02d%02d%02d%02d%02d", year, month, day, hour, minute);
    std::memset(text, 0, sizeof text);
    // One byte less than the field is copied at most, so the zero set by memset stays as
    // terminator.
    std::memcpy(text, wide, std::min(std::strlen(wide), sizeof text - 1));
}
} // namespace

// The low 14 bits are the magnitude, bit 7 of the first byte applies the scale and bit 6 the minus
// sign. Bytes 0xC1 0x2C with scale 10 give 300, then 3000, then -3000. The product is formed in 64
// bits, so it cannot overflow before the final narrowing.
int32_t DecodeProfileValue(uint8_t first, uint8_t second, int32_t scale)
{
    int64_t value = int64_t(first & 0x3F) << 8 | second;
    if (first & 0x80)
        value *= scale;
    if (first & 0x40)
        value = -value;
    return int32_t(value);
}

CTransferResult ReadVyrLoadProfileHead(CMessObj& link, CLoadProfile& profile)
{
    Bytes reply;
    const CRelayCommand& command = profile.m_nHeaderChoice != 0 ? kCmdHeader : kCmdHeaderAlternative;
    CTransferResult result = ReadBlock(link, 1, command, kHeaderUnits, false, false, reply);
    if (!result.Succeeded())
        return result;
    for (int j = 0; j < CLoadProfile::kColumns; ++j)
        profile.m_alScale[j] = int32_t(GetBE16(&reply[size_t(kScalesAt + 2 * j)]));
    const uint8_t* t = &reply[kStartTimeAt];
    const int year = t[0], month = t[1], day = t[2], hour = t[3], minute = t[4];
    FormatTenDigits(profile.m_szStartText, year, month, day, hour, minute);
    // Scales and start text are already stored at this point, so a refused head still changes
    // them; the unit name keeps its old contents.
    if (month < 1 || month > 12 || day < 1 || day > 31 || hour < 1 || hour > 24 || minute > 60)
        return ReplyRefused(1);
    std::memset(profile.m_szUnitName, 0, sizeof profile.m_szUnitName);
    // The name ends at the first zero or after 16 characters, whichever comes first.
    for (int i = 0; i < kUnitNameLength && reply[size_t(kUnitNameAt + i)] != 0; ++i)
        profile.m_szUnitName[i] = char(reply[size_t(kUnitNameAt + i)]);
    return {};
}

CTransferResult ReadVyrLoadProfileBlock(CMessObj& link, CLoadProfile& profile, EProfileBlock& block,
                                        LocalTimeConversion convert)
{
    Bytes reply;
    CTransferResult result = ReadBlock(link, 1, kCmdNextBlock, kBlockUnits, false, false, reply);
    // "The same again" only after a "next" the relay may have served.
    for (int i = 0; i < kBlockRepeats && !result.Succeeded() && result.m_nCode != CMessObj::kNotSent; ++i)
        result = ReadBlock(link, 2 + i, kCmdBlockAgain, kBlockUnits, false, false, reply);
    if (!result.Succeeded())
        return result;

    const int byteCount = reply[3];
    // Stored even when the block turns out empty or too long; in those cases the lines keep their
    // earlier contents.
    profile.m_nValueByteCount = byteCount;
    if (byteCount == 0)
    {
        block = EProfileBlock::Empty;
        return {};
    }
    // The limit keeps the value loop within the reply and the record.
    if (byteCount > CLoadProfile::kMaxValueBytes)
    {
        block = EProfileBlock::TooLong;
        return {};
    }

    const int interval = reply[0];
    const int blockNumber = int(GetBE16(&reply[1]));
    const uint8_t year = reply[8];
    std::tm stamp{};
    stamp.tm_hour = reply[4];
    stamp.tm_min = reply[5];
    stamp.tm_mday = reply[6];
    stamp.tm_mon = reply[7] - 1;
    // Two-digit years below 80 belong to the 2000s: 24 gives 2024, so tm_year 124, and 95 gives
    // 1995, so tm_year 95.
    stamp.tm_year = (year < 80 ? 2000 + year : 1900 + year) - 1900;
    stamp.tm_isdst = -1; // daylight saving as the system decides
    const std::time_t blockTime = convert(&stamp);
    if (blockTime == std::time_t(-1))
    {
        block = EProfileBlock::TimeNotConverted;
        return {};
    }

    block = EProfileBlock::Stored;
    // The block's stamp belongs to block number 1. With an interval of 15 minutes, block 3 starts
    // 2 * 15 = 30 minutes after it, and each further line adds 15. Adding elapsed seconds and
    // converting each line to local time lets the texts follow a daylight saving change.
    std::time_t lineTime = blockTime + std::time_t(interval) * (blockNumber - 1) * 60;
    for (int n = 0; n < CLoadProfile::kLines; ++n, lineTime += std::time_t(interval) * 60)
    {
        const std::tm local = LocalTime(std::chrono::system_clock::from_time_t(lineTime));
        FormatTenDigits(profile.m_aszLineTime[n], local.tm_year % 100, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                        local.tm_min);
        for (int j = 0; j < CLoadProfile::kColumns; ++j)
        {
            const int i = kBytesPerLine * n + 2 * j;
            if (i >= byteCount)
                return {};
            profile.m_aalValue[n][j] = DecodeProfileValue(reply[size_t(kValuesAt + i)],
                                                          reply[size_t(kValuesAt + i + 1)], profile.m_alScale[j]);
        }
    }
    return {};
}

// The curve number in the record chooses what is read. A failing part leaves the parameters and
// earlier parts already stored.
CTransferResult ReadVyrDiffCurve(CMessObj& link, CVyrDiffCurve& curve)
{
    const uint8_t c = uint8_t(curve.m_nCurveNumber);
    const uint8_t parameters[kUnitSize] = {c, c, c};
    Bytes reply;
    CTransferResult result =
        ReadWithAddress(link, 1, kCmdCurveParameters, parameters, kCurveParameterUnits, true, true, reply);
    if (!result.Succeeded())
        return result;
    for (int k = 0; k < CVyrDiffCurve::kParameters; ++k)
        curve.m_alParameter[k] = SignedBE32(&reply[size_t(4 + 4 * k)]);
    for (int p = 0; p < CVyrDiffCurve::kParts; ++p)
    {
        // The third byte is the sum of the other two, cut to 8 bits: curve 2, part 3 sends 2, 3,
        // 5.
        const uint8_t address[kUnitSize] = {c, uint8_t(p), uint8_t(c + p)};
        result = ReadWithAddress(link, 2 + p, kCmdCurvePoints, address, kCurvePointUnits, true, true, reply);
        if (!result.Succeeded())
            return result;
        for (int j = 0; j < CVyrDiffCurve::kPointsPerPart; ++j)
            curve.m_aanPoint[p][j] = int32_t(GetBE16(&reply[size_t(5 + 2 * j)]));
    }
    return {};
}

CTransferResult WriteVyrDiffCurve(CMessObj& link, const CVyrDiffCurve& curve)
{
    // Checked before anything is sent, so a refused password leaves the relay's curve as it was.
    if (!IsFourCharacterPassword(curve.m_strPassword))
        return CTransferResult::PasswordRefused();
    Bytes units = UnitBuffer(kWriteParameterUnits);
    // The curve number goes to byte 6 and the data follow from byte 7. Bytes 0 to 5 are not filled
    // here; WriteSettingBlock receives the password and head byte separately.
    units[6] = uint8_t(curve.m_nCurveNumber);
    for (int k = 0; k < CVyrDiffCurve::kParameters; ++k)
        PutBE32(&units[size_t(7 + 4 * k)], uint32_t(curve.m_alParameter[k]));
    CTransferResult result =
        WriteSettingBlock(link, 1, kCmdWriteParameters, curve.m_strPassword, kCurveHeadByte, units);
    if (!result.Succeeded())
        return result;
    for (int p = 0; p < CVyrDiffCurve::kParts; ++p)
    {
        units = UnitBuffer(kWritePointUnits);
        units[6] = uint8_t(curve.m_nCurveNumber);
        for (int j = 0; j < CVyrDiffCurve::kPointsPerPart; ++j)
            PutBE16(&units[size_t(7 + 2 * j)], uint32_t(curve.m_aanPoint[p][j]));
        // No part number is put into the units and all parts after the first share one command, so
        // the parts must go out in ascending order.
        const CRelayCommand& command = p == 0 ? kCmdWriteFirstPart : kCmdWriteLaterPart;
        if (!(result = WriteSettingBlock(link, 2 + p, command, curve.m_strPassword, kCurveHeadByte, units)).Succeeded())
            return result;
    }
    return {};
}
} // namespace vyr
