#pragma once

#include "protocol/common/TransferResult.h"

class CMessObj;

namespace vyr
{
class CVyrSettings;

// One protection settings group of a VYR relay: the main block of 70 data bytes (3-4-g read, 3-11-g write,
// g the group id 8, 9 or 10) and, on a three-winding model, the 33 words of the third winding and the ground
// elements in relay memory, committed with the password of the group's area. A time dial and a time delay
// share one place on the relay: the element's curve or mode chooses which one travels, and a read fills both.

// Reads the group of the record's group id: status byte, main block, then the third-winding block of a
// three-winding model. Fails without I/O for any other group id; the main block stays stored when the third
// winding fails.
CTransferResult ReadVyrSettings(CMessObj& link, CVyrSettings& settings);
// Writes the group: password and group id checked first (no I/O unless both are good), the main block, then
// on a three-winding model the third-winding block and its commit.
CTransferResult WriteVyrSettings(CMessObj& link, const CVyrSettings& settings);
} // namespace vyr
