#include "VyrExportCall.h"
#include "VyrExports.h"
#include "VyrHistoryTransfers.h"
#include "VyrUnrepCounts.h"

#include "vyrpad/records/DiffRecord.h"
#include "vyrpad/records/FaultRecord3.h"
#include "vyrpad/records/RestraintRecord.h"
#include "vyrpad/records/VyrFaultRecord.h"
#include "vyrpad/records/VyrOperationRecord.h"

int GetVyrUnrepCount(vyr::CVyrUnrepCounts* record)
{
    return RunOnLink(record, vyr::ReadVyrUnreportedCounts);
}

int GetVyrOperRec(vyr::CVyrOperationRecord* record)
{
    return RunOnLink(record, vyr::ReadVyrOperationRecord);
}

int GetVyrFaultRec(vyr::CVyrFaultRecord* record)
{
    return RunOnLink(record, vyr::ReadVyrFaultRecord);
}

int GetFaultRec3(vyr::CFaultRecord3* record)
{
    return RunOnLink(record, vyr::ReadVyrFaultRecord3);
}

int GetRestRec(vyr::CRestraintRecord* record)
{
    return RunOnLink(record, vyr::ReadVyrRestraintRecord);
}

int GetDiffRec(vyr::CDiffRecord* record)
{
    return RunOnLink(record, vyr::ReadVyrDiffRecord);
}
