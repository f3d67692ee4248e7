#include "ProtocolApp.h"
#include "ProtocolExports.h"
#include "UnitTransfers.h"

#include "protocol/link/MessObj.h"

namespace
{
// Runs a transfer on the library's link object and gives the export's 1/0.
template <class TTransfer> int OnLink(TTransfer transfer)
{
    CMessObj* link = CProtocolApp::MessObj();
    return link ? ExportResult(transfer(*link)) : 0;
}
} // namespace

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
