#pragma once

#include "TransferResult.h"

#include "protocol/link/RelayCommand.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

class CMessObj;

// The digital fault recorder of a KZR relay: its status control structure (relay memory at word 0x0C05,
// committed at 0x0C01), which starts and stops acquisition, and the record reads (configuration, headers, data
// blocks, control status), each a request of six header units answered by data units: 3-1-6 from firmware
// 5.33, 3-16-3 before it. The relay's structures are big-endian; the values here are in host order, the
// members of the fault recorder record of the same names.

inline constexpr CRelayCommand kCmdDfrFileTransfer{1, 6};
inline constexpr CRelayCommand kCmdDfrOlderRead{16, 3};
inline constexpr CRelayCommand kCmdDfrReadWords{1, 2};
inline constexpr CRelayCommand kCmdDfrWriteWords{1, 3};

inline constexpr uint16_t kDfrControlAddress = 0x0C05;
inline constexpr uint8_t kDfrControlWords = 10;
inline constexpr int kDfrControlBytes = 20;
inline constexpr int kDfrControlUnits = 9;
inline constexpr uint8_t kDfrRunStateWords = 3;
inline constexpr int kDfrRunStateUnits = 4;

inline constexpr int kDfrRequestUnits = 6;
inline constexpr int kDfrConfigurationUnits = 69;
inline constexpr int kDfrHeaderUnits = 11;
inline constexpr int kDfrDataUnits = 57;
inline constexpr int kDfrControlStatusUnits = 3;
// How often a record read is tried.
inline constexpr int kDfrReadAttempts = 3;
// The pause between two data-block exchanges.
inline constexpr unsigned kDfrDataRetryPauseMs = 200;

inline constexpr int kDfrChannels = 10;
inline constexpr int kDfrSamples = 72;

// The status control structure.
struct CDfrControlValues
{
    uint16_t m_wRunState = 0;
    uint16_t m_wUpdateFlag = 0;
    uint16_t m_wOneShot = 0;
    uint32_t m_dwMiscTriggers = 0;
    uint32_t m_dwElementTriggers = 0;
    uint16_t m_wAnalogChannels = 0;
    uint16_t m_wPreTriggerCycles = 0;
    uint16_t m_wPostTriggerCycles = 0;
};

struct CDfrChannelValues
{
    uint16_t m_wNumber = 0;
    uint16_t m_wIdentifier = 0;
    uint16_t m_wPhase = 0;
    uint16_t m_wUnits = 0;
    uint32_t m_dwNumerator = 0;
    int32_t m_lDivisor = 0;
};

// The record status: the record count and one record's header and configuration.
struct CDfrStatusValues
{
    uint16_t m_wRecordsStored = 0;
    uint16_t m_wRecordNumber = 0; // the caller's: the record asked for, from 1
    uint32_t m_dwMiscTriggers = 0;
    uint32_t m_dwElementTriggers = 0;
    uint16_t m_wYear = 0, m_wMonth = 0, m_wDay = 0;
    uint16_t m_wHours = 0, m_wMinutes = 0, m_wSeconds = 0, m_wHundredths = 0;
    uint16_t m_wOffsetCount = 0;
    uint16_t m_wDataChannels = 0;
    uint16_t m_wAnalogCount = 0;
    uint16_t m_wDigitalCount = 0;
    uint16_t m_wLineFrequency = 0;
    uint16_t m_wSamplingRates = 0;
    uint16_t m_wSampleRate = 0;
    uint16_t m_wLastSample = 0;
    std::array<CDfrChannelValues, kDfrChannels> m_aChannel = {};
};

// One data block and its request.
struct CDfrDataValues
{
    uint16_t m_wDataRecordNumber = 0; // the caller's
    uint16_t m_wRequestKind = 0;      // the caller's: 1 the first block, 2 the next
    uint16_t m_wSampleNumber = 0;     // the caller's; the exchange leaves it
    uint16_t m_wBlocksRemaining = 0;
    uint32_t m_dwFaultStatus = 0;
    uint32_t m_dwPickupStatus = 0;
    uint32_t m_dwMiscStatus = 0;
    std::array<int16_t, kDfrSamples> m_anSample = {};
};

// What a record read asks for.
enum class EDfrRequest
{
    Configuration, // 101 words of one record's status and configuration
    Headers,       // 14 words: the record count and one record's header
    ControlStatus, // 1 word
    Data,          // one data block
};

// The six request units. unitAddress: the link's (its low byte travels); recordByte: the record number's low
// byte (1 for the control status); dataByte: byte 17, which only a data request uses (the request kind, or 2 or
// 3 when a block is asked for again).
std::array<uint8_t, kDfrRequestUnits * 3> BuildDfrRequest(EDfrRequest request, int unitAddress, uint8_t recordByte,
                                                          uint8_t dataByte = 0);

// The 20 bytes of the control structure in wire order and back.
void DecodeDfrControl(std::span<const uint8_t, kDfrControlBytes> bytes, CDfrControlValues& control);
void EncodeDfrControl(const CDfrControlValues& control, std::span<uint8_t, kDfrControlBytes> bytes);

// The configuration reply: the record status with the element triggers as 16 bits and the ten channel
// descriptors. Its last field ends one byte past the reply: the missing byte is taken as 0.
void DecodeDfrConfiguration(std::span<const uint8_t, kDfrConfigurationUnits * 3> reply, CDfrStatusValues& status);
// The header reply: the record count, record number, triggers, date and time and the offset count, whose low
// byte lies past the reply and is taken as 0.
void DecodeDfrHeaders(std::span<const uint8_t, kDfrHeaderUnits * 3> reply, CDfrStatusValues& status);
void DecodeDfrData(std::span<const uint8_t, kDfrDataUnits * 3> reply, CDfrDataValues& data);

// Reads the 20 bytes of the control structure as the relay keeps them (3-1-2 at 0x0C05, echo).
CTransferResult ReadDfrControlBytes(CMessObj& link, std::span<uint8_t, kDfrControlBytes> bytes);
// Reads and decodes the control structure; nothing changes on failure.
CTransferResult ReadDfrControl(CMessObj& link, CDfrControlValues& control);

// The settings write: refuses a password of other than 4 characters before any exchange; sets the run state 0
// and the update flag 1 in control, writes the structure (3-1-3, block sum, one attempt: transaction 1) and
// commits it with the password (one attempt: transaction 2).
CTransferResult WriteDfrControl(CMessObj& link, std::string_view password, CDfrControlValues& control);

// Starts (start non-zero: run command 1) or stops (0) acquisition: refuses a password of other than 4
// characters before any exchange; reads the structure (transaction 1; on failure nothing is written), writes
// it back with the run command (retried: transaction 2) and commits it with the password (retried:
// transaction 3).
CTransferResult DfrStartStop(CMessObj& link, std::string_view password, bool start);

// Reads one record's configuration (EDfrRequest::Configuration) or header (Headers) of status.m_wRecordNumber:
// when that number is 1 the recorder is stopped first with the password (its failure ends the read); then up to
// three exchanges. Decoded into a copy, stored when an exchange succeeded.
CTransferResult ReadDfrRecordStatus(CMessObj& link, float firmware, std::string_view password, EDfrRequest request,
                                    CDfrStatusValues& status);

// Reads one data block of data.m_wDataRecordNumber: up to three exchanges 200 ms apart. The first exchange asks
// for m_wRequestKind; after a failed exchange the next asks for the block again (3; the first block as such, 1,
// since the relay's "again" is the last block it served, maybe of an earlier read), after an answer that does
// not follow the last block (m_wBlocksRemaining less the answer's count is not 1) but repeats it for the next
// (2). The first attempt's answer, an answer to a record whose count was 0 and a following answer are taken. A
// later answer that neither follows nor repeats the last block (the relay went past the next one, serving a
// request of a timed-out exchange), or a third that does not follow, fails the read (Refused). Stored when taken.
CTransferResult ReadDfrDataBlock(CMessObj& link, float firmware, CDfrDataValues& data);

// The run state, update flag and (third) one shot from the control structure (3-1-2 of 3 words at 0x0C05), then
// the control status word (up to three exchanges). Stored only when both reads succeeded.
CTransferResult ReadDfrControlAndRecordStatus(CMessObj& link, float firmware, bool third, std::span<uint16_t, 3> values,
                                              uint16_t& controlStatus);
