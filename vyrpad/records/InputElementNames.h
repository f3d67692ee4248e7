#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace vyr
{
// The logical-input element names of the VYR relays; an element's program number is its index in the table
// of the relay's model. The forced-logical-input defaults, the programmable inputs map and the status and
// report windows read them.
extern const char* const InputElementNames2W[35];
extern const char* const InputElementNames3W[45];

// The number that marks an entry without an element ("----").
inline constexpr int32_t kNoElement = 255;

// InputElementNames3W for three-winding relays (model codes 3 and 5), else InputElementNames2W.
std::span<const char* const> GetInputElementNames(int relayType);

// The relay numbers the logical inputs as the program does up to 34 and the three-winding elements 35 to 44 as 39
// to 48 (35 to 38 are not used). Any other number (255 among them) passes unchanged both ways.
int32_t InputRelayNumber(int32_t programNumber);
int32_t InputProgramNumber(int32_t relayNumber);

// The short name an element number shows in a map: "----" for kNoElement, the table's entry, "?" for a number the
// table does not hold (a number from a relay or a file is never used as an index unchecked).
std::string ElementShortName(std::span<const char* const> names, int32_t number);
// The element number of a short name: kNoElement for a name that starts with '-', the index of the first entry
// equal to it, or kNoElement when none is.
int32_t ElementNumberOf(std::span<const char* const> names, std::string_view shortName);
} // namespace vyr
