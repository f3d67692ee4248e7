// The load-profile commands both libraries export under the same names.

#include "ExportCall.h"
#include "HistoryExports.h"
#include "HistoryTransfers.h"
#include "ProtocolApp.h"

int AccumLoadProfile()
{
    return OnLink(CommandAccumulateLoadProfile);
}

int FreezeLoadProfile()
{
    return OnLink(CommandFreezeLoadProfile);
}
