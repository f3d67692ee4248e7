/*
 * Reorders the bits of each input mask through one table, read forwards or backwards according to
 * direction.
 */
#include "VyrInputMasks.h"

#include <iterator>
#include <span>

namespace vyr
{
namespace
{
constexpr int kInputBitTable[] = {5, 6, 7, 1, 8, 2, 3, 4, 0, 9, 10, 11, 12, 13, 14, 15};
// The VYR6100 has nine programmable inputs; the later models sixteen.
constexpr size_t kVyr6100Entries = 9;
} // namespace

void RemapVyrInputMasks(uint32_t* pOut, const uint32_t* pIn, int count, int modelCode, int direction)
{
    if (!pOut || !pIn || count < 1)
        return;
    const std::span<const int> table(kInputBitTable, modelCode <= 0 ? kVyr6100Entries : std::size(kInputBitTable));
    for (int n = 0; n < count; ++n)
    {
        uint32_t out = 0;
        for (size_t i = 0; i < table.size(); ++i)
        {
            // For kRelayToProgram, bit 0 moves to bit 5, so 0x01 becomes 0x20; the other direction
            // turns 0x20 back into 0x01.
            const int from = direction == kRelayToProgram ? static_cast<int>(i) : table[i];
            const int to = direction == kRelayToProgram ? table[i] : static_cast<int>(i);
            if (pIn[n] & (uint32_t{1} << from))
                out |= uint32_t{1} << to;
        }
        // Written only after pIn[n] is fully read, so pOut may equal pIn.
        pOut[n] = out;
    }
}
} // namespace vyr
