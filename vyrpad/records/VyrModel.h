#pragma once

#include <string>

namespace vyr
{
// The plug-in's model codes of the VYR relays, derived from the catalog number by the mode object.
enum EVyrModel
{
    kModelUnknown = -1, // no catalog number, or one that names no VYR model
    kModel6100 = 0,     // VYR6100
    kModel6100XTwoWindings = 2,
    kModel6100XThreeWindings = 3,
    kModel6100XVoltsTwoWindings = 4,
    kModel6100XVoltsThreeWindings = 5,
};

// Three-winding relays keep their third winding's settings, counters, alarms and records in extra blocks.
constexpr bool IsThreeWindingModel(int relayType)
{
    return relayType == kModel6100XThreeWindings || relayType == kModel6100XVoltsThreeWindings;
}

constexpr bool IsVoltageModel(int relayType)
{
    return relayType == kModel6100XVoltsTwoWindings || relayType == kModel6100XVoltsThreeWindings;
}

// The model code a catalog number names: "831" followed by 'Q' gives 5 (three windings with voltage inputs), 'T' 3
// (three windings), 'V' 4 (two windings with voltage inputs), any other character 2 (two windings); "731" gives 0
// (VYR6100). Anything else, an empty text and a text with a dash anywhere but its ninth character (position 8,
// the catalog number's one dash) give -1.
int VyrModelCode(const std::string& catalog);
} // namespace vyr
