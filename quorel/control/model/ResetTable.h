#pragma once

#include <cstdint>

class CEnergizeOutputContacts;

// The relay's reset table: 64 positions of resettable logical outputs, position p being bit 0x80 >> (p mod 8) of
// byte p div 8 of the reset command's select bytes (which outputs the command touches) and action bytes (set for
// energize, clear for de-energize). The sealed-in alarm outputs and the user logical outputs sit in it.
namespace ResetTable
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
// Adds position p to the select bytes, and to the action bytes when bEnergize.
void Select(CEnergizeOutputContacts& contacts, int nPosition, bool bEnergize);
// Clears every select and action byte.
void Clear(CEnergizeOutputContacts& contacts);
} // namespace ResetTable
