#pragma once

#include "TransferResult.h"

#include "protocol/link/RelayCommand.h"

#include <cstdint>
#include <span>
#include <string_view>

class CMessObj;

// The waveform capture (oscillography) of a KZR relay, function 14: its settings, status, start and stop, the
// headers of the eight stored records and the upload of one record block by block. Transfers work on plain
// values, the members of the capture records of the same names. Settings transfers stop a running capture
// first and start it again afterwards.

inline constexpr CRelayCommand kCmdWriteCaptureSettings{14, 0};
inline constexpr CRelayCommand kCmdReadCaptureSettings{14, 1};
inline constexpr CRelayCommand kCmdStartCapture{14, 2};
inline constexpr CRelayCommand kCmdStopCapture{14, 3};
inline constexpr CRelayCommand kCmdReadCaptureHeaders{14, 4};
inline constexpr CRelayCommand kCmdCaptureFirstBlock{14, 5};
inline constexpr CRelayCommand kCmdCaptureNextBlock{14, 6};
inline constexpr CRelayCommand kCmdCaptureBlockAgain{14, 7};
inline constexpr CRelayCommand kCmdReadCaptureStatus{14, 8};

inline constexpr int kCaptureSettingsUnits = 9;
inline constexpr int kCaptureSettingsWriteUnits = 5;
inline constexpr int kCaptureStatusUnits = 2;
inline constexpr int kCaptureHeaderUnits = 38;
inline constexpr int kCaptureBlockUnits = 43;

inline constexpr int kCaptureRecords = 8;
inline constexpr int kCaptureIdentificationSize = 16; // 15 characters and a terminator
inline constexpr int kCaptureDateTextSize = 11;
inline constexpr int kCaptureTimeTextSize = 13;
inline constexpr int kCaptureMaxBlocks = 256;
inline constexpr int kCaptureBlockSamples = 56;
inline constexpr int kCaptureBlockValues = 6;
// How often a block whose next-block read failed is asked for again.
inline constexpr int kCaptureBlockRetries = 3;
// The fixed byte after the password of the settings write.
inline constexpr uint8_t kCaptureSettingsHeadByte = 0x00;

// Status bit: the capture runs.
inline constexpr int32_t kCaptureRunningBit = 0x01;

// What the settings, status and header transfers move: the waveform capture record's members.
struct CCaptureValues
{
    uint32_t m_dwTriggerMaskA = 0;
    uint32_t m_dwTriggerMaskB = 0;
    uint32_t m_dwTriggerMaskC = 0;
    uint32_t m_dwMode = 0; // also the first status byte
    int32_t m_nRemainingRecords = 0;
    int32_t m_nCaptureStatus = 0;
    char m_szIdentification[kCaptureIdentificationSize] = {};
    int32_t m_nTriggerPosition = 0;
    int32_t m_anHeaderTriggerPosition[kCaptureRecords] = {};
    char m_aszHeaderDate[kCaptureRecords][kCaptureDateTextSize] = {};
    char m_aszHeaderTime[kCaptureRecords][kCaptureTimeTextSize] = {};
    int32_t m_anHeaderWord[kCaptureRecords] = {};
    int32_t m_anHeaderRecordType[kCaptureRecords] = {};
};

// What a record upload fills: the uploaded record's members.
struct CCaptureRecordValues
{
    int32_t m_nRecordIndex = 0; // the caller's: 0 to 7
    int32_t m_nBlockCount = 0;
    uint32_t m_adwSample[kCaptureMaxBlocks * kCaptureBlockSamples] = {};
    uint32_t m_aadwBlockValue[kCaptureBlockValues][kCaptureMaxBlocks] = {};
};

// Reads the three status bytes (3-14-8, echo) into the mode, the remaining records and the capture status;
// nothing changes on failure.
CTransferResult ReadCaptureStatus(CMessObj& link, CCaptureValues& capture);

// Starts (3-14-2) or stops (3-14-3) the capture: a command-only exchange, retried.
CTransferResult CommandCaptureStartStop(CMessObj& link, bool start);

// Reads the status into a scratch set (a failed status read counts as stopped), stops a running capture, reads
// the settings (3-14-1, block sum and echo): the identification text, the three trigger masks, the trigger
// position and the mode, and starts the capture again when it ran, also after a failed read. The settings are
// stored when their read succeeded, even when the restart then fails.
CTransferResult ReadCaptureSettings(CMessObj& link, CCaptureValues& capture);

// Refuses a password of other than 4 characters before any exchange; then the status and stop as the read
// does, the settings write (3-14-0, block sum, retried): the three masks, the trigger position and the mode
// each as one byte, and the restart. The result is the write's, or the restart's failure.
CTransferResult WriteCaptureSettings(CMessObj& link, std::string_view password, const CCaptureValues& capture);

// Decodes a header reply: the identification text and, for each of the eight records, the trigger position,
// the date "mm/dd/yyyy", the time "hh:mm:ss.mmm", the header word and the record type (size code). Texts are
// bounded by their fields whatever the relay's bytes hold.
void DecodeCaptureHeaders(std::span<const uint8_t, kCaptureHeaderUnits * 3> reply, CCaptureValues& capture);
// Reads the headers (3-14-4, echo); nothing changes on failure.
CTransferResult ReadCaptureHeaders(CMessObj& link, CCaptureValues& capture);

// Uploads record m_nRecordIndex (0 to 7; any other number is Refused before any exchange) of 32 << (its record
// type & 3) blocks: the first block at the record's address unit (3-14-5), each further block with 3-14-6 (one
// attempt: it advances the relay) and, when that fails, 3-14-7 at most three times. Every block received is
// stored and counted; after a failure the blocks read so far stay with their count.
CTransferResult ReadCaptureRecord(CMessObj& link, std::span<const int32_t, kCaptureRecords> recordTypes,
                                  CCaptureRecordValues& record);
