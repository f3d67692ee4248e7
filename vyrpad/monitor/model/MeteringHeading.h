#pragma once

#include "MonitorScreen.h"

#include <cstdint>
#include <string>

namespace vyr
{
// The metering winding a window's heading names: bits 0-1 of the mode word plus one; off line the mode word means
// nothing, so the winding is at least 2, and 3 on a three-winding relay.
int MeteringWinding(int32_t nModeWord, bool bConnected, bool bThreeWindings);
// Bit 2 of the mode word: delta-connected voltage transformers.
bool IsDeltaConnected(int32_t nModeWord);
// Bit 3: energies in mega units.
bool ShowsMegaUnits(int32_t nModeWord);
// A heading format of the string table ("WINDING %ld ...") with the winding.
std::string FormatHeading(const CTextSource& texts, unsigned nFormat, int nWinding);

// The control of every metering window's heading.
inline constexpr int IDC_METER_HEADING = 3998;
} // namespace vyr
