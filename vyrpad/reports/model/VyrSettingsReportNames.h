#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace vyr
{
// The names the settings report shows for numbers the records hold. A number from a relay or a file is never
// used as an index unchecked: one the table does not hold shows the report's placeholder, and the record keeps
// it as it is.

// The FLI section's logical input of a slot's index: the element name of the relay's model (three-winding names
// on relay types 3 and 5), "--------" for an index the table does not hold (255 and negatives among them).
std::string VyrReportFliInputName(int nRelayType, int32_t nIndex);
inline constexpr const char* kVyrReportFliNoInput = "--------";

// The waveform capture's trigger sources, bit by bit: the first trigger word's bits 0 to 7, the second's 0 to 7
// (the ground elements of winding 2 on two-winding relays, the neutral elements with three windings) and the
// third's bits 0 to 2.
std::span<const char* const> VyrReportTriggerNames(int nWord, bool bThreeWindings);

// The name of a map row's element in the programmable I/O section: strNone for 255 and negatives, "?" for a
// number the table does not hold, else the table's entry.
std::string VyrReportElementName(std::span<const char* const> names, int32_t nNumber, const char* pszNone);
} // namespace vyr
