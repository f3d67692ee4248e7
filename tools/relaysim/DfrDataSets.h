#pragma once

#include "RelaySim.h"

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

// The digital fault recorder of a simulated KZR relay: its status control structure in relay memory (10 words
// at 0x0C05, changed by memory writes once committed at 0x0C01), and a store of records with their headers,
// configurations and data blocks, read with requests of six units (3-1-6 or, for older firmware, 3-16-3).
// Requests of the recorder pass on 3-1-6 requests it does not recognise to the data set installed before it.
// Each answer is as long as the host's read of it: the configuration 69 units, a header 11, so that the last
// byte of their last field stays with the relay.
class CDfrDataSets
{
public:
    using Bytes = CRelaySim::Bytes;

    struct CChannel
    {
        uint16_t m_wNumber = 0, m_wIdentifier = 0, m_wPhase = 0, m_wUnits = 0;
        uint32_t m_dwNumerator = 0;
        int32_t m_lDivisor = 0;
    };
    struct CBlock
    {
        uint32_t m_dwFaultStatus = 0, m_dwPickupStatus = 0, m_dwMiscStatus = 0;
        std::array<int16_t, 72> m_anSample = {};
    };
    struct CRecord
    {
        uint32_t m_dwMiscTriggers = 0, m_dwElementTriggers = 0;
        uint16_t m_wYear = 3, m_wMonth = 1, m_wDay = 1; // two-digit year
        uint16_t m_wHours = 0, m_wMinutes = 0, m_wSeconds = 0, m_wHundredths = 0;
        uint16_t m_wOffsetCount = 0, m_wDataChannels = 7, m_wAnalogCount = 7, m_wDigitalCount = 70;
        uint16_t m_wLineFrequency = 60, m_wSamplingRates = 1, m_wSampleRate = 1920, m_wLastSample = 0;
        std::array<CChannel, 10> m_aChannel = {};
        std::vector<CBlock> m_blocks;
    };
    // The status control structure as the relay keeps it.
    struct CControl
    {
        uint16_t m_wRunState = 0, m_wUpdateFlag = 0, m_wOneShot = 0;
        uint32_t m_dwMiscTriggers = 0, m_dwElementTriggers = 0;
        uint16_t m_wAnalogChannels = 0, m_wPreTriggerCycles = 0, m_wPostTriggerCycles = 0;
    };

    static constexpr uint16_t kControlAddress = 0x0C05;

    // Installs the recorder's requests in sim, with no records and the recorder stopped. The sim keeps the
    // object alive.
    static std::shared_ptr<CDfrDataSets> Install(CRelaySim& sim);
    // Two records of three data blocks for trying the program by hand.
    void FillSample();

    // The records, set at once or read back (to serve one changed: a record whose blocks do not make up the
    // samples its configuration announces, say).
    void SetRecords(const std::vector<CRecord>& records);
    std::vector<CRecord> Records() const;
    // The control structure in relay memory, set at once or read back (as committed).
    static void SetControl(CRelaySim& sim, const CControl& control);
    static CControl Control(const CRelaySim& sim);

    // Every recorder request the relay answered, as the host sent it (six units each), and the command.
    struct CRequest
    {
        CRelayCommand m_command;
        Bytes m_units;
    };
    std::vector<CRequest> Requests() const;

private:
    using CExchange = CRelaySim::CExchange;

    CDfrDataSets() = default;

    // Empty when the request is not the recorder's.
    Bytes Answer(const CExchange& x);
    Bytes StatusReply(const Bytes& request, int units);
    Bytes DataReply(const Bytes& request);

    mutable std::mutex m_mutex;
    std::vector<CRecord> m_records;
    int m_nDataRecord = 0;
    int m_nDataBlock = -1;
    std::vector<CRequest> m_requests;
};
