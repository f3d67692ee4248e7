#pragma once

#include "RelaySim.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

// The history of a simulated VYR relay: lists of operation, through-fault, harmonic restraint and differential
// records, each record the replies of its parts as the relay sends them. The relay answers the first-record
// request with record 1 of its list, each next-record request with the following one, a request by number n
// with record n, and a third-winding request (3-1-4) with that part of the record it answered last. It writes
// its count of records still to come (the answered one included; 0 when there is none) into each reply that
// carries one; a request past the list gets a reply of zeros.
class CVyrHistoryDataSets
{
public:
    using Bytes = CRelaySim::Bytes;

    enum class EKind
    {
        Operation,   // parts: the record (5 units)
        Fault,       // parts: windings 1 and 2 (30 units), the third winding (23 units)
        Restraint,   // parts: the record (42 units), the third winding (30 units)
        Differential // parts: part 1 (28 units), part 2 (28 units), the third winding (33 units)
    };
    // A record: the replies of its parts in the order above, bytes as the relay sends them (byte 3 on the data).
    using CRecord = std::vector<Bytes>;

    // Installs the history requests, every list empty. The sim keeps the object alive.
    static std::shared_ptr<CVyrHistoryDataSets> Install(CRelaySim& sim);

    void SetRecords(EKind kind, std::vector<CRecord> records);
    void SetUnreportedCounts(const std::array<uint8_t, 4>& counts);

private:
    using CExchange = CRelaySim::CExchange;

    struct CList
    {
        std::vector<CRecord> m_records;
        int m_nCurrent = -1; // index of the record answered last
    };

    CVyrHistoryDataSets() = default;
    // The reply of part part of the record at index, with the count of records to come written in.
    Bytes PartReply(EKind kind, int index, int part, const CRelayCommand& command);

    std::mutex m_mutex;
    std::map<EKind, CList> m_lists;
    std::array<uint8_t, 4> m_abUnreported = {};
};
