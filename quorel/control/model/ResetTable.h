#pragma once

#include "quorel/common/OutputResetMap.h"

#include <cstdint>

class CEnergizeOutputContacts;

// The relay's reset table: 64 positions of resettable logical outputs in the reset command's select bytes (which
// outputs the command touches) and action bytes (set for energize, clear for de-energize), laid out as both
// families lay out their output maps (OutputResetMap). The sealed-in alarm outputs and the user logical outputs
// sit in it.
namespace ResetTable
{
inline constexpr int kBytes = OutputResetMap::kBytes;
inline constexpr int kPositions = OutputResetMap::kPositions;
using OutputResetMap::BitOf;
using OutputResetMap::ByteOf;
// Adds position p to the select bytes, and to the action bytes when bEnergize.
void Select(CEnergizeOutputContacts& contacts, int nPosition, bool bEnergize);
// Clears every select and action byte.
void Clear(CEnergizeOutputContacts& contacts);
} // namespace ResetTable
