#pragma once

#include "quorel/records/Object.h"

#include <cstdint>

namespace vyr
{
// One stored waveform record as read from the relay: up to 256 blocks of 64 samples and ten status words
// each. Never stored; the waveform records dialog writes it to a capture file.
class CVyrWcapDataRecd : public CObject
{
    QUOREL_DECLARE_SERIAL(CVyrWcapDataRecd)

    static constexpr int kMaxBlocks = 256;
    static constexpr int kSamplesPerBlock = 64;
    static constexpr int kStatusArrays = 10;

    // Blocks of a record of the given size code (its low two bits): 32, 64, 128 or 256.
    static int GetBlockCount(int32_t sizeCode) { return 32 << (sizeCode & 3); }

    int32_t m_nRecordNumber = 0;                            // set by the caller: the record to read (0 to 7)
    int32_t m_nBlockCount = 0;                              // blocks read so far
    int32_t m_anSample[kMaxBlocks * kSamplesPerBlock] = {}; // 16-bit words, block by block
    int32_t m_aanStatus[kStatusArrays][kMaxBlocks] = {};    // entry i of each array: a status word of block i
};
} // namespace vyr
