#pragma once

#include "quorel/records/Object.h"
#include "quorel/records/RecordIndex.h"

#include <cstdint>
#include <string>

// Waveform capture (oscillography) settings of a KZR relay: trigger sources, record type, trigger position,
// single-shot and appended-record modes; as read from the relay also the capture status and the headers of the
// eight stored records. Stream "Waveform Capture Settings".
class CWaveCapture : public CObject
{
    QUOREL_DECLARE_SERIAL(CWaveCapture)

    // Bits of m_dwMode.
    static constexpr int32_t kRecordTypeMask = 0x03; // 0 = 8 records of 8 cycles ... 3 = 1 of 64
    static constexpr int32_t kSingleShot = 0x40;
    static constexpr int32_t kAppendedRecords = 0x80;
    // Bit of m_nCaptureStatus.
    static constexpr int32_t kCaptureRunning = 0x01;

    static constexpr int kIdentificationSize = 16; // 15 characters and a terminator
    static constexpr int kRecords = 8;
    static constexpr int kDateTextSize = 11; // "mm/dd/yyyy"
    static constexpr int kTimeTextSize = 13; // "hh:mm:ss.mmm"
    static constexpr int kRecordTypes = 4;

    // Range rows of the trigger position by record type: 0 to 31, 63, 127 and 255 quarter cycles.
    static constexpr int32_t kTriggerPositionRows[kRecordTypes] = {52, 51, 49, 35};

    // Blocks of a stored record of a record type (its low two bits): 32, 64, 128 or 256.
    static constexpr int GetBlockCount(int32_t recordType) { return 32 << (recordType & kRecordTypeMask); }

    // Trigger masks, spare, trigger position and mode 0; the record-type, single-shot and appended-record texts.
    void Initialize();
    // The companion's row from the record type (mode bits 0-1): kTriggerPositionRows.
    void SetRecordLimit();
    // Trigger masks A, B and C, the spare, the trigger position and the mode: six 32-bit values. Status,
    // identification text and headers are not stored.
    void Serialize(CArchive& ar) override;

    std::string m_strPassword;                         // slot 1; never stored
    CWaveCaptureIndex m_index;                         // slots 2-3; never stored
    uint32_t m_dwTriggerMaskA = 0;                     // slot 4: 51P, 50P-1..3, 51N, 50N-1..3 (one byte)
    uint32_t m_dwTriggerMaskB = 0;                     // slot 5: 67P, 67N, 46, 27, 59, 79V, 81S, 81R (one byte)
    uint32_t m_dwTriggerMaskC = 0;                     // slot 6: trip, breaker, WCI, 59G (one byte)
    int32_t m_nSpare = 0;                              // slot 7: stored, never exchanged with the relay
    uint32_t m_dwMode = 0;                             // slot 8: record type, kSingleShot, kAppendedRecords
    int32_t m_nRemainingRecords = 0;                   // slot 9: status: records still free in single-shot mode
    int32_t m_nCaptureStatus = 0;                      // slot 10: status: kCaptureRunning
    char m_szIdentification[kIdentificationSize] = {}; // slots 11-14: the relay's capture identification
    int32_t m_nTriggerPosition = 0;                    // slot 15: quarter cycles from the record's start
    std::string m_astrRecordType[kRecordTypes];        // slots 16-19
    std::string m_astrSingleShot[2];                   // slots 20-21: "OFF", "ON"
    std::string m_astrAppendedRecords[2];              // slots 22-23: "OFF", "ON"
    // Headers of the stored records, filled by the header read.
    int32_t m_anHeaderTriggerPosition[kRecords] = {};   // slots 24-31
    char m_aszHeaderDate[kRecords][kDateTextSize] = {}; // slots 32-53
    char m_aszHeaderTime[kRecords][kTimeTextSize] = {}; // slots 54-79
    int32_t m_anHeaderWord[kRecords] = {};              // slots 80-87: passed through to the capture file
    int32_t m_anHeaderRecordType[kRecords] = {};        // slots 88-95: the record type the record was taken with
};
