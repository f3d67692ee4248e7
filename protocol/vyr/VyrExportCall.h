#pragma once

#include "protocol/common/ProtocolApp.h"
#include "protocol/common/TransferResult.h"
#include "protocol/link/MessObj.h"

// Runs a VYR transfer on the library's link object with the caller's record and gives the export's 1/0: 0
// without a link object or without a record, so that a null pointer never reaches a transfer.
template <class TRecord, class TTransfer> int RunOnLink(TRecord* record, TTransfer transfer)
{
    CMessObj* link = CProtocolApp::MessObj();
    return link && record ? ExportResult(transfer(*link, *record)) : 0;
}
