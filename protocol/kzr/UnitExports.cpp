#include "ProtocolApp.h"
#include "ProtocolExports.h"
#include "UnitTransfers.h"

#include "protocol/link/MessObj.h"

int ResetTargAlm()
{
    return OnLink(CommandResetTargetsAlarms);
}

int ResetPeakDemand()
{
    return OnLink(CommandResetPeakDemand);
}

int CommTest()
{
    return OnLink(TestRelayLink);
}
