/*
 * Packs the trip flag and the output selections into one energize mask.
 */
#include "VyrEnergizeOutputContacts.h"

#include "VyrModel.h"

namespace vyr
{
QUOREL_IMPLEMENT_SERIAL(CVyrEnergizeOutputContacts, CObject, 0)

uint32_t CVyrEnergizeOutputContacts::BuildEnergizeMask(bool trip, const bool (&outputs)[kOutputs], int relayType)
{
    uint32_t mask = trip ? kTripBit : 0;
    // With trip, outputs[0] and outputs[6] set, kModel6100 gives 0x83; other models give 0x03.
    const int count = relayType == kModel6100 ? kOutputs : kOutputs - 1;
    for (int n = 0; n < count; ++n)
        if (outputs[n])
            mask |= uint32_t(1) << (n + 1);
    return mask;
}
} // namespace vyr
