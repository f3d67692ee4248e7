/*
 * Counts nested holds in one plain, unlocked integer; zero means free.
 */
#include "LinkInUse.h"

namespace
{
int g_nHolds = 0;
}

CLinkInUse::CLinkInUse()
{
    ++g_nHolds;
}

CLinkInUse::~CLinkInUse()
{
    --g_nHolds;
}

bool CLinkInUse::IsHeld()
{
    return g_nHolds > 0;
}
