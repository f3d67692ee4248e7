#pragma once

#include "RelaySim.h"

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

// The waveform capture of a simulated KZR relay (function 14): its settings, which a write with the relay's
// password, the right code byte and block sum changes, the capture status with its running bit, which start
// and stop change, the headers of the eight stored records and their samples. A record upload serves the
// record's first block at its address unit, the next block on 3-14-6 and the same block again on 3-14-7; the
// samples and block values are a fixed function of record, block and position (Sample, BlockValue).
class CWaveCaptureDataSets
{
public:
    using Bytes = CRelaySim::Bytes;

    struct CSettings
    {
        std::string m_strIdentification = "KZR6100        "; // 15 characters
        uint8_t m_nMaskA = 0, m_nMaskB = 0, m_nMaskC = 0;
        uint8_t m_nTriggerPosition = 0;
        uint8_t m_nMode = 0; // record type in bits 0-1, single shot 0x40, appended records 0x80
        friend bool operator==(const CSettings&, const CSettings&) = default;
    };

    struct CHeader
    {
        uint8_t m_nTriggerPosition = 0;
        uint8_t m_nYear = 3, m_nMonth = 1, m_nDay = 1; // two-digit year
        std::array<uint8_t, 4> m_abTime = {};          // hours, minutes, seconds, hundredths; or milliseconds
        uint16_t m_nWord = 0;
        uint8_t m_nRecordType = 0; // blocks: 32 << (type & 3)
    };

    static constexpr int kRecords = 8;
    static constexpr int kSamplesPerBlock = 56;
    static constexpr int kBlockValues = 6;

    // The value at position i (0 to 55) of block b of record k, and block value i (0 to 5).
    static uint16_t Sample(int record, int block, int i);
    static uint16_t BlockValue(int record, int block, int i);

    // Installs the data sets in sim: capture stopped, default settings, record type 0 headers. The sim keeps
    // the object alive.
    static std::shared_ptr<CWaveCaptureDataSets> Install(CRelaySim& sim);

    CSettings Settings() const;
    void SetSettings(const CSettings& settings);
    bool Running() const;
    void SetRunning(bool running);
    void SetRemainingRecords(uint8_t remaining);
    void SetHeader(int record, const CHeader& header);
    // The subfunctions of the function-14 commands the relay carried out, in order.
    std::vector<int> Commands() const;
    // The blocks served so far (first, next and again).
    int BlocksServed() const;

private:
    using CExchange = CRelaySim::CExchange;

    CWaveCaptureDataSets() = default;

    Bytes SettingsReply(const CExchange& x);
    bool WriteSettings(CRelaySim& sim, const CExchange& x);
    Bytes StatusReply(const CExchange& x);
    Bytes HeadersReply(const CExchange& x);
    Bytes BlockReply(const CExchange& x);
    void Note(const CRelayCommand& command);

    mutable std::mutex m_mutex;
    CSettings m_settings;
    bool m_bRunning = false;
    uint8_t m_nRemaining = 0;
    std::array<CHeader, kRecords> m_headers = {};
    int m_nRecord = 0;
    int m_nBlock = 0;
    int m_nBlocksServed = 0;
    std::vector<int> m_commands;
};
