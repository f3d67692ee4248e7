#pragma once

#include <span>

namespace vyr
{
// The logical-output element names of the VYR relays; an element's program number is its index in the table that
// applies (GetOutputElementNames). The programmable outputs map and the status and report windows read them.
extern const char* const OutputElementNames2W[99];
extern const char* const OutputElementNames3W[135];
// Three-winding relays from firmware 3.25 on: as OutputElementNames3W but for indexes 110 to 113.
extern const char* const OutputElementNames3W325[135];

// OutputElementNames2W unless the relay has three windings (model codes 3 and 5); then OutputElementNames3W325
// from firmware 3.25 on, else OutputElementNames3W.
std::span<const char* const> GetOutputElementNames(int relayType, float fFirmware);
} // namespace vyr
