/*
 * Decodes metering replies into record fields by fixed byte offsets, with the data starting at
 * reply byte 3. Each transfer uses one local buffer for all its reads, so a reply is decoded
 * before the next request goes out. Some record fields are input: the relay type decides whether
 * power blocks are read, and the catalog's range character picks the tap divisors. The caller
 * fills those first. The transfers share nothing but the link and the record passed in.
 */
#include "VyrMeteringTransfers.h"

#include "VyrBlocks.h"

#include "protocol/common/RelayDateText.h"
#include "protocol/link/DataUnits.h"
#include "vyrpad/records/VyrMeteringDemand.h"
#include "vyrpad/records/VyrMeteringDiff.h"
#include "vyrpad/records/VyrMeteringDiff3.h"
#include "vyrpad/records/VyrMeteringLoad.h"
#include "vyrpad/records/VyrMeteringLoad3.h"
#include "vyrpad/records/VyrModel.h"
#include "vyrpad/records/VyrPeakData.h"

namespace vyr
{
namespace
{
constexpr CRelayCommand kCmdLoadValues{5, 1}, kCmdDemand{5, 2}, kCmdMaxima{5, 3}, kCmdMinima{5, 4};
constexpr CRelayCommand kCmdAverages{5, 6}, kCmdDiffValues{5, 7}, kCmdDiffRecordFirst{5, 8};
constexpr int kLoadUnits = 29, kDemandUnits = 6, kPeakUnits = 12, kAverageUnits = 3, kMeterDiffUnits = 18;
constexpr int kDiffRecordUnits = 28;

constexpr uint16_t kLoadVoltsAddress = 0x0300;
// Byte counts leave out the three bytes ahead of the data: 102 bytes fill reply bytes 3 to 104,
// and 104 is the last one the decoder uses.
constexpr int kLoadVoltsBytes = 102;
constexpr uint16_t kModeWordAddress = 0x0006;
constexpr int kModeWordBytes = 3;
constexpr uint16_t kLoad3Address = 0x0200;
constexpr int kLoad3Bytes = 132;
constexpr uint16_t kPowerDemandAddress = 0x0410;
constexpr int kPowerDemandBytes = 32;
constexpr uint16_t kPowerMaximaAddress = 0x0528, kPowerMinimaAddress = 0x0628;
// Entries lie 10 bytes apart but only nine of those are decoded, so the eighth ends at reply byte
// 3 + 70 + 8 = 81, exactly 79 data bytes.
constexpr int kPowerPeakBytes = 79;
constexpr uint16_t kDiff3Address = 0x0100;
constexpr int kDiff3Bytes = 72;

constexpr float kKiloFactor = 0.001f;
constexpr float kHundredthFactor = 0.01f;
constexpr float kMeterPerUnitFactor = 0.00125f;
constexpr float kMeterHalfFactor = 0.5f;

// Indexed by wire entry, giving the record entry: wire 3 goes to 4, and wire 6 goes to 3.
constexpr int kPowerOrder[8] = {0, 1, 2, 4, 5, 6, 3, 7};

float MeterScaled(uint32_t value, float factor)
{
    return float(value) * factor;
}

// One maximum or minimum of a 3-5-3 or 3-5-4 reply (8 bytes: S24 value, year, month, day, hour, minute).
void TakeCurrentPeak(const uint8_t* p, CVyrPeakData::CEntry& entry)
{
    entry.m_lValue = SignedBE24(p);
    FormatRelayDate(p[3], p[4], p[5], entry.m_szDate);
    FormatRelayTime(p[6], p[7], entry.m_szTime);
}

// One power maximum or minimum of a memory block (10 bytes: S32 value, year, month, day, hour, minute).
void TakePowerPeak(const uint8_t* p, CVyrPeakData::CEntry& entry)
{
    entry.m_lValue = SignedBE32(p);
    FormatRelayDate(p[4], p[5], p[6], entry.m_szDate);
    FormatRelayTime(p[7], p[8], entry.m_szTime);
}
} // namespace

// The argument indexes the table directly, so it must be 0 to 7.
int PowerEntry(int wireEntry)
{
    return kPowerOrder[wireEntry];
}

// The third divisor is 1 in every row, since this table serves two windings. With range '3' a raw
// tap byte of 45 means 45 / 10 = 4.5 on the first winding and 45 / 50 = 0.9 on the second. An
// unlisted character leaves the raw value as it is.
CTapDivisors TapDivisors2(char range)
{
    switch (range)
    {
    case '0':
    case '1':
        return {{10, 10, 1}};
    case '2':
        return {{50, 50, 1}};
    case '3':
        return {{10, 50, 1}};
    case '4':
        return {{50, 10, 1}};
    case '5':
    case '6':
        return {{500, 10, 1}};
    case '7':
        return {{500, 50, 1}};
    case '8':
    case '9':
        return {{10, 500, 1}};
    case 'A':
        return {{50, 500, 1}};
    case 'B':
        return {{500, 500, 1}};
    default:
        return {{1, 1, 1}};
    }
}

// Shares no range character with TapDivisors2, so a character looked up in the wrong table yields
// divisors of 1 and unscaled taps.
CTapDivisors TapDivisors3(char range)
{
    switch (range)
    {
    case 'C':
    case 'G':
        return {{10, 10, 10}};
    case 'D':
    case 'H':
        return {{10, 10, 50}};
    case 'E':
    case 'J':
        return {{10, 50, 50}};
    case 'F':
    case 'K':
        return {{50, 50, 50}};
    case 'L':
        return {{50, 10, 10}};
    default:
        return {{1, 1, 1}};
    }
}

CTransferResult ReadVyrLoadValues(CMessObj& link, CVyrMeteringLoad& load)
{
    Bytes reply;
    CTransferResult result = ReadBlock(link, 1, kCmdLoadValues, kLoadUnits, false, true, reply);
    if (!result.Succeeded())
        return result;
    load.m_nModeWord = reply[3];
    for (int i = 0; i < CVyrMeteringLoad::kCurrents; ++i)
    {
        // Pairs are five bytes long, a signed 24-bit value and then a 16-bit word: pair 2 starts
        // at byte 14 and its word at byte 17.
        const uint8_t* p = &reply[4 + 5 * i];
        load.m_aCurrent[i] = {SignedBE24(p), int32_t(GetBE16(p + 3))};
    }
    return {};
}

// The reply holds the phase voltages from byte 3 and their angles from 15, the sequence voltages
// from 21 and their angles from 29, then the powers from 33 up to the frequency at 101. Voltages
// are scaled by 0.001, so a raw 66395 becomes 66.395, while the power values are stored raw.
CTransferResult ReadVyrLoadVolts(CMessObj& link, CVyrMeteringLoad& load)
{
    Bytes reply;
    CTransferResult result = ReadMemoryBytes(link, 1, kLoadVoltsAddress, kLoadVoltsBytes, reply);
    if (!result.Succeeded())
        return result;
    const uint8_t* r = reply.data();
    for (int i = 0; i < CVyrMeteringLoad::kPhaseVoltages; ++i)
    {
        load.m_afPhaseVoltage[i] = float(SignedBE32(r + 3 + 4 * i)) * kKiloFactor;
        load.m_anPhaseVoltageAngle[i] = int32_t(GetBE16(r + 15 + 2 * i));
    }
    for (int i = 0; i < CVyrMeteringLoad::kSequenceVoltages; ++i)
    {
        load.m_afSequenceVoltage[i] = float(SignedBE32(r + 21 + 4 * i)) * kKiloFactor;
        load.m_anSequenceVoltageAngle[i] = int32_t(GetBE16(r + 29 + 2 * i));
    }
    for (int k = 0; k < CVyrMeteringLoad::kPowerValues; ++k)
        load.m_alPower[k] = SignedBE32(r + 33 + 4 * k);
    load.m_fFrequency = MeterScaled(GetBE16(r + 101), kHundredthFactor);
    // Bit 7 of the power-factor byte set means lagging.
    load.m_bLeading = (r[104] & 0x80) ? 0 : 1;
    // The low seven bits are hundredths and the top bit is masked off: 0xDF gives 0x5F = 95, so
    // 0.95, lagging.
    load.m_fPowerFactor = MeterScaled(r[104] & 0x7F, kHundredthFactor);
    return {};
}

// The status byte is stored next to the average and not evaluated here, so a caller has to look at
// it itself.
CTransferResult ReadVyrMeterAverage(CMessObj& link, CVyrMeteringLoad& load)
{
    Bytes reply;
    CTransferResult result = ReadBlock(link, 1, kCmdAverages, kAverageUnits, false, true, reply);
    if (!result.Succeeded())
        return result;
    load.m_nAverageStatus = reply[3];
    load.m_lAverage = SignedBE24(&reply[4]);
    return {};
}

CTransferResult ReadVyrLoadValues3(CMessObj& link, CVyrMeteringLoad3& load)
{
    Bytes reply;
    CTransferResult result = ReadMemoryBytes(link, 1, kModeWordAddress, kModeWordBytes, reply);
    if (!result.Succeeded())
        return result;
    // Taken out now because the next read reuses the buffer. If that read fails, the record has a
    // new mode word beside its old currents.
    load.m_nModeWord = int32_t(GetBE16(&reply[3]));
    if (!(result = ReadMemoryBytes(link, 2, kLoad3Address, kLoad3Bytes, reply)).Succeeded())
        return result;
    const uint8_t* r = reply.data();
    // Magnitudes and angles lie in separate runs, so one index addresses both: phase current 2 has
    // its magnitude at byte 11 and its angle at byte 55.
    for (int k = 0; k < CVyrMeteringLoad3::kPhaseCurrents; ++k)
    {
        load.m_alPhaseMagnitude[k] = SignedBE32(r + 3 + 4 * k);
        load.m_anPhaseAngle[k] = int32_t(GetBE16(r + 51 + 2 * k));
    }
    for (int k = 0; k < CVyrMeteringLoad3::kSequenceCurrents; ++k)
    {
        load.m_alSequenceMagnitude[k] = SignedBE32(r + 75 + 4 * k);
        load.m_anSequenceAngle[k] = int32_t(GetBE16(r + 111 + 2 * k));
    }
    load.m_lGroundMagnitude = SignedBE32(r + 129);
    load.m_nGroundAngle = int32_t(GetBE16(r + 133));
    return {};
}

CTransferResult ReadVyrDemand(CMessObj& link, CVyrMeteringDemand& demand)
{
    Bytes reply;
    CTransferResult result = ReadBlock(link, 1, kCmdDemand, kDemandUnits, false, true, reply);
    if (!result.Succeeded())
        return result;
    demand.m_nModeWord = reply[3];
    for (int i = 0; i < CVyrMeteringDemand::kCurrents; ++i)
        demand.m_alCurrentDemand[i] = SignedBE24(&reply[4 + 3 * i]);
    // Success is returned here with m_alPowerDemand untouched, so for these models its contents
    // come from whatever the record held before.
    if (!IsVoltageModel(demand.m_nRelayType))
        return {};
    if (!(result = ReadMemoryBytes(link, 2, kPowerDemandAddress, kPowerDemandBytes, reply)).Succeeded())
        return result;
    // The values are rearranged from wire order to record order: wire entry 3, read at byte 15, is
    // stored in m_alPowerDemand[4].
    for (int e = 0; e < CVyrMeteringDemand::kPowers; ++e)
        demand.m_alPowerDemand[PowerEntry(e)] = SignedBE32(&reply[3 + 4 * e]);
    return {};
}

// Makes two reads for models without voltage inputs and four for the others, numbered 1 to 4 as
// link transactions. Maxima are stored before minima are requested, so a failure in between leaves
// the record with new maxima and old minima.
CTransferResult ReadVyrPeaks(CMessObj& link, CVyrPeakData& peaks)
{
    Bytes reply;
    CTransferResult result = ReadBlock(link, 1, kCmdMaxima, kPeakUnits, false, true, reply);
    if (!result.Succeeded())
        return result;
    peaks.m_nMaxModeWord = reply[3];
    for (int e = 0; e < CVyrPeakData::kCurrents; ++e)
        TakeCurrentPeak(&reply[4 + 8 * e], peaks.m_aMaxCurrent[e]);
    if (!(result = ReadBlock(link, 2, kCmdMinima, kPeakUnits, false, true, reply)).Succeeded())
        return result;
    peaks.m_nMinModeWord = reply[3];
    for (int e = 0; e < CVyrPeakData::kCurrents; ++e)
        TakeCurrentPeak(&reply[4 + 8 * e], peaks.m_aMinCurrent[e]);
    if (!IsVoltageModel(peaks.m_nRelayType))
        return {};

    struct CPowerBlock
    {
        uint16_t m_nAddress;
        CVyrPeakData::CEntry* m_pEntries;
    };
    // Maxima and minima have the same layout, so one loop decodes both. The pointers refer to
    // arrays inside the caller's record and nothing is allocated.
    const CPowerBlock blocks[] = {{kPowerMaximaAddress, peaks.m_aMaxPower}, {kPowerMinimaAddress, peaks.m_aMinPower}};
    int transaction = 3;
    for (const CPowerBlock& block : blocks)
    {
        if (!(result = ReadMemoryBytes(link, transaction++, block.m_nAddress, kPowerPeakBytes, reply)).Succeeded())
            return result;
        // Entry 6 starts at byte 63 and lands in record entry 3, the same rearrangement as for the
        // demands.
        for (int e = 0; e < CVyrPeakData::kPowers; ++e)
            TakePowerPeak(&reply[3 + 10 * e], block.m_pEntries[PowerEntry(e)]);
    }
    return {};
}

CTransferResult ReadVyrDiffValues(CMessObj& link, CVyrMeteringDiff& diff)
{
    Bytes reply;
    CTransferResult result = ReadBlock(link, 1, kCmdDiffValues, kMeterDiffUnits, false, true, reply);
    if (!result.Succeeded())
        return result;
    const uint8_t* r = reply.data();
    diff.m_nModeWord = r[3];
    // A raw word counts steps of 0.00125 per unit, so 800 becomes 1.0.
    for (int i = 0; i < CVyrMeteringDiff::kPhases; ++i)
        diff.m_afOperate[i] = MeterScaled(GetBE16(r + 4 + 2 * i), kMeterPerUnitFactor);
    for (int i = 0; i < CVyrMeteringDiff::kRestraints; ++i)
        diff.m_aRestraint[i] = {MeterScaled(GetBE16(r + 10 + 4 * i), kMeterPerUnitFactor),
                                int32_t(GetBE16(r + 12 + 4 * i))};
    // The harmonics come as one flat run, all restraints of one kind before the next kind. The
    // quotient gives the kind and the remainder the restraint; with six restraints, k = 8 is byte
    // 42 and goes to row 1, column 2.
    for (int k = 0; k < CVyrMeteringDiff::kHarmonicKinds * CVyrMeteringDiff::kRestraints; ++k)
        diff.m_aafHarmonic[k / CVyrMeteringDiff::kRestraints][k % CVyrMeteringDiff::kRestraints] =
            MeterScaled(r[34 + k], kMeterHalfFactor);
    // Uses the catalog text already in the record, as nothing in this transfer reads it from the
    // relay.
    const CTapDivisors divisors = TapDivisors2(diff.m_szCatalog[CVyrMeteringDiff::kRangeCharacter]);
    for (int i = 0; i < CVyrMeteringDiff::kTaps; ++i)
        diff.m_afTap[i] = float(r[52 + i]) / float(divisors.m_anDivisor[i]);
    return {};
}

CTransferResult ReadVyrDiffValues3(CMessObj& link, CVyrMeteringDiff3& diff)
{
    Bytes reply;
    CTransferResult result = ReadMemoryBytes(link, 1, kModeWordAddress, kModeWordBytes, reply);
    if (!result.Succeeded())
        return result;
    diff.m_nModeWord = int32_t(GetBE16(&reply[3]));
    // From here on the offsets refer to the second reply; the mode word has already been stored.
    if (!(result = ReadMemoryBytes(link, 2, kDiff3Address, kDiff3Bytes, reply)).Succeeded())
        return result;
    const uint8_t* r = reply.data();
    // Twelve per-unit words: the operate currents A, B, C, then the nine restraints.
    for (int k = 0; k < CVyrMeteringDiff3::kPhases; ++k)
        diff.m_afOperate[k] = MeterScaled(GetBE16(r + 3 + 2 * k), kMeterPerUnitFactor);
    for (int k = 0; k < CVyrMeteringDiff3::kRestraints; ++k)
        diff.m_afRestraintMagnitude[k] = MeterScaled(GetBE16(r + 9 + 2 * k), kMeterPerUnitFactor);
    for (int k = 0; k < CVyrMeteringDiff3::kRestraints; ++k)
        diff.m_anRestraintAngle[k] = int32_t(GetBE16(r + 27 + 2 * k));
    // Each harmonic is one byte in steps of a half, so 25 becomes 12.5.
    for (int k = 0; k < CVyrMeteringDiff3::kHarmonics; ++k)
        diff.m_afHarmonic[k] = MeterScaled(r[45 + k], kMeterHalfFactor);
    const CTapDivisors divisors = TapDivisors3(diff.m_szCatalog[CVyrMeteringDiff3::kRangeCharacter]);
    for (int i = 0; i < CVyrMeteringDiff3::kTaps; ++i)
        diff.m_afTap[i] = float(r[72 + i]) / float(divisors.m_anDivisor[i]);
    return {};
}

CTransferResult ReadVyrDiffRecordParameter(CMessObj& link, CVyrMeteringDiff& diff)
{
    static constexpr uint8_t kFirstPart[kUnitSize] = {0, 0, 0};
    // The third byte is the sum of the first two, the same pattern as in the curve point
    // addresses.
    static constexpr uint8_t kSecondPart[kUnitSize] = {0, 1, 1};
    Bytes reply;
    CTransferResult result =
        ReadWithAddress(link, 1, kCmdDiffRecordFirst, kFirstPart, kDiffRecordUnits, false, true, reply);
    if (!result.Succeeded())
        return result;
    // Stored before the second request overwrites the buffer. That request still decides the
    // result: if it fails, the call fails although the parameter is already in the record.
    diff.m_nRecordParameter = int32_t(GetBE16(&reply[3]));
    return ReadWithAddress(link, 2, kCmdDiffRecordFirst, kSecondPart, kDiffRecordUnits, false, true, reply);
}
} // namespace vyr
