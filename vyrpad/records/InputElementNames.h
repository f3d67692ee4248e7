#pragma once

#include <cstdint>
#include <span>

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
} // namespace vyr
