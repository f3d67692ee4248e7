#pragma once

#include "ProtocolApp.h"
#include "TransferResult.h"

#include "protocol/link/MessObj.h"

// Runs a record's transfer on the library's link object and gives the export's 1/0: 0 without a link object or
// without a record.
template <class TRecord, class TTransfer> int OnLink(TRecord* record, TTransfer transfer)
{
    CMessObj* link = CProtocolApp::MessObj();
    return link && record ? ExportResult(transfer(*link, *record)) : 0;
}

// Runs a transfer that takes no record on the library's link object and gives the export's 1/0.
template <class TTransfer> int OnLink(TTransfer transfer)
{
    CMessObj* link = CProtocolApp::MessObj();
    return link ? ExportResult(transfer(*link)) : 0;
}
