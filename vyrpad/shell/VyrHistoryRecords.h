#pragma once

#include "vyrpad/records/DiffRecord.h"
#include "vyrpad/records/FaultRecord3.h"
#include "vyrpad/records/RestraintRecord.h"
#include "vyrpad/records/VyrCounter.h"
#include "vyrpad/records/VyrFaultRecord.h"
#include "vyrpad/records/VyrOperationRecord.h"

#include <array>

namespace vyr
{
// The history record types, numbered as the history sheet's tabs and its upload and file operations number them.
enum EVyrHistoryType : int
{
    kHistoryFirstPage = 0,    // the history sheet's first page, which ticks the types
    kHistoryDiff = 1,         // differential fault records
    kHistoryThroughFault = 2, // through-fault records with their third-winding parts
    kHistoryRestraint = 3,    // harmonic restraint records
    kHistoryOperation = 4,    // operation records
    kHistorySummary = 5,      // operation summary: the counters
    kHistoryTabCount = 6,     // the history sheet's tabs: the first page and one a type
    // The names the history sheet's pages use.
    kHistoryDifferential = kHistoryDiff,
    kHistoryOperations = kHistoryOperation,
};
inline constexpr int kFirstHistoryType = kHistoryDiff;
inline constexpr int kLastHistoryType = kHistorySummary;
inline constexpr int kHistoryRecords = 32;    // differential, through-fault and restraint records
inline constexpr int kOperationRecords = 128; // operation records

// Every history record of a VYR relay as the history sheet holds them. A list of records ends at the first one
// whose validity field is 0.
struct CVyrHistoryRecords
{
    // Every record at its defaults, the counters 0 with their setting-range index.
    CVyrHistoryRecords();

    // Puts the records of one type back at their defaults (the through-fault type with its third-winding parts).
    void Reset(int type);
    // How many records of the type lead the list with a non-zero validity field (at most 32, 128 for operation
    // records); 1 for the counters.
    int CountValid(int type) const;

    std::array<CDiffRecord, kHistoryRecords> m_aDiff;
    std::array<CVyrFaultRecord, kHistoryRecords> m_aFault;
    std::array<CFaultRecord3, kHistoryRecords> m_aFault3; // entry i: third winding of m_aFault[i]
    std::array<CRestraintRecord, kHistoryRecords> m_aRestraint;
    std::array<CVyrOperationRecord, kOperationRecords> m_aOperation;
    CVyrCounter m_counter;
};
} // namespace vyr
