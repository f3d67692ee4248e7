#pragma once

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
} // namespace vyr
