#pragma once

#include "TransferResult.h"

#include "protocol/link/ProtocolCommandTable.h"
#include "protocol/link/RelayCommand.h"
#include "quorel/records/FaultValues.h"
#include "quorel/records/HistoryTime.h"

#include <cstdint>
#include <span>

class CMessObj;

// What a KZR relay recorded: the load profile (header and blocks of up to 63 values), the counts of unreported
// records, operation records, fault summaries and fault records, and power-quality records. Reads only, no
// password; the two load-profile commands are the only writes. Each transfer works on plain values (the
// members of the caller's record of the same names) and changes them only as its steps say. Every relay value
// that sizes a copy or a text is bounded by its field here.

inline constexpr CRelayCommand kCmdUnreportedCounts{0, 4};
inline constexpr CRelayCommand kCmdFaultRecordFirst{5, 8};
inline constexpr CRelayCommand kCmdFaultRecordNext{5, 9};
inline constexpr CRelayCommand kCmdFaultSummaryNewest{5, 10};
inline constexpr CRelayCommand kCmdFaultSummaryNext{5, 11};
inline constexpr CRelayCommand kCmdOperationNewest{5, 12};
inline constexpr CRelayCommand kCmdOperationNext{5, 13};
inline constexpr CRelayCommand kCmdAccumulateLoadProfile{6, 1};
inline constexpr CRelayCommand kCmdFreezeLoadProfile{6, 2};
inline constexpr CRelayCommand kCmdLoadProfileHeader{6, 3};
inline constexpr CRelayCommand kCmdLoadProfileNextBlock{6, 4};
inline constexpr CRelayCommand kCmdLoadProfileBlockAgain{6, 5};
inline constexpr CRelayCommand kCmdLoadProfileHeaderOther{6, 6};
inline constexpr CRelayCommand kCmdFaultByNumber{6, 8};
inline constexpr CRelayCommand kCmdOperationByNumber{6, 9};
inline constexpr CRelayCommand kCmdReadTwoAddressUnits{1, 4};

// The request number that asks for the newest record (with the first-read flag) or the next one.
inline constexpr int32_t kNewestRecord = 99;

// ---------------------------------------------------------------------------------------------------------
// Time stamps of operation and fault records

// The texts of a history record's time stamp: "dd-Mmm-yyyy" and "hh:mm:ss.mmm" or "hh:mm:ss.hh".
struct CHistoryStamp
{
    int32_t m_alTime[kHistoryTimeFields] = {};
    char m_szDate[kHistoryTextSize] = {};
    char m_szTime[kHistoryTextSize] = {};
};

// The month name of a relay month byte: "Jan" to "Dec" for 1 to 12 of its low four bits, else "err".
const char* RelayMonthName(uint8_t month);
// Seven bytes year (two digits, below 80 is 20xx), month, day, hour, minute, second, fraction. When the hour
// byte has bit 7 set, the four bytes from the hour on are a 31-bit count of milliseconds since midnight and the
// fraction is milliseconds; otherwise they are hour, minute, second and hundredths. Fills the values and both
// texts.
void DecodeHistoryStamp(const uint8_t bytes[7], CHistoryStamp& stamp);

// ---------------------------------------------------------------------------------------------------------
// Load profile (3-6-3 or 3-6-6 header, 3-6-4 and 3-6-5 blocks)

inline constexpr int kLoadProfileHeaderUnits = 17;
inline constexpr int kLoadProfileBlockUnits = 45;
inline constexpr int kLoadProfileColumns = 9;
inline constexpr int kLoadProfileRows = 7;
inline constexpr int kLoadProfileUnitNameSize = 17;
inline constexpr int kLoadProfileStartTextSize = 15;
inline constexpr int kLoadProfileRowTimeSize = 12;
inline constexpr int kLoadProfileMaxDataBytes = 2 * kLoadProfileColumns * kLoadProfileRows; // 126
// Where a block's values begin.
inline constexpr int kLoadProfileDataOffset = 9;
// How often the current block is asked for again after a failed 3-6-4.
inline constexpr int kLoadProfileBlockRetries = 3;

// What the load-profile exports move: the load-profile record's members of the same names.
struct CLoadProfileValues
{
    int32_t m_nHeaderChoice = 0; // the caller's: 0 reads the header with 3-6-3, other 3-6-6
    char m_szUnitName[kLoadProfileUnitNameSize] = {};
    char m_szStartText[kLoadProfileStartTextSize] = {};
    int32_t m_alScale[kLoadProfileColumns] = {};
    char m_aszRowTime[kLoadProfileRows][kLoadProfileRowTimeSize] = {};
    int32_t m_aalValue[kLoadProfileRows][kLoadProfileColumns] = {};
    int32_t m_nLastByteCount = 0;
};

// How a block read ended when it succeeded.
enum class ELoadProfileBlock
{
    Read,     // a block of values was stored
    Complete, // the relay had no more data (an empty block)
};

// The header reply: the nine column scales, the start text of year (100 added below 80: three digits from
// 2000 on), month, day, hour and minute, and the unit name (the text from byte 11, at most 16 characters,
// always terminated in its field). The start text is written only when month 1-12, day 1-31, hour 1-24 and
// minute 0-60 hold, and then bounded by its field; otherwise the result is Refused with the scales stored.
CTransferResult DecodeLoadProfileHeader(std::span<const uint8_t, kLoadProfileHeaderUnits * 3> reply,
                                        CLoadProfileValues& profile);
// Reads the header and decodes it; nothing changes when the read fails.
CTransferResult ReadLoadProfileHeader(CMessObj& link, CLoadProfileValues& profile);

// A block reply: its data byte count c into m_nLastByteCount; c = 0 is the end of the profile, c above 126
// is Refused. Otherwise the rows' local times from the block's start time, interval and first index, and the
// values until c bytes are used: 14 bits, times the column's scale when bit 15 is set, negated when bit 14 is.
CTransferResult DecodeLoadProfileBlock(std::span<const uint8_t, kLoadProfileBlockUnits * 3> reply,
                                       CLoadProfileValues& profile, ELoadProfileBlock& block);
// Reads the next block (3-6-4, one attempt: it advances the relay), after its failure the current block again
// (3-6-5, at most three reads), and decodes it. Nothing changes when no read succeeds.
CTransferResult ReadLoadProfileBlock(CMessObj& link, CLoadProfileValues& profile, ELoadProfileBlock& block);

CTransferResult CommandAccumulateLoadProfile(CMessObj& link);
CTransferResult CommandFreezeLoadProfile(CMessObj& link);

// ---------------------------------------------------------------------------------------------------------
// Unreported records (3-0-4)

inline constexpr int kUnreportedCountUnits = 4;

// Byte 3 the unreported fault records, byte 4 the unreported operation records; nothing changes on failure.
CTransferResult ReadUnreportedCounts(CMessObj& link, int32_t& faultRecords, int32_t& operationRecords);

// ---------------------------------------------------------------------------------------------------------
// Operation records (3-5-12, 3-5-13, 3-6-9)

inline constexpr int kOperationUnits = 5;

struct COperationValues
{
    int32_t m_nRecordNumber = 0; // request: 99 newest or next, other numbers by number
    int32_t m_bFirstRead = 0;    // request: 1 on the first call of a series
    int32_t m_nSequence = 0;     // 0 when the relay had no record
    int32_t m_nSeriesMark = 0;
    int32_t m_alTime[kHistoryTimeFields] = {};
    int32_t m_nOperationCode = 0;
    int32_t m_nValue = 0;
    int32_t m_nSequenceCopy = 0;
    char m_szDate[kHistoryTextSize] = {};
    char m_szTime[kHistoryTextSize] = {};
};

// Which read of an operation or fault record.
enum class EHistoryRead
{
    Numbered,   // 99: the newest (first-read flag) or the next; other numbers by number
    Unreported, // always by number (0: the next unreported record)
};

// Clears the sequence (and the series mark when the newest is asked for first), reads the record and stores
// it. A sequence of 0 for a number other than 0 or 1 is "no record": the result is Done with m_nSequence 0.
CTransferResult ReadOperationRecord(CMessObj& link, COperationValues& record, EHistoryRead read);

// ---------------------------------------------------------------------------------------------------------
// Fault summaries (3-5-10, 3-5-11, 3-6-8) and fault records (3-5-8, 3-5-9, 3-6-8)

inline constexpr int kFaultSummaryUnits = 8;
inline constexpr int kFaultRecordUnits = 27;
inline constexpr int kFaultExtraUnits = 5;
inline constexpr int kFaultExtraValues = 6;
// Where some special firmware keeps a fault record's zero-sequence values.
inline constexpr uint16_t kFaultExtraAddress = 0x0B62;
inline constexpr uint8_t kFaultExtraBytes = 12;

struct CFaultRecordValues
{
    int32_t m_nRecordNumber = 0;
    int32_t m_bFirstRead = 0;
    int32_t m_nSequence = 0;
    int32_t m_nSeriesMark = 0;
    float m_fFirmware = 0.0f; // the caller's
    int32_t m_nRelayType = 0; // the caller's
    CFaultValues m_values;
    char m_szDate[kHistoryTextSize] = {};
    char m_szTime[kHistoryTextSize] = {};
    int32_t m_alExtra[kFaultExtraValues] = {};
};

// Clears the sequence (and the series mark for the newest asked first), reads 8 units (99) or 27 (by number)
// and stores the head, sequence, time stamp and the four currents times the record's multiplier.
CTransferResult ReadFaultSummary(CMessObj& link, CFaultRecordValues& record);
// Clears the sequence (and the series mark on a first read), reads 27 units and stores the whole record; a
// sequence of 0 is "no record". Relay type 4 with the special firmware also reads the zero-sequence values;
// when that read fails the sequence is cleared again and the result is its failure.
CTransferResult ReadFaultRecord(CMessObj& link, CFaultRecordValues& record, EHistoryRead read);

// ---------------------------------------------------------------------------------------------------------
// Power-quality records (3-1-2 of 20 words at 0x0A01)

inline constexpr uint8_t kPqmRecordWords = 20;

struct CPqmRecordValues
{
    int32_t m_nCount = 0; // 0: no record
    int32_t m_alTime[kHistoryTimeFields] = {};
    int32_t m_alValueA[3] = {};
    int32_t m_alValueB[7] = {};
    char m_szDate[kHistoryTextSize] = {};
    char m_szTime[kHistoryTextSize] = {};
};

// The count from bytes 3-4; below 1 it is 0 and nothing else changes. Otherwise the ten values and the time
// stamp with its texts (hundredths).
inline constexpr int kPqmRecordUnits = 15;
void DecodePqmRecord(std::span<const uint8_t, kPqmRecordUnits * 3> reply, CPqmRecordValues& record);
// Reads and decodes one record; nothing changes on failure.
CTransferResult ReadPqmRecord(CMessObj& link, CPqmRecordValues& record);
