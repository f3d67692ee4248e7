#pragma once

#include "vyrpad/core/VyrModel.h"

#include <string>

namespace vyr
{
// The model code a catalog number names: "831" followed by 'Q' gives 5 (three windings with voltage inputs), 'T' 3
// (three windings), 'V' 4 (two windings with voltage inputs), any other character 2 (two windings); "731" gives 0
// (VYR6100). Anything else, an empty text and a text with a dash anywhere but its ninth character (position 8,
// the catalog number's one dash) give -1.
int VyrModelCode(const std::string& catalog);

// The model predicates. The unknown code -1 counts as a VYR6100X.
constexpr bool Is6100X(int modelCode)
{
    return modelCode != kModel6100;
}
constexpr bool HasVoltageInputs(int modelCode)
{
    return IsVoltageModel(modelCode);
}
constexpr bool HasThreeWindings(int modelCode)
{
    return IsThreeWindingModel(modelCode);
}

// The settings groups a relay can have active.
enum EVyrActiveGroup : int
{
    kGroupPrimary = 25,
    kGroupAlternate1 = 26,
    kGroupAlternate2 = 27,
};
// The active group from the status word a relay returns with a settings group or its configuration: bit 0x10
// alone Alternate 1, bit 0x20 alone Alternate 2, anything else Primary.
int ActiveGroupFromStatus(int flags);
} // namespace vyr
