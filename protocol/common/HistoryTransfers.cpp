/*
 * Reads the relay's load profile, unreported counts, and operation, fault and power-quality
 * records, and decodes the replies into the caller's value structures. A read runs one link
 * exchange, or more when a profile block is repeated or a fault record has extra values, and
 * decodes only after the exchange succeeded. The load-profile header has to be read before the
 * blocks, because its scales stay in the profile and multiply the block values. For newest and
 * next records the caller steers the series through m_nRecordNumber and m_bFirstRead, which the
 * code here reads but does not change.
 */
#include "HistoryTransfers.h"
#include "RelayDateText.h"

#include "platform/TimeService.h"
#include "protocol/link/DataUnits.h"
#include "protocol/link/MessObj.h"
#include "quorel/records/FirmwareRules.h"

#include <algorithm>
#include <cstring>

namespace
{
// Sixteen entries, one for each value of a four-bit month, so the masked lookup cannot leave the
// table; 0 and 13 to 15 give "err".
constexpr const char* kMonthNames[16] = {"err", "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul",
                                         "Aug", "Sep", "Oct", "Nov", "Dec", "err", "err", "err"};

constexpr uint32_t kMillisecondsForm = 0x80;
constexpr uint32_t kMsPerHour = 3600000, kMsPerMinute = 60000, kMsPerSecond = 1000;

// The relay's two-digit years: below 80 is 20xx.
constexpr int32_t PivotYear(uint8_t year)
{
    // 79 gives 2079 and 80 gives 1980.
    return year < 80 ? 2000 + year : 1900 + year;
}

// A numbered read's address unit: the number's low byte three times.
void PutNumberUnit(uint8_t unit[3], int32_t number)
{
    unit[0] = unit[1] = unit[2] = uint8_t(number);
}

int32_t Word(const uint8_t* p)
{
    return int32_t(GetBE16(p));
}

// ---------------------------------------------------------------------------------------------------------
// Load profile

constexpr int kHeaderNameOffset = 11;
constexpr int kHeaderNameMax = kLoadProfileUnitNameSize - 1;
constexpr int kHeaderStartOffset = 27; // year, month, day, hour, minute
constexpr int kHeaderScaleOffset = 33;

// The top two bits of a value's first byte are flags; the other 14 bits are the magnitude, at most
// 16383.
constexpr uint8_t kValueScaled = 0x80;
constexpr uint8_t kValueNegative = 0x40;
constexpr int32_t kValueBits = 0x3FFF;
} // namespace

// ---------------------------------------------------------------------------------------------------------
// Time stamps

const char* RelayMonthName(uint8_t month)
{
    return kMonthNames[month & 0x0F];
}

void DecodeHistoryStamp(const uint8_t bytes[7], CHistoryStamp& stamp)
{
    int32_t* t = stamp.m_alTime;
    t[kHistoryYear] = PivotYear(bytes[0]);
    t[kHistoryMonth] = bytes[1];
    t[kHistoryDay] = bytes[2];
    // Bytes 0 to 2 are the date in both forms; bit 7 of byte 3 tells how bytes 3 to 6 hold the
    // time.
    const bool milliseconds = (bytes[3] & kMillisecondsForm) != 0;
    if (milliseconds)
    {
        // The remaining 31 bits count milliseconds from midnight. Bytes 82 F3 C5 8A (hex) give
        // 0x02F3C58A, which is 49530250 ms: 13 hours, 45 minutes, 30 seconds and 250 ms.
        const uint32_t ms = (uint32_t(bytes[3] & 0x7F) << 24) | GetBE24(&bytes[4]);
        t[kHistoryHour] = int32_t(ms / kMsPerHour);
        t[kHistoryMinute] = int32_t(ms % kMsPerHour / kMsPerMinute);
        t[kHistorySecond] = int32_t(ms % kMsPerMinute / kMsPerSecond);
        t[kHistoryFraction] = int32_t(ms % kMsPerSecond);
    }
    else
    {
        t[kHistoryHour] = bytes[3];
        t[kHistoryMinute] = bytes[4];
        t[kHistorySecond] = bytes[5];
        t[kHistoryFraction] = bytes[6];
    }
    FormatFieldText(stamp.m_szDate, "%02d-%3s-%04d", t[kHistoryDay], RelayMonthName(bytes[1]), t[kHistoryYear]);
    FormatFieldText(stamp.m_szTime, milliseconds ? "%02d:%02d:%02d.%03d" : "%02d:%02d:%02d.%02d", t[kHistoryHour],
                    t[kHistoryMinute], t[kHistorySecond], t[kHistoryFraction]);
}

// ---------------------------------------------------------------------------------------------------------
// Load profile

CTransferResult DecodeLoadProfileHeader(std::span<const uint8_t, kLoadProfileHeaderUnits * 3> reply,
                                        CLoadProfileValues& profile)
{
    // Stored before the date check, so a refused header still leaves the new scales in the
    // profile.
    for (int k = 0; k < kLoadProfileColumns; ++k)
        profile.m_alScale[k] = Word(&reply[kHeaderScaleOffset + 2 * k]);

    const uint8_t* start = &reply[kHeaderStartOffset];
    // Years count from 1900: byte 24 becomes 124 and prints as three digits, since %02d sets only
    // a minimum width.
    const int year = start[0] < 80 ? start[0] + 100 : start[0];
    const int month = start[1], day = start[2], hour = start[3], minute = start[4];
    // The bytes are checked before they make a text: out of range, the start text stays as it was. The hour
    // and minute are a time of day as the blocks read them (0 to 23, 0 to 59): a profile that starts between
    // midnight and one o'clock is read like any other.
    if (month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59)
        return CTransferResult::Refused();
    FormatFieldText(profile.m_szStartText, "%02d%02d%02d%02d%02d", year, month, day, hour, minute);

    // The unit name runs from byte 11 up to its first zero; the field takes 16 characters and its terminator.
    char name[kLoadProfileUnitNameSize] = {};
    for (int i = 0; i < kHeaderNameMax && reply[kHeaderNameOffset + i] != 0; ++i)
        name[i] = char(reply[kHeaderNameOffset + i]);
    // The whole zero-filled field is copied, so nothing of a longer earlier name remains behind
    // the new one.
    std::memcpy(profile.m_szUnitName, name, sizeof name);
    return {};
}

CTransferResult ReadLoadProfileHeader(CMessObj& link, CLoadProfileValues& profile)
{
    uint8_t reply[kLoadProfileHeaderUnits * 3] = {};
    const CRelayCommand& command = profile.m_nHeaderChoice == 0 ? kCmdLoadProfileHeader : kCmdLoadProfileHeaderOther;
    if (int code = link.ReadTransaction(command, reply, false, false); code != 0)
        return CTransferResult::Failed(1, code);
    return DecodeLoadProfileHeader(reply, profile);
}

CTransferResult DecodeLoadProfileBlock(std::span<const uint8_t, kLoadProfileBlockUnits * 3> reply,
                                       CLoadProfileValues& profile, ELoadProfileBlock& block)
{
    const int interval = reply[0];
    const int firstIndex = int(GetBE16(&reply[1]));
    const int count = reply[3];
    // Stored before the checks, so the profile shows the count for a complete or refused block as
    // well.
    profile.m_nLastByteCount = count;
    if (count <= 0)
    {
        block = ELoadProfileBlock::Complete;
        return {};
    }
    // The count decides how far the loop below reads into the reply, so too large a count is
    // refused before any row changes. block then keeps the caller's value.
    if (count > kLoadProfileMaxDataBytes)
        return CTransferResult::Refused();
    block = ELoadProfileBlock::Read;

    // The profile's start in local time (seconds 0, daylight saving time as the time zone says), then one
    // interval per value before the block's first.
    std::tm start{};
    start.tm_hour = reply[4];
    start.tm_min = reply[5];
    start.tm_mday = reply[6];
    // std::tm counts months from 0 and years from 1900, hence the 1 taken off here and the 100
    // added to years below 80.
    start.tm_mon = reply[7] - 1;
    start.tm_year = reply[8] < 80 ? reply[8] + 100 : reply[8];
    start.tm_isdst = -1;
    const auto step = std::chrono::minutes(interval);
    // The index counts from 1: at an interval of 15 minutes, index 1 is the start itself and index
    // 5 is 60 minutes later.
    auto t = FromLocalTime(start) + step * (firstIndex - 1);

    int j = 0;
    for (int r = 0; r < kLoadProfileRows; ++r)
    {
        // Each row converts its own t to local time, so a daylight saving change within the block
        // shows in the row texts.
        const std::tm row = LocalTime(t);
        FormatFieldText(profile.m_aszRowTime[r], "%02d%02d%02d%02d%02d", row.tm_year % 100, row.tm_mon + 1, row.tm_mday,
                        row.tm_hour, row.tm_min);
        t += step;
        for (int k = 0; k < kLoadProfileColumns; ++k, j += 2)
        {
            // A block may end in the middle of a row; the values after that point keep what they
            // held.
            if (j >= count)
                return {};
            const uint8_t* p = &reply[kLoadProfileDataOffset + j];
            // Bytes 81 2C (hex) hold 300 with the scale flag, so a column scale of 10 gives 3000;
            // C1 2C gives -3000. The arithmetic below is unsigned so that an overflow wraps
            // instead of being undefined.
            int32_t value = ((int32_t(p[0]) << 8) & kValueBits) | p[1];
            if (p[0] & kValueScaled)
                value = int32_t(uint32_t(value) * uint32_t(profile.m_alScale[k]));
            if (p[0] & kValueNegative)
                value = int32_t(0u - uint32_t(value));
            profile.m_aalValue[r][k] = value;
        }
    }
    return {};
}

CTransferResult ReadLoadProfileBlock(CMessObj& link, CLoadProfileValues& profile, ELoadProfileBlock& block)
{
    uint8_t reply[kLoadProfileBlockUnits * 3] = {};
    // "Next" is sent once only: repeating it after a lost reply would skip the block the relay had
    // already moved to.
    int code = link.ReadTransaction(kCmdLoadProfileNextBlock, reply, false, false);
    // "The same again" only after a "next" the relay may have served.
    for (int again = 0; code != 0 && code != CMessObj::kNotSent && again < kLoadProfileBlockRetries; ++again)
        code = link.ReadTransaction(kCmdLoadProfileBlockAgain, reply, false, false);
    if (code != 0)
        return CTransferResult::Failed(1, code);
    return DecodeLoadProfileBlock(reply, profile, block);
}

CTransferResult CommandAccumulateLoadProfile(CMessObj& link)
{
    return CTransferResult::FromCode(1, link.WriteTransaction(kCmdAccumulateLoadProfile, {}, false, true));
}

CTransferResult CommandFreezeLoadProfile(CMessObj& link)
{
    return CTransferResult::FromCode(1, link.WriteTransaction(kCmdFreezeLoadProfile, {}, false, true));
}

// ---------------------------------------------------------------------------------------------------------
// Unreported records

CTransferResult ReadUnreportedCounts(CMessObj& link, int32_t& faultRecords, int32_t& operationRecords)
{
    uint8_t reply[kUnreportedCountUnits * 3] = {};
    if (int code = link.ReadTransaction(kCmdUnreportedCounts, reply, false, true); code != 0)
        return CTransferResult::Failed(1, code);
    faultRecords = reply[3];
    operationRecords = reply[4];
    return {};
}

// ---------------------------------------------------------------------------------------------------------
// Operation records

namespace
{
// A record read: the newest or next by command, or by number through the number's address unit.
int ReadHistoryRecord(CMessObj& link, bool byNumber, const CRelayCommand& command, int32_t number,
                      std::span<uint8_t> reply)
{
    if (!byNumber)
        return link.ReadTransaction(command, reply, false, true);
    uint8_t unit[3];
    PutNumberUnit(unit, number);
    return link.ReadAtAddress(command, unit, reply, false, true);
}

// "No record": the relay answered with sequence 0 for a number other than 0 and 1.
bool IsNoRecord(int32_t sequence, int32_t number)
{
    // For numbers 0 and 1 a sequence of 0 still counts as a record and is decoded.
    return sequence == 0 && number != 0 && number != 1;
}

// The time array is passed separately because a fault record keeps it in its nested values, while
// the texts lie in the record itself. The copies take the size of the record's text fields, so the
// stamp's fields must be at least as long.
template <class TRecord>
void StoreStamp(const CHistoryStamp& stamp, int32_t (&time)[kHistoryTimeFields], TRecord& record)
{
    std::copy(std::begin(stamp.m_alTime), std::end(stamp.m_alTime), time);
    std::memcpy(record.m_szDate, stamp.m_szDate, sizeof record.m_szDate);
    std::memcpy(record.m_szTime, stamp.m_szTime, sizeof record.m_szTime);
}
} // namespace

CTransferResult ReadOperationRecord(CMessObj& link, COperationValues& record, EHistoryRead read)
{
    // Only a numbered read takes kNewestRecord as a request for the newest or next record; an
    // unreported read sends the number as it is.
    const bool newest = read == EHistoryRead::Numbered && record.m_nRecordNumber == kNewestRecord;
    // Cleared before the I/O, so a failed read cannot leave the sequence of an earlier record
    // behind.
    record.m_nSequence = 0;
    if (newest && record.m_bFirstRead == 1)
        record.m_nSeriesMark = 0;

    uint8_t reply[kOperationUnits * 3] = {};
    const CRelayCommand& command = !newest                    ? kCmdOperationByNumber
                                   : record.m_bFirstRead == 1 ? kCmdOperationNewest
                                                              : kCmdOperationNext;
    if (int code = ReadHistoryRecord(link, !newest, command, record.m_nRecordNumber, reply); code != 0)
        return CTransferResult::Failed(1, code);

    const int32_t sequence = Word(&reply[13]);
    record.m_nSequence = sequence;
    if (IsNoRecord(sequence, record.m_nRecordNumber))
    {
        // The call still succeeds, so the zero sequence is what tells the caller; the time, texts
        // and values keep their earlier contents.
        record.m_nSequence = 0;
        return {};
    }
    CHistoryStamp stamp;
    DecodeHistoryStamp(&reply[3], stamp);
    StoreStamp(stamp, record.m_alTime, record);
    record.m_nOperationCode = reply[10];
    record.m_nValue = Word(&reply[11]);
    record.m_nSequenceCopy = sequence;
    return {};
}

// ---------------------------------------------------------------------------------------------------------
// Fault summaries and fault records

namespace
{
// The record's multiplier: byte 22, 1 when it is 0.
int32_t Multiplier(const uint8_t* reply)
{
    return reply[22] == 0 ? 1 : reply[22];
}

// The head of a fault summary or record: the two head bytes, the sequence, the time stamp, the four currents.
void StoreFaultHead(const uint8_t* reply, CFaultRecordValues& record)
{
    // The bytes used here end at byte 22, so they fit both the 24-byte summary and the 81-byte
    // record. The caller must set record.m_nSequence first, because it is copied into the values.
    CFaultValues& v = record.m_values;
    const int32_t m = Multiplier(reply);
    v.m_nFaultCode = reply[3];
    v.m_nHeadValue = reply[4];
    v.m_nSequence = record.m_nSequence;
    CHistoryStamp stamp;
    DecodeHistoryStamp(&reply[7], stamp);
    StoreStamp(stamp, v.m_alTime, record);
    // A raw current of 250 with a multiplier of 4 is stored as 1000.
    for (int i = 0; i < CFaultValues::kCurrents; ++i)
        v.m_alCurrent[i] = m * Word(&reply[14 + 2 * i]);
}

float Scaled(int32_t value, double factor)
{
    return float(value * factor);
}

CTransferResult ReadZeroSequenceValues(CMessObj& link, CFaultRecordValues& record, uint8_t series)
{
    uint8_t units[6];
    PutAddressHead(units, kFaultExtraAddress, kFaultExtraBytes);
    // The second address unit holds the series, 1 for a first read and 2 otherwise, and two zeros.
    units[3] = series;
    units[4] = units[5] = 0;
    uint8_t reply[kFaultExtraUnits * 3] = {};
    if (int code = link.ReadAtAddress(kCmdReadTwoAddressUnits, units, reply, false, false); code != 0)
        return CTransferResult::Failed(2, code);
    const uint32_t a = GetBE16(&reply[0]), b = GetBE16(&reply[2]);
    int32_t* x = record.m_alExtra; // slots 55 to 60
    x[4] = int32_t(a);
    x[5] = int32_t(b);
    // The first two words are stored and also serve as factors: the words 10, 20, 3, 4 give x[4] =
    // 10, x[5] = 20, x[1] = 30 and x[0] = 80.
    x[1] = int32_t(GetBE16(&reply[4]) * a);
    x[0] = int32_t(GetBE16(&reply[6]) * b);
    x[3] = int32_t(GetBE16(&reply[8]));
    x[2] = int32_t(GetBE16(&reply[10]));
    return {};
}
} // namespace

CTransferResult ReadFaultSummary(CMessObj& link, CFaultRecordValues& record)
{
    const bool newest = record.m_nRecordNumber == kNewestRecord;
    record.m_nSequence = 0;
    if (newest && record.m_bFirstRead == 1)
        record.m_nSeriesMark = 0;

    uint8_t reply[kFaultRecordUnits * 3] = {};
    // A newest or next read takes 8 units, a read by number 27. One array of the larger size
    // serves both, and the link gets only the part that belongs to the command.
    const std::span<uint8_t> buffer(reply, size_t(newest ? kFaultSummaryUnits : kFaultRecordUnits) * 3);
    const CRelayCommand& command = !newest                    ? kCmdFaultByNumber
                                   : record.m_bFirstRead == 1 ? kCmdFaultSummaryNewest
                                                              : kCmdFaultSummaryNext;
    if (int code = ReadHistoryRecord(link, !newest, command, record.m_nRecordNumber, buffer); code != 0)
        return CTransferResult::Failed(1, code);

    const int32_t sequence = Word(&reply[5]);
    record.m_nSequence = sequence;
    if (IsNoRecord(sequence, record.m_nRecordNumber))
    {
        record.m_nSequence = 0;
        return {};
    }
    StoreFaultHead(reply, record);
    return {};
}

CTransferResult ReadFaultRecord(CMessObj& link, CFaultRecordValues& record, EHistoryRead read)
{
    // The first-read flag counts for both kinds of read here: even a read by number clears the
    // series mark and takes its series from it.
    const bool first = record.m_bFirstRead == 1;
    const uint8_t series = first ? 1 : 2;
    record.m_nSequence = 0;
    if (first)
        record.m_nSeriesMark = 0;

    uint8_t reply[kFaultRecordUnits * 3] = {};
    const bool byNumber = read == EHistoryRead::Unreported;
    const CRelayCommand& command = byNumber ? kCmdFaultByNumber : first ? kCmdFaultRecordFirst : kCmdFaultRecordNext;
    if (int code = ReadHistoryRecord(link, byNumber, command, record.m_nRecordNumber, reply); code != 0)
        return CTransferResult::Failed(1, code);

    const int32_t sequence = Word(&reply[5]);
    record.m_nSequence = sequence;
    // Zero means no record for every number here, without the exception IsNoRecord makes for 0 and
    // 1.
    if (sequence == 0)
        return {};

    StoreFaultHead(reply, record);
    CFaultValues& v = record.m_values;
    const int32_t m = Multiplier(reply);
    for (int i = 0; i < CFaultValues::kFurtherCurrents; ++i)
        v.m_alFurtherCurrent[i] = m * Word(&reply[24 + 2 * i]);
    // Each group has three entries, two bytes each except the four-byte group from byte 66. A raw
    // 1234 becomes 12.34 at factor 0.01 and 1.234 at 0.001.
    for (int i = 0; i < 3; ++i)
    {
        v.m_alValueA[i] = Word(&reply[38 + 2 * i]);
        v.m_afValueA[i] = Scaled(Word(&reply[44 + 2 * i]), 0.01);
        v.m_alValueB[i] = Word(&reply[50 + 2 * i]);
        v.m_afValueD[i] = Scaled(int32_t(GetBE32(&reply[66 + 4 * i])), 0.001);
    }
    for (int i = 0; i < 2; ++i)
    {
        v.m_afValueB[i] = Scaled(Word(&reply[56 + 2 * i]), 0.01);
        v.m_alValueC[i] = Word(&reply[60 + 2 * i]);
    }
    v.m_fValueC = Scaled(Word(&reply[64]), 0.1);
    v.m_nValueD = Word(&reply[78]);

    if (FaultRecordHasZeroSequenceValues(record.m_nRelayType, record.m_fFirmware))
    {
        CTransferResult extra = ReadZeroSequenceValues(link, record, series);
        if (!extra.Succeeded())
        {
            // The values above are already stored by now; the cleared sequence and the failure of
            // step 2 tell the caller that the record is incomplete.
            record.m_nSequence = 0;
            return extra;
        }
    }
    return {};
}

// ---------------------------------------------------------------------------------------------------------
// Power-quality records

void DecodePqmRecord(std::span<const uint8_t, kPqmRecordUnits * 3> reply, CPqmRecordValues& record)
{
    const int32_t count = Word(&reply[3]);
    // Without a count the other fields keep their earlier contents.
    if (count < 1)
    {
        record.m_nCount = 0;
        return;
    }
    record.m_nCount = count;
    record.m_alValueA[1] = reply[10];
    record.m_alValueA[2] = reply[11];
    for (int i = 0; i < 7; ++i)
        record.m_alValueB[i] = reply[12 + i];

    // The time stamp as the history window has always shown it: from byte 1 of the reply on.
    int32_t* t = record.m_alTime;
    t[kHistoryYear] = PivotYear(reply[1]);
    t[kHistoryMonth] = reply[2];
    t[kHistoryDay] = reply[3];
    t[kHistoryHour] = reply[4];
    t[kHistoryMinute] = reply[5];
    t[kHistorySecond] = reply[6];
    t[kHistoryFraction] = reply[7];
    record.m_alValueA[0] = reply[8] | reply[9];
    FormatFieldText(record.m_szDate, "%02d-%3s-%04d", t[kHistoryDay], RelayMonthName(reply[2]), t[kHistoryYear]);
    FormatFieldText(record.m_szTime, "%02d:%02d:%02d.%02d", t[kHistoryHour], t[kHistoryMinute], t[kHistorySecond],
                    t[kHistoryFraction]);
}

CTransferResult ReadPqmRecord(CMessObj& link, CPqmRecordValues& record)
{
    uint8_t unit[3];
    // The last argument counts words for this command, while the zero-sequence read gives its
    // length in bytes.
    PutAddressHead(unit, kPqmRecordAddress, kPqmRecordWords);
    uint8_t reply[kPqmRecordUnits * 3] = {};
    if (int code = link.ReadAtAddress(kCmdReadWords, unit, reply, false, true); code != 0)
        return CTransferResult::Failed(1, code);
    DecodePqmRecord(reply, record);
    return {};
}
