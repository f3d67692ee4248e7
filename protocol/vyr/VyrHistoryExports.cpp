/*
 * Connects the exported history functions to their transfers. Each passes its record and the
 * matching transfer to OnLink and returns what that gives, keeping no state between calls here.
 */
#include "VyrExports.h"
#include "VyrHistoryTransfers.h"
#include "VyrUnrepCounts.h"
#include "protocol/common/ExportCall.h"

#include "vyrpad/records/DiffRecord.h"
#include "vyrpad/records/FaultRecord3.h"
#include "vyrpad/records/RestraintRecord.h"
#include "vyrpad/records/VyrFaultRecord.h"
#include "vyrpad/records/VyrOperationRecord.h"

int GetVyrUnrepCount(vyr::CVyrUnrepCounts* record)
{
    return OnLink(record, vyr::ReadVyrUnreportedCounts);
}

int GetVyrOperRec(vyr::CVyrOperationRecord* record)
{
    return OnLink(record, vyr::ReadVyrOperationRecord);
}

int GetVyrFaultRec(vyr::CVyrFaultRecord* record)
{
    return OnLink(record, vyr::ReadVyrFaultRecord);
}

// A separate request: GetVyrFaultRec does not call it, so a caller that wants the third-winding
// part of a fault makes both calls.
int GetFaultRec3(vyr::CFaultRecord3* record)
{
    return OnLink(record, vyr::ReadVyrFaultRecord3);
}

int GetRestRec(vyr::CRestraintRecord* record)
{
    return OnLink(record, vyr::ReadVyrRestraintRecord);
}

int GetDiffRec(vyr::CDiffRecord* record)
{
    return OnLink(record, vyr::ReadVyrDiffRecord);
}
