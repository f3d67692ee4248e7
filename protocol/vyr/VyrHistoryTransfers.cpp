/*
 * Fetches history records from a relay over a CMessObj link and unpacks them into the caller's
 * record objects. The record's request fields pick the command, the validity word of the reply
 * decides whether there is anything to unpack, and only then are the other fields filled from
 * fixed byte offsets. Where raw currents are scaled by CT ratios, the ratios are unpacked first.
 * Restraint and differential records are gathered from several replies, the last of them for
 * three-winding models only. One reply buffer serves all parts of a record, so a part has to be
 * unpacked before the next is requested.
 */
#include "VyrHistoryTransfers.h"

#include "VyrBlocks.h"
#include "VyrUnrepCounts.h"

#include "protocol/link/DataUnits.h"
#include "vyrpad/records/DiffRecord.h"
#include "vyrpad/records/FaultRecord3.h"
#include "vyrpad/records/RestraintRecord.h"
#include "vyrpad/records/VyrFaultRecord.h"
#include "vyrpad/records/VyrModel.h"
#include "vyrpad/records/VyrOperationRecord.h"

#include <cstdio>

namespace vyr
{
namespace
{
// As a request code this does not mean record 99: it asks for the first or the next record, told
// apart by the first-request flag.
constexpr int32_t kNextRecord = 99;
constexpr uint8_t kMillisecondForm = 0x80;
// Sixteen entries, so that an index cut to the low four bits of the month byte stays inside the
// table.
constexpr const char* kMonthNames[16] = {"err", "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul",
                                         "Aug", "Sep", "Oct", "Nov", "Dec", "err", "err", "err"};

// Factors from raw integers to values: a clear time of 250 becomes 0.25, a tap of 29 becomes 2.9,
// a per-unit current of 800 becomes 1.0 and a harmonic of 37 becomes 18.5.
constexpr float kClearTimeFactor = 0.001f;
constexpr float kTapFactor = 0.1f;
constexpr float kPerUnitFactor = 0.00125f;
constexpr float kHalfFactor = 0.5f;

// The pair holds the last two numbers of the 3-0-4 notation in the header; the request tables
// below are written the same way.
constexpr CRelayCommand kCmdUnreported{0, 4};
constexpr int kUnreportedUnits = 4;

// The three ways of asking for a record: first, next, by number.
struct CRequestCommands
{
    CRelayCommand m_first;
    CRelayCommand m_next;
    CRelayCommand m_byNumber;
};
constexpr CRequestCommands kOperationRequests{{5, 12}, {5, 13}, {6, 15}};
constexpr CRequestCommands kFaultRequests{{6, 8}, {6, 9}, {6, 13}};
constexpr CRequestCommands kRestraintRequests{{6, 10}, {6, 11}, {6, 14}};
constexpr CRequestCommands kDiffRequests{{5, 8}, {5, 9}, {6, 12}};
// Reply lengths in units of three bytes. They bound the offsets the decoders may use: 5 units are
// 15 bytes, so the word at byte 13 of an operation record is the last that fits.
constexpr int kOperationUnits = 5, kFaultUnits = 30, kFault3Units = 23, kRestraintUnits = 42;
constexpr int kRestraint3Units = 30, kDiffUnits = 28, kDiff3Units = 33;
// The first address unit of the third-winding parts (3-1-4).
constexpr uint8_t kFault3Area[kUnitSize] = {0x12, 0x01, 0x42};
constexpr uint8_t kRestraint3Area[kUnitSize] = {0x13, 0x01, 0x56};
constexpr uint8_t kDiff3Area[kUnitSize] = {0x11, 0x01, 0x5E};

// The offset counts from the start of the reply, not of its data. The caller must keep both `at`
// and `at + 1` within the units it asked for.
uint32_t Word(const Bytes& r, int at)
{
    return GetBE16(&r[size_t(at)]);
}

float Scaled(uint32_t value, float factor)
{
    return float(value) * factor;
}

// Codes 0 and 1 are exempt: after them a count of 0 still lets the fields be decoded. A count of 0
// gives true for request 99 and false for request 1.
bool EndsWithoutRecord(int32_t remaining, int32_t request)
{
    return remaining == 0 && request != 0 && request != 1;
}

// What the request of one part of a record came to.
enum class EPart
{
    Failed,   // the transfer failed: the record's validity is cleared
    NoRecord, // the relay has no record to give: the transfer succeeded, nothing more is read
    Record,   // a record follows: its fields are read from the reply
};

// Takes the validity word at byte `at` of a part's reply.
EPart TakeValidity(const CTransferResult& result, const Bytes& reply, int at, int32_t request, int32_t& validity)
{
    // The transfer result is settled before the reply is touched, since a failed transfer gives no
    // bytes to rely on.
    if (!result.Succeeded())
    {
        validity = 0;
        return EPart::Failed;
    }
    // Stored even when it is 0, so that a caller who asked with code 99 can tell a missing record
    // from a delivered one although both transfers succeed.
    validity = int32_t(Word(reply, at));
    return EndsWithoutRecord(validity, request) ? EPart::NoRecord : EPart::Record;
}

// The two-winding values of a differential set: taps, operate currents A, B, C, the restraints of windings 1
// and 2, the harmonics (half-percent bytes) and the restraint angles, from byte `at` (the first tap) on. `cell`
// picks the element a value goes to: the set's column of a restraint record's row, a differential record's value.
template <class Taps, class Operates, class Restraints, class Harmonics, class Angles, class Cell>
void DecodeTwoWindings(const Bytes& reply, int at, Taps& tap, Operates& operate, Restraints& restraint,
                       Harmonics& harmonic, Angles& angle, Cell cell)
{
    // The set takes 52 bytes counted from `at`: taps at 0 and 2, operate currents from 4,
    // restraints from 10, harmonics from 22, angles from 40. Callers rely on this size to find a
    // second set or the field behind it.
    cell(tap[0]) = Scaled(Word(reply, at), kTapFactor);
    cell(tap[1]) = Scaled(Word(reply, at + 2), kTapFactor);
    for (int k = 0; k < 3; ++k)
        cell(operate[k]) = Scaled(Word(reply, at + 4 + 2 * k), kPerUnitFactor);
    for (int k = 0; k < 6; ++k)
        cell(restraint[k]) = Scaled(Word(reply, at + 10 + 2 * k), kPerUnitFactor);
    for (int k = 0; k < 18; ++k)
        cell(harmonic[k]) = Scaled(reply[size_t(at + 22 + k)], kHalfFactor);
    for (int k = 0; k < 6; ++k)
        cell(angle[k]) = int32_t(Word(reply, at + 40 + 2 * k));
}

// The cell of a differential record's value: the value itself (a record of one set).
constexpr auto kValueItself = [](auto& value) -> auto&
{
    // Returns a reference, so that the decoder's assignment reaches the record and not a copy.
    return value;
};

// The third winding's values of a differential set: its tap, restraints, harmonics (words here) and
// restraint angles, from byte `at` (the tap) on, after the two windings' values in each array.
template <class Taps, class Restraints, class Harmonics, class Angles, class Cell>
void DecodeThirdWinding(const Bytes& reply, int at, Taps& tap, Restraints& restraint, Harmonics& harmonic,
                        Angles& angle, Cell cell)
{
    // The block takes 32 bytes: tap at 0, restraints from 2, harmonics from 8, angles from 26. The
    // indexes carry on where DecodeTwoWindings stops, with tap 2, restraints and angles 6 to 8 and
    // harmonics 18 to 26.
    cell(tap[2]) = Scaled(Word(reply, at), kTapFactor);
    for (int k = 0; k < 3; ++k)
    {
        cell(restraint[6 + k]) = Scaled(Word(reply, at + 2 + 2 * k), kPerUnitFactor);
        cell(angle[6 + k]) = int32_t(Word(reply, at + 26 + 2 * k));
    }
    for (int k = 0; k < 9; ++k)
        cell(harmonic[18 + k]) = Scaled(Word(reply, at + 8 + 2 * k), kHalfFactor);
}

// Sends the request of the record's fields: a plain read for the first or next record, the by-number command
// with the address unit n, n, n (n the request's low byte) otherwise.
CTransferResult RequestRecord(CMessObj& link, const CRequestCommands& commands, int32_t request, int32_t first,
                              int units, Bytes& reply)
{
    if (request == kNextRecord)
        return ReadBlock(link, 1, first == 1 ? commands.m_first : commands.m_next, units, false, true, reply);
    // Only the low byte travels, so record numbers have to stay within 0 to 255; 300 would go out
    // as 44.
    const uint8_t n = uint8_t(request);
    const uint8_t address[kUnitSize] = {n, n, n};
    return ReadWithAddress(link, 1, commands.m_byNumber, address, units, false, true, reply);
}

// A third-winding part: 3-1-4 with the area's unit and (m, 0, 0), m 1 for the first record, 2 for the next,
// 3 for a record by number.
CTransferResult RequestThirdWinding(CMessObj& link, int transaction, const uint8_t (&area)[kUnitSize], int32_t request,
                                    int32_t first, int units, Bytes& reply)
{
    // The record number itself is not sent: m is 3 whatever the number, so the request that names
    // the record has to go out beforehand.
    const uint8_t m = request != kNextRecord ? 3 : (first == 1 ? 1 : 2);
    const uint8_t address[2 * kUnitSize] = {area[0], area[1], area[2], m, 0, 0};
    return ReadWithAddress(link, transaction, kCmdReadTwoAddressUnits, address, units, false, false, reply);
}
} // namespace

void DecodeHistoryTime(const uint8_t* p, int32_t (&time)[kHistoryTimeFields], char (&date)[kHistoryTextSize],
                       char (&timeText)[kHistoryTextSize])
{
    // The century turns at 80: 79 gives 2079 and 80 gives 1980.
    const uint8_t year = p[0];
    time[kHistoryYear] = year < 80 ? 2000 + year : 1900 + year;
    time[kHistoryMonth] = p[1];
    time[kHistoryDay] = p[2];
    const bool milliseconds = (p[3] & kMillisecondForm) != 0;
    if (milliseconds)
    {
        // The four bytes form one big-endian number once the marker bit is removed. For 45296789
        // the divisions give hour 12, minute 34, second 56 and fraction 789.
        const uint32_t t = GetBE32(p + 3) & 0x7FFFFFFFu;
        time[kHistoryHour] = int32_t(t / 3600000);
        time[kHistoryMinute] = int32_t(t % 3600000 / 60000);
        time[kHistorySecond] = int32_t(t % 60000 / 1000);
        time[kHistoryFraction] = int32_t(t % 1000);
    }
    else
    {
        time[kHistoryHour] = p[3];
        time[kHistoryMinute] = p[4];
        time[kHistorySecond] = p[5];
        time[kHistoryFraction] = p[6];
    }
    // Only the text masks the month byte; the month field keeps it whole, so 0x13 gives 19 in the
    // field and Mar in the text. snprintf stops at the array size, so stray day or time bytes
    // can't overrun the texts.
    std::snprintf(date, sizeof date, "%02d-%3s-%04d", time[kHistoryDay], kMonthNames[p[1] & 0x0F], time[kHistoryYear]);
    // The fraction field holds thousandths or hundredths and nothing in the array says which; the
    // text shows it by its three or two digits.
    std::snprintf(timeText, sizeof timeText, milliseconds ? "%02d:%02d:%02d.%03d" : "%02d:%02d:%02d.%02d",
                  time[kHistoryHour], time[kHistoryMinute], time[kHistorySecond], time[kHistoryFraction]);
}

CTransferResult ReadVyrUnreportedCounts(CMessObj& link, CVyrUnrepCounts& counts)
{
    Bytes reply;
    CTransferResult result = ReadBlock(link, 1, kCmdUnreported, kUnreportedUnits, false, true, reply);
    if (!result.Succeeded())
        return result;
    // The counts are single bytes behind the first unit of the reply. After a failed transfer they
    // are not reached and keep their former values.
    for (int i = 0; i < CVyrUnrepCounts::kCounts; ++i)
        counts.m_anCount[i] = reply[3 + i];
    return {};
}

CTransferResult ReadVyrOperationRecord(CMessObj& link, CVyrOperationRecord& r)
{
    // Cleared before the request, so that no count from an earlier use of the same object
    // survives; the reads below start the same way.
    r.m_nValidity = 0;
    Bytes reply;
    const CTransferResult result =
        RequestRecord(link, kOperationRequests, r.m_nRequest, r.m_nFirstRequest, kOperationUnits, reply);
    // Two outcomes leave here: a failed transfer hands back its error, a missing record hands back
    // success with validity 0.
    if (TakeValidity(result, reply, 13, r.m_nRequest, r.m_nValidity) != EPart::Record)
        return result;
    // One word serves both as the count and as the record's number.
    r.m_nRecordNumber = r.m_nValidity;
    DecodeHistoryTime(&reply[3], r.m_anTime, r.m_szDate, r.m_szTime);
    r.m_nEventCode = reply[10];
    r.m_nEventValue = int32_t(Word(reply, 11));
    return {};
}

CTransferResult ReadVyrFaultRecord(CMessObj& link, CVyrFaultRecord& r)
{
    r.m_nValidity = 0;
    Bytes reply;
    const CTransferResult result =
        RequestRecord(link, kFaultRequests, r.m_nRequest, r.m_nFirstRequest, kFaultUnits, reply);
    if (TakeValidity(result, reply, 7, r.m_nRequest, r.m_nValidity) != EPart::Record)
        return result;
    r.m_nFaultNumber = r.m_nValidity;
    r.m_nFaultElement = reply[5];
    r.m_nFlags = reply[6];
    DecodeHistoryTime(&reply[9], r.m_anTime, r.m_szDate, r.m_szTime);
    r.m_fClearTime = Scaled(Word(reply, 16), kClearTimeFactor);
    // Signed, unlike the clear time, so the result can be negative: a raw -1500 gives -1.5.
    r.m_fRelayTime = float(SignedBE32(&reply[18])) * kClearTimeFactor;
    using F = CVyrFaultRecord;
    // The ratios stand near the end of the reply but must be unpacked first, since the scaling
    // below takes them from the record.
    for (int i = 0; i < F::kCtRatios; ++i)
        r.m_anCtRatio[i] = int32_t(Word(reply, 79 + 2 * i));
    // Phase currents by the phase ratio of their winding, the neutral currents by the neutral ratios.
    for (int i = 0; i < 3; ++i)
    {
        // Wire order and array order agree: phases of winding 1, neutral 1, phases of winding 2,
        // neutral 2. Byte 22 goes to element 0, byte 28 to 3, byte 30 to 4 and byte 36 to 7.
        r.m_alCurrent[i] = ScaleByRatio(Word(reply, 22 + 2 * i), r.m_anCtRatio[F::kRatioPhase1]);
        r.m_alCurrent[4 + i] = ScaleByRatio(Word(reply, 30 + 2 * i), r.m_anCtRatio[F::kRatioPhase2]);
        r.m_alSequence[i] = ScaleByRatio(Word(reply, 55 + 2 * i), r.m_anCtRatio[F::kRatioPhase1]);
        r.m_alSequence[3 + i] = ScaleByRatio(Word(reply, 61 + 2 * i), r.m_anCtRatio[F::kRatioPhase2]);
    }
    r.m_alCurrent[3] = ScaleByRatio(Word(reply, 28), r.m_anCtRatio[F::kRatioNeutral1]);
    r.m_alCurrent[7] = ScaleByRatio(Word(reply, 36), r.m_anCtRatio[F::kRatioNeutral2]);
    // The angles follow the order of the currents, so m_anAngle[i] belongs to m_alCurrent[i].
    for (int i = 0; i < F::kCurrents; ++i)
        r.m_anAngle[i] = int32_t(Word(reply, 39 + 2 * i));
    for (int i = 0; i < F::kSequences; ++i)
        r.m_anSequenceAngle[i] = int32_t(Word(reply, 67 + 2 * i));
    return {};
}

CTransferResult ReadVyrFaultRecord3(CMessObj& link, CFaultRecord3& r)
{
    r.m_nValidity = 0;
    Bytes reply;
    // The request names no record, so ReadVyrFaultRecord has to have asked for the same one
    // beforehand.
    const CTransferResult result =
        RequestThirdWinding(link, 1, kFault3Area, r.m_nRequest, r.m_nFirstRequest, kFault3Units, reply);
    // Replies to the 3-1-4 requests carry the validity word at byte 9, where the plain fault reply
    // has it at 7.
    if (TakeValidity(result, reply, 9, r.m_nRequest, r.m_nValidity) != EPart::Record)
        return result;
    using F = CFaultRecord3;
    for (int i = 0; i < F::kCtRatios; ++i)
        r.m_anCtRatio[i] = int32_t(Word(reply, 63 + 2 * i));
    for (int i = 0; i < 3; ++i)
    {
        r.m_alCurrent[i] = ScaleByRatio(Word(reply, 31 + 2 * i), r.m_anCtRatio[F::kRatioPhase3]);
        r.m_alSequence[i] = ScaleByRatio(Word(reply, 51 + 2 * i), r.m_anCtRatio[F::kRatioPhase3]);
        r.m_anSequenceAngle[i] = int32_t(Word(reply, 57 + 2 * i));
    }
    r.m_alCurrent[3] = ScaleByRatio(Word(reply, 37), r.m_anCtRatio[F::kRatioNeutral3]);
    r.m_alCurrent[4] = ScaleByRatio(Word(reply, 39), r.m_anCtRatio[F::kRatioGround]);
    for (int i = 0; i < F::kCurrents; ++i)
        r.m_anAngle[i] = int32_t(Word(reply, 41 + 2 * i));
    return {};
}

CTransferResult ReadVyrRestraintRecord(CMessObj& link, CRestraintRecord& r)
{
    r.m_nValidity = 0;
    Bytes reply;
    CTransferResult result =
        RequestRecord(link, kRestraintRequests, r.m_nRequest, r.m_nFirstRequest, kRestraintUnits, reply);
    if (TakeValidity(result, reply, 7, r.m_nRequest, r.m_nValidity) != EPart::Record)
        return result;
    // Kept apart from the validity field, which the third-winding part overwrites with its own
    // count further down.
    r.m_nRestraintNumber = r.m_nValidity;
    r.m_nFlags = reply[6];
    r.m_nStatusWord = int32_t(Word(reply, 3));
    DecodeHistoryTime(&reply[9], r.m_anTime, r.m_szDate, r.m_szTime);
    using R = CRestraintRecord;
    // The sets lie back to back: set 0 starts at byte 16, set 1 at 68, and the duration follows at
    // 120. The record's arrays are indexed by value first and by set second, so the lambda picks
    // column s of each row.
    for (int s = 0; s < R::kSets; ++s)
        DecodeTwoWindings(
            reply, 16 + 52 * s, r.m_aafTap, r.m_aafOperate, r.m_aafRestraint, r.m_aafHarmonic,
            r.m_aanRestraintAngle, [s](auto& row) -> auto& { return row[s]; });
    r.m_fDuration = float(SignedBE32(&reply[120]));
    // The caller must have set m_nRelayType, as nothing in this read fills it.
    if (!IsThreeWindingModel(r.m_nRelayType))
        return {};

    // Goes out second because the first part names the record for it. If it fails, validity drops
    // back to 0 although the two-winding fields are already filled.
    result = RequestThirdWinding(link, 2, kRestraint3Area, r.m_nRequest, r.m_nFirstRequest, kRestraint3Units, reply);
    if (TakeValidity(result, reply, 9, r.m_nRequest, r.m_nValidity) != EPart::Record)
        return result;
    // Here the sets are 32 bytes apart, at bytes 25 and 57.
    for (int s = 0; s < R::kSets; ++s)
        DecodeThirdWinding(
            reply, 25 + 32 * s, r.m_aafTap, r.m_aafRestraint, r.m_aafHarmonic,
            r.m_aanRestraintAngle, [s](auto& row) -> auto& { return row[s]; });
    return {};
}

CTransferResult ReadVyrDiffRecord(CMessObj& link, CDiffRecord& r)
{
    r.m_nValidity = 0;
    const bool byNumber = r.m_nRequest != kNextRecord;
    // One command fetches both of the first two parts; the address unit tells them apart.
    const CRelayCommand command =
        byNumber ? kDiffRequests.m_byNumber : (r.m_nFirstRequest == 1 ? kDiffRequests.m_first : kDiffRequests.m_next);
    const uint8_t n = uint8_t(r.m_nRequest);
    // The middle byte picks the part and the third is the sum of the other two, cut to a byte.
    // Record 5 gives 5, 0, 5 and then 5, 1, 6; the first or next record gives 0, 0, 0 and then 0,
    // 1, 1.
    const uint8_t part1[kUnitSize] = {byNumber ? n : uint8_t(0), 0, byNumber ? n : uint8_t(0)};
    const uint8_t part2[kUnitSize] = {byNumber ? n : uint8_t(0), 1, byNumber ? uint8_t(n + 1) : uint8_t(1)};
    using D = CDiffRecord;

    Bytes reply;
    CTransferResult result = ReadWithAddress(link, 1, command, part1, kDiffUnits, false, true, reply);
    if (TakeValidity(result, reply, 7, r.m_nRequest, r.m_nValidity) != EPart::Record)
        return result;
    r.m_nDiffNumber = r.m_nValidity;
    r.m_nFlags = reply[6];
    r.m_nStatusWord = int32_t(Word(reply, 3));
    r.m_nFaultElement = reply[5];
    DecodeHistoryTime(&reply[9], r.m_anTime, r.m_szDate, r.m_szTime);
    r.m_fClearTime = Scaled(Word(reply, 16), kClearTimeFactor);
    DecodeTwoWindings(reply, 18, r.m_afTap, r.m_afOperate, r.m_afRestraint, r.m_afHarmonic, r.m_anRestraintAngle,
                      kValueItself);

    if (!(result = ReadWithAddress(link, 2, command, part2, kDiffUnits, false, true, reply)).Succeeded())
        return result;
    // From here the buffer holds the second part. Its ratios are again taken ahead of the currents
    // that need them.
    r.m_anCtRatio[D::kRatioPhase1] = int32_t(Word(reply, 75));
    r.m_anCtRatio[D::kRatioPhase2] = int32_t(Word(reply, 77));
    r.m_anCtRatio[D::kRatioNeutral1] = int32_t(Word(reply, 79));
    r.m_anCtRatio[D::kRatioNeutral2] = int32_t(Word(reply, 81));
    for (int i = 0; i < 3; ++i)
    {
        r.m_alLineCurrent[i] = ScaleByRatio(Word(reply, 18 + 2 * i), r.m_anCtRatio[D::kRatioPhase1]);
        r.m_alLineCurrent[4 + i] = ScaleByRatio(Word(reply, 26 + 2 * i), r.m_anCtRatio[D::kRatioPhase2]);
        r.m_alSequence[i] = ScaleByRatio(Word(reply, 51 + 2 * i), r.m_anCtRatio[D::kRatioPhase1]);
        r.m_alSequence[3 + i] = ScaleByRatio(Word(reply, 57 + 2 * i), r.m_anCtRatio[D::kRatioPhase2]);
    }
    r.m_alLineCurrent[3] = ScaleByRatio(Word(reply, 24), r.m_anCtRatio[D::kRatioNeutral1]);
    r.m_alLineCurrent[7] = ScaleByRatio(Word(reply, 32), r.m_anCtRatio[D::kRatioNeutral2]);
    // Eight angles match line currents 0 to 7. Elements 8 to 12 of both arrays are left as they
    // were for a two-winding model.
    for (int k = 0; k < 8; ++k)
        r.m_anLineAngle[k] = int32_t(Word(reply, 35 + 2 * k));
    for (int k = 0; k < 6; ++k)
        r.m_anSequenceAngle[k] = int32_t(Word(reply, 63 + 2 * k));
    if (!IsThreeWindingModel(r.m_nRelayType))
        return {};

    result = RequestThirdWinding(link, 3, kDiff3Area, r.m_nRequest, r.m_nFirstRequest, kDiff3Units, reply);
    if (TakeValidity(result, reply, 9, r.m_nRequest, r.m_nValidity) != EPart::Record)
        return result;
    // Bytes 27 to 58 extend the arrays of the first part with the third winding; the currents
    // start right behind them at 59.
    DecodeThirdWinding(reply, 27, r.m_afTap, r.m_afRestraint, r.m_afHarmonic, r.m_anRestraintAngle, kValueItself);
    r.m_anCtRatio[D::kRatioPhase3] = int32_t(Word(reply, 91));
    r.m_anCtRatio[D::kRatioNeutral3] = int32_t(Word(reply, 93));
    r.m_anCtRatio[D::kRatioGround] = int32_t(Word(reply, 95));
    for (int i = 0; i < 3; ++i)
    {
        // Third-winding values are appended: line currents 8 to 10 are the phases, 11 the neutral
        // and 12 the ground, each kind with its own ratio.
        r.m_alLineCurrent[8 + i] = ScaleByRatio(Word(reply, 59 + 2 * i), r.m_anCtRatio[D::kRatioPhase3]);
        r.m_alSequence[6 + i] = ScaleByRatio(Word(reply, 79 + 2 * i), r.m_anCtRatio[D::kRatioPhase3]);
        r.m_anSequenceAngle[6 + i] = int32_t(Word(reply, 85 + 2 * i));
    }
    r.m_alLineCurrent[11] = ScaleByRatio(Word(reply, 65), r.m_anCtRatio[D::kRatioNeutral3]);
    r.m_alLineCurrent[12] = ScaleByRatio(Word(reply, 67), r.m_anCtRatio[D::kRatioGround]);
    for (int k = 0; k < 5; ++k)
        r.m_anLineAngle[8 + k] = int32_t(Word(reply, 69 + 2 * k));
    return {};
}
} // namespace vyr
