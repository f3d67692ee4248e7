#pragma once

#include "RelaySim.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

// Waveform capture of a simulated VYR relay (function 14): the capture status and its running flag, which the
// start and stop commands change; the capture settings, which an accepted write replaces (refused for a wrong
// password, head byte, code byte or block sum); the headers reply; and stored records, block by block. 3-14-5
// with the record number goes to a record's first block, 3-14-6 to its next block, 3-14-7 sends the current
// block again; 3-14-8, 3-14-9 and 3-14-10 send the current block's second part.
class CVyrWaveDataSets
{
public:
    using Bytes = CRelaySim::Bytes;

    struct CSettings
    {
        std::array<uint8_t, 3> m_abTriggerSource = {};
        uint8_t m_nTriggerPosition = 0;
        uint8_t m_nModeWord = 0;
    };
    struct CBlock
    {
        std::array<uint16_t, 64> m_anSample = {};
        std::array<uint16_t, 9> m_anStatus = {};
    };

    static std::shared_ptr<CVyrWaveDataSets> Install(CRelaySim& sim);

    void SetRunning(bool running);
    bool Running() const;
    // Start and stop commands, in the order they came: true for a start.
    std::vector<bool> StartsAndStops() const;
    void SetRelayText(const std::string& text);
    CSettings Settings() const;
    void SetSettings(const CSettings& settings);
    // The headers reply's data from byte 3 on (the relay text, then the eight entries).
    void SetHeaderData(const Bytes& data);
    void SetRecord(uint8_t number, std::vector<CBlock> blocks);

private:
    using CExchange = CRelaySim::CExchange;

    CVyrWaveDataSets() = default;
    Bytes BlockReply(const CRelayCommand& command, bool secondPart) const;
    bool WriteSettings(CRelaySim& sim, const CExchange& exchange);

    mutable std::mutex m_mutex;
    bool m_bRunning = false;
    std::vector<bool> m_startsAndStops;
    std::string m_strRelayText = "VYR WAVEFORM   ";
    CSettings m_settings;
    Bytes m_headerData;
    std::map<uint8_t, std::vector<CBlock>> m_records;
    uint8_t m_nRecord = 0;
    int m_nBlock = 0;
};
