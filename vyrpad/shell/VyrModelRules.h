#pragma once

#include "VyrActiveGroup.h"

#include "vyrpad/records/VyrModel.h"

#include <string>

namespace vyr
{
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

// The active group from the status word a relay returns with a settings group or its configuration: bit 0x10
// alone Alternate 1, bit 0x20 alone Alternate 2, anything else Primary.
int ActiveGroupFromStatus(int flags);
} // namespace vyr
