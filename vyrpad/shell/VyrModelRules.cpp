/*
 * Turns a relay's status word into an active group; with both bits set (0x30) neither test passes,
 * giving Primary.
 */
#include "VyrModelRules.h"

namespace vyr
{
int ActiveGroupFromStatus(int flags)
{
    const bool bAlternate1 = (flags & 0x10) != 0;
    const bool bAlternate2 = (flags & 0x20) != 0;
    if (bAlternate1 && !bAlternate2)
        return kActiveAlternate1;
    if (bAlternate2 && !bAlternate1)
        return kActiveAlternate2;
    return kActivePrimary;
}
} // namespace vyr
