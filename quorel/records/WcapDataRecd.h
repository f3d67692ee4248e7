#pragma once

#include "quorel/records/Object.h"

#include <cstdint>

// One stored waveform record as uploaded from a KZR relay: per block (a quarter cycle of the record) 8 rows of
// 7 sample values and six block values. Created for one save and discarded after it; stores nothing.
class CWcapDataRecd : public CObject
{
    QUOREL_DECLARE_SERIAL(CWcapDataRecd)

    static constexpr int kMaxBlocks = 256; // a record of type 3 (64 cycles)
    static constexpr int kRows = 8;
    static constexpr int kRowValues = 7;
    static constexpr int kSamplesPerBlock = kRows * kRowValues; // 56
    static constexpr int kBlockValues = 6;

    int32_t m_nRecordIndex = 0; // slot 1: set by the caller: the record to read, 0 to 7
    int32_t m_nBlockCount = 0;  // slot 2: blocks received
    // Slots 3-14338: the 16-bit sample values, block after block, row after row.
    uint32_t m_adwSample[kMaxBlocks * kSamplesPerBlock] = {};
    // Then the six 16-bit block values, value-major: entry b of array i is value i of block b.
    uint32_t m_aadwBlockValue[kBlockValues][kMaxBlocks] = {};
};
