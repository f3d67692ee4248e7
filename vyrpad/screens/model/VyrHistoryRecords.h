#pragma once

#include "VyrHistoryTexts.h"

#include "vyrpad/core/DiffRecord.h"
#include "vyrpad/core/FaultRecord3.h"
#include "vyrpad/core/RestraintRecord.h"
#include "vyrpad/core/VyrCounter.h"
#include "vyrpad/core/VyrFaultRecord.h"
#include "vyrpad/core/VyrOperationRecord.h"

#include <array>

namespace vyr
{
// Every history record of a VYR relay as the history sheet holds it, whether its window is open or not: 32
// differential, through-fault (with their third-winding parts) and harmonic restraint records, 128 operation
// records and the operation counters.
struct CVyrHistoryRecords
{
    static constexpr int kFaultRecords = VyrHistoryTexts::kFaultRecords;
    static constexpr int kOperationRecords = VyrHistoryTexts::kOperationRecords;

    // Every record at its defaults; the counters 0 with their setting-range index.
    CVyrHistoryRecords() { ResetRecords(); }
    void ResetRecords();

    std::array<CVyrOperationRecord, kOperationRecords> m_aOperation;
    std::array<CVyrFaultRecord, kFaultRecords> m_aThroughFault;
    std::array<CFaultRecord3, kFaultRecords> m_aThroughFault3; // entry i: the third winding of through fault i
    std::array<CDiffRecord, kFaultRecords> m_aDiff;
    std::array<CRestraintRecord, kFaultRecords> m_aRestraint;
    CVyrCounter m_counter;
};
} // namespace vyr
