#pragma once

#include "RelaySim.h"

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

// What a simulated KZR relay recorded, with a store of records a test or the command line sets: the load
// profile (header and values, served in blocks of 63), fault records (their summaries are their heads),
// operation records and power-quality records, each kept newest first, and which fault and operation records
// are still unreported. The newest/next reads walk the store from the newest; a read by number n reads the
// n-th newest, and number 0 the oldest record still unreported, which it then counts as reported. A read past
// the end answers with sequence 0 ("no record").
class CHistoryDataSets
{
public:
    using Bytes = CRelaySim::Bytes;
    // A time stamp as the relay sends it: year (two digits), month, day, then hour, minute, second and
    // hundredths, or (bit 7 of the hour byte set) a 31-bit count of milliseconds since midnight in the four.
    using Stamp = std::array<uint8_t, 7>;

    // Makes the millisecond form of a time of day.
    static Stamp MillisecondStamp(uint8_t year, uint8_t month, uint8_t day, uint32_t milliseconds);

    struct CLoadProfile
    {
        std::string m_strUnitName; // up to 16 characters; bytes 11 to 26 of the header
        uint8_t m_nYear = 3, m_nMonth = 5, m_nDay = 6, m_nHour = 14, m_nMinute = 0; // the start, two-digit year
        std::array<uint16_t, 9> m_anScale = {};
        uint8_t m_nInterval = 15; // minutes
        // The values as the relay sends them: 14 bits, bit 15 "times the column scale", bit 14 "negative".
        std::vector<uint16_t> m_anValue;
        // Blocks sent as they stand in place of the values' blocks: each the first bytes of a 3-6-4 reply
        // (interval, first record number, data byte count, start, data), padded with zeros; after the last one
        // a block without data.
        std::vector<std::vector<uint8_t>> m_aBlocks;
        bool m_bRefuseFreeze = false;     // 3-6-2 is answered with a negative acknowledgement
        bool m_bRefuseAccumulate = false; // 3-6-1 likewise
    };

    struct COperation
    {
        Stamp m_stamp = {};
        uint8_t m_nCode = 0;
        uint16_t m_nValue = 0;
        uint16_t m_nSequence = 1;
        bool m_bUnreported = false;
    };

    struct CFault
    {
        uint8_t m_nCode = 0; // the record's first head byte
        uint8_t m_nHead = 0; // its second head byte
        uint16_t m_nSequence = 1;
        Stamp m_stamp = {};
        uint8_t m_nMultiplier = 0; // 0 counts as 1
        std::array<uint16_t, 4> m_anCurrent = {};
        std::array<uint16_t, 7> m_anFurther = {};
        std::array<uint16_t, 3> m_anValueA = {};
        std::array<uint16_t, 3> m_anHundredthsA = {};
        std::array<uint16_t, 3> m_anValueB = {};
        std::array<uint16_t, 2> m_anHundredthsB = {};
        std::array<uint16_t, 2> m_anValueC = {};
        uint16_t m_nTenths = 0;
        std::array<int32_t, 3> m_alThousandths = {};
        uint16_t m_nValueD = 0;
        bool m_bUnreported = false;
    };

    // A power-quality record as far as the history read takes it: the month, minute, second and hundredths of
    // its time stamp, the two bytes of its flags value and nine one-byte values. (The read takes the year, day
    // and hour from the reply head and the count; the relay's reply keeps those.)
    struct CPqm
    {
        uint8_t m_nMonth = 1, m_nMinute = 0, m_nSecond = 0, m_nHundredths = 0;
        std::array<uint8_t, 2> m_abFlags = {};
        std::array<uint8_t, 9> m_abValue = {};
    };

    // What the load-profile commands did.
    struct CCommands
    {
        int m_nAccumulate = 0;
        int m_nFreeze = 0;
        int m_nHeaderReads = 0;
        int m_nBlockReads = 0; // 3-6-4
        int m_nBlockAgain = 0; // 3-6-5
    };

    // Installs the data sets in sim with an empty store. The sim keeps the object alive.
    static std::shared_ptr<CHistoryDataSets> Install(CRelaySim& sim);
    // A small store for trying the program by hand: a load profile, three faults, four operations and two
    // power-quality records, some of them unreported.
    void FillSample();

    void SetLoadProfile(const CLoadProfile& profile);
    void SetFaults(const std::vector<CFault>& faults);
    void SetOperations(const std::vector<COperation>& operations);
    void SetPqmRecords(const std::vector<CPqm>& records);
    // The zero-sequence values some special firmware keeps at 0x0B62: A, B and four more words.
    void SetZeroSequenceValues(const std::array<uint16_t, 6>& values);
    CCommands Commands() const;

private:
    using CExchange = CRelaySim::CExchange;

    CHistoryDataSets() = default;

    Bytes LoadProfileHeader(const CExchange& x);
    Bytes LoadProfileBlock(bool next);
    Bytes UnreportedCounts(const CExchange& x);
    Bytes OperationReply(const CExchange& x);
    Bytes FaultReply(const CExchange& x, int units);
    Bytes PqmReply(const CExchange& x);
    Bytes ZeroSequenceReply(const CExchange& x);
    static Bytes OperationBytes(const CExchange& x, const COperation* operation);
    static Bytes FaultBytes(const CExchange& x, const CFault* fault, int units);

    mutable std::mutex m_mutex;
    CLoadProfile m_profile;
    int m_nBlock = -1; // the load-profile block last served
    std::vector<CFault> m_faults;
    std::vector<COperation> m_operations;
    std::vector<CPqm> m_pqm;
    std::array<uint16_t, 6> m_anZeroSequence = {};
    size_t m_nFaultCursor = 0, m_nSummaryCursor = 0, m_nOperationCursor = 0, m_nPqmCursor = 0;
    CCommands m_commands;
};
