/*
 * Counts nested holds of the relay link in one plain, unsynchronised counter.
 */
#include "VyrLinkInUse.h"

namespace vyr
{
namespace
{
int g_nHolds = 0;
} // namespace

CVyrLinkInUse::CVyrLinkInUse()
{
    ++g_nHolds;
}

CVyrLinkInUse::~CVyrLinkInUse()
{
    --g_nHolds;
}

bool CVyrLinkInUse::IsHeld()
{
    return g_nHolds > 0;
}
} // namespace vyr
