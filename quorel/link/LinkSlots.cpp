/*
 * Builds the one shared slot record on the first call.
 */
#include "LinkSlots.h"

CLinkSlots& AppLinkSlots()
{
    static CLinkSlots slots;
    return slots;
}
