#pragma once

#include <cstdint>

// The two 64-bit maps of the relays' set/reset output command, which both families send for their sealed-in
// alarms and user logical outputs: position p is bit 0x80 >> (p mod 8) of byte p div 8 (byte 0 first), each byte
// held in the low byte of an int of the command record. The select map names the outputs the command touches;
// the set map those of them to energize (a selected output not in it is de-energized).
namespace OutputResetMap
{
inline constexpr int kBytes = 8;
inline constexpr int kPositions = 8 * kBytes;

inline constexpr int ByteOf(int nPosition)
{
    return nPosition / 8;
}
inline constexpr uint8_t BitOf(int nPosition)
{
    return static_cast<uint8_t>(0x80 >> (nPosition % 8));
}
// Adds position p to the select map, and to the set map when bEnergize; a position outside the map adds nothing.
inline void Select(int32_t (&select)[kBytes], int32_t (&set)[kBytes], int nPosition, bool bEnergize)
{
    if (nPosition < 0 || nPosition >= kPositions)
        return;
    select[ByteOf(nPosition)] |= BitOf(nPosition);
    if (bEnergize)
        set[ByteOf(nPosition)] |= BitOf(nPosition);
}
// Clears every byte of both maps.
inline void Clear(int32_t (&select)[kBytes], int32_t (&set)[kBytes])
{
    for (int n = 0; n < kBytes; ++n)
    {
        select[n] = 0;
        set[n] = 0;
    }
}
} // namespace OutputResetMap
