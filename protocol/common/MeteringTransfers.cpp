/*
 * Reads load, demand, peak-demand and power-quality values from a relay and decodes the replies
 * into the caller's records. Each transfer sends its commands through CMessObj, decodes a reply
 * after its read has succeeded, and stops at the first failure with the step number and the link's
 * code. The single-command transfers leave the record unchanged on failure; load metering and the
 * power-quality monitor make several reads and keep what earlier steps stored. Fields are found by
 * fixed byte offsets, with the data starting at reply byte 3.
 */
#include "MeteringTransfers.h"

#include "RelayDateText.h"

#include "protocol/link/DataUnits.h"
#include "protocol/link/MessObj.h"
#include "quorel/records/FirmwareRules.h"

#include <cstdio>
#include <cstring>

namespace
{

// Extends the sign of a three-byte value: FF FF FE is 0xFFFFFE, bit 23 is set, the top byte is
// filled and the result is -2.
int32_t Signed24(const uint8_t* p)
{
    const uint32_t v = GetBE24(p);
    return int32_t(v & 0x800000 ? v | 0xFF000000u : v);
}

// Takes the four bytes as two's complement, so FF FF FF FF is -1.
int32_t Signed32(const uint8_t* p)
{
    return int32_t(GetBE32(p));
}

// The two bytes are unsigned, so the result runs from 0 to 655.35; a raw 1234 is 12.34.
float Hundredths(const uint8_t* p)
{
    return float(GetBE16(p) * 0.01);
}

float Thousandths(int32_t value)
{
    return float(value * 0.001);
}

// ---------------------------------------------------------------------------------------------------------
// Load values

constexpr uint8_t kPowerFactorMagnitude = 0x7F;
// Bit 7 of the power-factor byte is the direction and the low seven bits are hundredths: 0xDF
// gives 0.95 with m_Leading 0, 0x5F gives 0.95 with m_Leading 1.
constexpr uint8_t kPowerFactorLagging = 0x80;

// A memory read of count bytes at address into reply (UnitsForBytes(count) units), echo checked.
int ReadBytes(CMessObj& link, uint16_t address, int count, std::span<uint8_t> reply)
{
    // The count travels in one byte, so it must not exceed 255, and reply must hold at least
    // UnitsForBytes(count) units because first() does not shorten the request.
    uint8_t addressUnit[kUnitSize];
    PutAddressHead(addressUnit, address, uint8_t(count));
    return link.ReadAtAddress(kCmdReadBytes, addressUnit, reply.first(size_t(UnitsForBytes(count) * kUnitSize)), false,
                              true);
}

// Decides whether ReadLoadMetering makes its second read. Every type in HasAuxiliaryVoltage must
// be listed here too, since that test is made inside this branch.
bool HasSensitiveEarth(int32_t relayType)
{
    return relayType == 3 || relayType == 4 || relayType == 5 || relayType == 7 || relayType == 8;
}

bool HasAuxiliaryVoltage(int32_t relayType)
{
    return relayType == 4 || relayType == 5 || relayType == 8;
}
} // namespace

void DecodeLoadReply(const uint8_t reply[kLoadUnits * 3], CLoadMeterValues& load)
{
    load.m_Flags = reply[3];
    int32_t* const currents[] = {&load.m_IA, &load.m_IAAngle, &load.m_IB, &load.m_IBAngle,
                                 &load.m_IC, &load.m_ICAngle, &load.m_IN, &load.m_INAngle};
    // The pointer tables follow the order of the fields in the reply, so reordering an entry moves
    // a value into the wrong member. Magnitudes and angles alternate here over bytes 4 to 19.
    for (size_t i = 0; i < std::size(currents); ++i)
        *currents[i] = int32_t(GetBE16(&reply[4 + 2 * i]));
    load.m_kVAN = Hundredths(&reply[20]);
    load.m_kVANAngle = int32_t(GetBE16(&reply[22]));
    load.m_kVBN = Hundredths(&reply[24]);
    load.m_kVBNAngle = int32_t(GetBE16(&reply[26]));
    load.m_kVCN = Hundredths(&reply[28]);
    load.m_kVCNAngle = int32_t(GetBE16(&reply[30]));
    int32_t* const powers[] = {&load.m_kWA,     &load.m_kWB,     &load.m_kWC,     &load.m_kW3P,
                               &load.m_kVARA,   &load.m_kVARB,   &load.m_kVARC,   &load.m_kVAR3P,
                               &load.m_kWHrA,   &load.m_kWHrB,   &load.m_kWHrC,   &load.m_kWHr3P,
                               &load.m_kVARHrA, &load.m_kVARHrB, &load.m_kVARHrC, &load.m_kVARHr3P};
    // Sixteen signed three-byte values fill bytes 32 to 79; entry 3, m_kW3P, starts at 32 + 9 =
    // 41.
    for (size_t i = 0; i < std::size(powers); ++i)
        *powers[i] = Signed24(&reply[32 + 3 * i]);
    int32_t* const sequence[] = {&load.m_I0, &load.m_I0Angle, &load.m_I1, &load.m_I1Angle, &load.m_I2, &load.m_I2Angle};
    for (size_t i = 0; i < std::size(sequence); ++i)
        *sequence[i] = int32_t(GetBE16(&reply[80 + 2 * i]));
    load.m_kV1 = Hundredths(&reply[92]);
    load.m_kV1Angle = int32_t(GetBE16(&reply[94]));
    load.m_kV2 = Hundredths(&reply[96]);
    load.m_kV2Angle = int32_t(GetBE16(&reply[98]));
    load.m_Frequency = Hundredths(&reply[100]);
    load.m_PowerFactor = float((reply[102] & kPowerFactorMagnitude) * 0.01);
    load.m_Leading = (reply[102] & kPowerFactorLagging) ? 0 : 1;
}

// The caller sets m_RelayType, m_Firmware and m_VTConnection first, as they choose the reads after
// the main one. The failing step counts the reads made, not fixed positions: with newer firmware
// and m_VTConnection 0, the zero-sequence read is step 2 for relay type 2 but step 4 for type 4.
CTransferResult ReadLoadMetering(CMessObj& link, CLoadMeterValues& load)
{
    uint8_t reply[kLoadUnits * kUnitSize];
    if (int code = link.ReadTransaction(kCmdLoadMetering, reply, false, true))
        return CTransferResult::Failed(1, code);
    DecodeLoadReply(reply, load);

    int step = 1;
    // Sized for the longest memory read, 12 bytes; the 6-byte reads below reuse its front.
    uint8_t memory[UnitsForBytes(12) * kUnitSize];
    if (HasSensitiveEarth(load.m_RelayType))
    {
        // One read covers both pairs when the relay has the voltage: four bytes of value and two
        // of angle for the current, then the same for the voltage from byte 9.
        const bool withVoltage = HasAuxiliaryVoltage(load.m_RelayType);
        if (int code = ReadBytes(link, kSensitiveEarthAddress, withVoltage ? 12 : 6, memory))
            return CTransferResult::Failed(step + 1, code);
        ++step;
        load.m_SEAmps = Thousandths(Signed32(&memory[3]));
        load.m_SEAngle = int32_t(GetBE16(&memory[7]));
        if (withVoltage)
        {
            load.m_kVAux = Thousandths(Signed32(&memory[9]));
            load.m_kVAuxAngle = int32_t(GetBE16(&memory[13]));
        }
    }
    // Older firmware ends here as a success, with the zero-sequence members left as the caller had
    // them.
    if (!MeteringHasNewerReads(load.m_Firmware))
        return {};
    // For these two types the voltage from the combined read above is replaced by this one; type 8
    // keeps the combined value.
    if (load.m_RelayType == 4 || load.m_RelayType == 5)
    {
        if (int code = ReadBytes(link, kAuxiliaryVoltageAddress, 6, memory))
            return CTransferResult::Failed(step + 1, code);
        ++step;
        load.m_kVAux = Thousandths(Signed32(&memory[3]));
        load.m_kVAuxAngle = int32_t(GetBE16(&memory[7]));
    }
    // This is the last read, so step need not advance after it.
    if (load.m_RelayType > 1 && (load.m_VTConnection == 0 || load.m_VTConnection == 1))
    {
        if (int code = ReadBytes(link, kZeroSequenceVoltageAddress, 6, memory))
            return CTransferResult::Failed(step + 1, code);
        load.m_3kV0 = Thousandths(Signed32(&memory[3]));
        load.m_3kV0Angle = int32_t(GetBE16(&memory[7]));
    }
    return {};
}

// Refreshes four current magnitudes; the angles, flags and all other members keep their earlier
// values.
CTransferResult ReadLoadCurrents(CMessObj& link, CLoadMeterValues& load)
{
    uint8_t reply[kLoadCurrentUnits * kUnitSize];
    if (int code = link.ReadTransaction(kCmdLoadCurrents, reply, false, true))
        return CTransferResult::Failed(1, code);
    load.m_IA = int32_t(GetBE16(&reply[4]));
    load.m_IB = int32_t(GetBE16(&reply[6]));
    load.m_IC = int32_t(GetBE16(&reply[8]));
    load.m_IN = int32_t(GetBE16(&reply[10]));
    return {};
}

// ---------------------------------------------------------------------------------------------------------
// Demand

CTransferResult ReadDemandMetering(CMessObj& link, CDemandValues& demand)
{
    uint8_t reply[kDemandUnits * kUnitSize];
    if (int code = link.ReadTransaction(kCmdDemandMetering, reply, false, true))
        return CTransferResult::Failed(1, code);
    demand.m_Flags = reply[3];
    int32_t* const currents[] = {&demand.m_IA, &demand.m_IB, &demand.m_IC, &demand.m_IN};
    for (size_t i = 0; i < std::size(currents); ++i)
        *currents[i] = int32_t(GetBE16(&reply[4 + 2 * i]));
    int32_t* const powers[] = {&demand.m_kWA,   &demand.m_kWB,   &demand.m_kWC,   &demand.m_kW3P,
                               &demand.m_kVARA, &demand.m_kVARB, &demand.m_kVARC, &demand.m_kVAR3P};
    // Powers are signed, unlike the currents before them, and take three bytes each from byte 12
    // to 35.
    for (size_t i = 0; i < std::size(powers); ++i)
        *powers[i] = Signed24(&reply[12 + 3 * i]);
    return {};
}

// ---------------------------------------------------------------------------------------------------------
// Maximum or minimum demand

void DecodePeakReply(const uint8_t reply[kPeakUnits * 3], CPeakValues& peaks)
{
    peaks.m_Flags = reply[3];
    for (int k = 0; k < kPeakValueCount; ++k)
    {
        // A current entry is 7 bytes (two of value, five of date and time) and a later entry 8, as
        // its value has three. Entry 1 starts at 4 + 7 = 11, with its date at 13 and its time at
        // 16.
        const bool current = k < kCurrentPeaks;
        const int at = current ? 4 + 7 * k : 32 + 8 * (k - kCurrentPeaks);
        const int valueBytes = current ? 2 : 3;
        CPeakValue& entry = peaks.m_Peak[k];
        entry.m_Value = current ? int32_t(GetBE16(&reply[at])) : Signed24(&reply[at]);
        const uint8_t* date = &reply[at + valueBytes];
        FormatRelayDate(date[0], date[1], date[2], entry.m_Date);
        FormatRelayTime(date[3], date[4], entry.m_Time);
    }
}

CTransferResult ReadPeakDemand(CMessObj& link, CPeakValues& peaks)
{
    uint8_t reply[kPeakUnits * kUnitSize];
    // m_Maximum is the caller's request and must be set before the call; any nonzero value selects
    // the maximum.
    const CRelayCommand& command = peaks.m_Maximum != 0 ? kCmdMaximumDemand : kCmdMinimumDemand;
    if (int code = link.ReadTransaction(command, reply, false, true))
        return CTransferResult::Failed(1, code);
    DecodePeakReply(reply, peaks);
    return {};
}

// ---------------------------------------------------------------------------------------------------------
// Power-quality monitoring

namespace
{
// Indexes 0 and 13 to 15 give the same "err" that FormatPqmDate uses for a month outside 1 to 12.
constexpr const char* kMeteringMonthNames[16] = {"err", "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul",
                                                 "Aug", "Sep", "Oct", "Nov", "Dec", "err", "err", "err"};
constexpr int kResetStampWords = 8;
constexpr int kWorstCaseWords = 15;
constexpr int kCounterWords = 7;

// Reads count words at address into reply (UnitsForWords(count) units), echo checked, no block sum.
int ReadMeteringWords(CMessObj& link, uint16_t address, int count, std::span<uint8_t> reply)
{
    // As in ReadBytes, the count must fit one byte and reply must have room for the whole answer.
    uint8_t addressUnit[kUnitSize];
    PutAddressHead(addressUnit, address, uint8_t(count));
    return link.ReadAtAddress(kCmdReadWords, addressUnit, reply.first(size_t(UnitsForWords(count) * kUnitSize)), false,
                              true);
}

// The stamp members of pqm are shared by every block: each call overwrites them and formats the
// two texts from them. After a complete ReadPqmMonitor they hold the stamp of the last sag block,
// while each block's own texts remain in its date and time fields.
void StoreMeteringStamp(CPqmMonitorReadings& pqm, int32_t year, int32_t month, int32_t day, int32_t hour,
                        int32_t minute, int32_t second, char date[11], char time[9])
{
    pqm.m_StampYear = PqmYear(year);
    pqm.m_StampMonth = month;
    pqm.m_StampDay = day;
    pqm.m_StampHour = hour;
    pqm.m_StampMinute = minute;
    pqm.m_StampSecond = second;
    FormatPqmDate(pqm.m_StampDay, pqm.m_StampMonth, pqm.m_StampYear, date);
    FormatPqmTime(pqm.m_StampHour, pqm.m_StampMinute, pqm.m_StampSecond, time);
}

// A worst-case block: the class counter, the duration, the record's time stamp as bytes and its values.
void DecodeWorstCase(const uint8_t* reply, CPqmMonitorReadings& pqm, int32_t& count, CPqmWorstValues& worst)
{
    count = reply[3];
    StoreMeteringStamp(pqm, reply[7], reply[8], reply[9], reply[10], reply[11], reply[12], worst.m_Date, worst.m_Time);
    worst.m_Duration = int32_t(GetBE16(&reply[4]));
    // Each of the five values is one relay byte times 256, as the relay software has always read them; three
    // of those bytes are also bytes of the time stamp.
    int32_t* const values[] = {&worst.m_EventClass, &worst.m_OperType, &worst.m_PreEvCurrent, &worst.m_PreEvQuant,
                               &worst.m_PostEvQuant};
    for (size_t i = 0; i < std::size(values); ++i)
        *values[i] = reply[6 + 2 * i] * 256;
}
} // namespace

// Expects a two-digit year: 79 becomes 2079 and 80 becomes 1980. An already converted year must
// not be passed again.
int32_t PqmYear(int32_t relayYear)
{
    return relayYear < 80 ? 2000 + relayYear : 1900 + relayYear;
}

void FormatPqmDate(int32_t day, int32_t month, int32_t year, char date[11])
{
    char text[32];
    // The minimum widths make the text at least 11 characters, as in "05-Mar-2024", so the copy
    // below reads written characters only.
    std::snprintf(text, sizeof text, "%02d-%3s-%04d", day,
                  month >= 1 && month <= 12 ? kMeteringMonthNames[month] : "err", year);
    // The 11 characters fill the field and leave no terminator, so a reader must limit itself to
    // that length.
    std::memcpy(date, text, 11);
}

void FormatPqmTime(int32_t hour, int32_t minute, int32_t second, char time[9])
{
    // Eight characters and the terminator fit exactly; wider numbers are cut off, and the text
    // stays terminated.
    std::snprintf(time, 9, "%02d:%02d:%02d", hour, minute, second);
}

CTransferResult ReadPqmMonitor(CMessObj& link, CPqmMonitorReadings& pqm)
{
    // Sized for the longest read, a worst-case block; the shorter reads use its front, and each
    // reply must be decoded before the next read overwrites it.
    uint8_t reply[UnitsForWords(kWorstCaseWords) * kUnitSize];
    int step = 1;
    if (int code = ReadMeteringWords(link, kPqmResetStampAddress, kResetStampWords, reply))
        return CTransferResult::Failed(step, code);
    // Here each stamp part is a 16-bit word, from byte 7 on, while the worst-case blocks hold
    // theirs as single bytes.
    StoreMeteringStamp(pqm, int32_t(GetBE16(&reply[7])), int32_t(GetBE16(&reply[9])), int32_t(GetBE16(&reply[11])),
                       int32_t(GetBE16(&reply[13])), int32_t(GetBE16(&reply[15])), int32_t(GetBE16(&reply[17])),
                       pqm.m_ResetDate, pqm.m_ResetTime);

    // Swell classes come first, then sag classes. The step reported is 2 + k, so the first swell
    // block fails as step 2, after the reset stamp as step 1.
    for (int k = 0; k < 2 * kPqmDurationClasses; ++k)
    {
        const bool swell = k < kPqmDurationClasses;
        const int row = swell ? k : k - kPqmDurationClasses;
        const uint16_t address = swell ? kPqmSwellAddresses[row] : kPqmSagAddresses[row];
        if (int code = ReadMeteringWords(link, address, kWorstCaseWords, reply))
            return CTransferResult::Failed(step + 1 + k, code);
        if (swell)
            DecodeWorstCase(reply, pqm, pqm.m_SwellCount[row], pqm.m_SwellWorst[row]);
        else
            DecodeWorstCase(reply, pqm, pqm.m_SagCount[row], pqm.m_SagWorst[row]);
    }
    // Moves step to the last block read, so that a failure of the counter read is reported as the
    // step after it.
    step += 2 * kPqmDurationClasses;

    if (int code = ReadMeteringWords(link, kPqmCountersAddress, kCounterWords, reply))
        return CTransferResult::Failed(step + 1, code);
    int32_t* const counters[] = {&pqm.m_InterruptionMomentary, &pqm.m_InterruptionSustained,
                                 &pqm.m_InterruptionTemporary, &pqm.m_OvervoltageCount,
                                 &pqm.m_UndervoltageCount,     &pqm.m_HarmonicEventCount1,
                                 &pqm.m_HarmonicEventCount2};
    for (size_t i = 0; i < std::size(counters); ++i)
        *counters[i] = reply[3 + i];
    return {};
}
