#pragma once

#include "vyrpad/records/VyrRecordIndex.h"

#include "quorel/records/Object.h"

#include <cstdint>
#include <string>

namespace vyr
{
// Waveform capture settings of a VYR relay (trigger sources, record type, trigger position, single-shot and
// appended-record modes); as a status buffer the capture status; and the headers of the eight stored
// records. Stream "Waveform Capture Settings".
class CVyrWaveCapture : public CObject
{
    QUOREL_DECLARE_SERIAL(CVyrWaveCapture)

    // Bits of m_nModeWord.
    static constexpr int32_t kRecordTypeMask = 0x03; // 0 "0 (8/8)", 1 "1 (4/16)", 2 "2 (2/32)", 3 "3 (1/64)"
    static constexpr int32_t kSingleShot = 0x40;
    static constexpr int32_t kAppendedRecords = 0x80;
    // Bit of m_nCaptureStatus.
    static constexpr int32_t kCaptureRunning = 0x01;
    static constexpr int kRelayTextSize = 16; // 15 characters and a terminator
    static constexpr int kRecords = 8;
    static constexpr int kDateTextSize = 11; // "mm/dd/yyyy"
    static constexpr int kTimeTextSize = 13; // "hh:mm:ss.mmm"

    // Triggers, mode and position 0, the relay text empty, the choice texts.
    void Initialize();
    // The trigger position's row by the record type: 54, 53, 52, 51 for types 0 to 3 (0 to 31, 63, 127, 255).
    void SetIndex();
    // Trigger sources 1 to 3, trigger word 4, the trigger position and the mode word, 32 bits each (24
    // bytes). Loading is all or nothing.
    void Serialize(CArchive& ar) override;

    std::string m_strPassword;               // never stored
    CVyrWaveCaptureIndex m_index;            // the trigger position's row; never stored
    int32_t m_anTriggerSource[3] = {};       // one byte of trigger-source bits each
    int32_t m_nTriggerWord4 = 0;             // stored, never exchanged with the relay
    int32_t m_nModeWord = 0;                 // record type, kSingleShot, kAppendedRecords
    int32_t m_nRemainingRecords = 0;         // status: records the relay can still take
    int32_t m_nCaptureStatus = 0;            // status: kCaptureRunning
    char m_szRelayText[kRelayTextSize] = {}; // the text the relay returns with its settings and headers
    int32_t m_lTriggerPosition = 0;          // raw value on the row of m_index (quarter cycles)
    std::string m_astrRecordType[4];
    std::string m_astrSingleShot[2];      // "OFF", "ON"
    std::string m_astrAppendedRecords[2]; // "OFF", "ON"
    // The headers of the stored records, filled by GetVyrWcapHeaders.
    int32_t m_anHeaderByte[kRecords] = {};
    char m_aszHeaderDate[kRecords][kDateTextSize] = {};
    char m_aszHeaderTime[kRecords][kTimeTextSize] = {};
    int32_t m_anHeaderSizeCode[kRecords] = {}; // bits 0-1: the record's type
};
} // namespace vyr
