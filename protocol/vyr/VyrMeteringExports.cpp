/*
 * Hands each metering record to OnLink together with the one transfer that fills it, and returns
 * OnLink's result unchanged. The three calls on CVyrMeteringLoad fill separate fields of the
 * record, so none of them depends on another having run.
 */
#include "VyrExports.h"
#include "VyrMeteringTransfers.h"
#include "protocol/common/ExportCall.h"

#include "vyrpad/records/VyrMeteringDemand.h"
#include "vyrpad/records/VyrMeteringDiff.h"
#include "vyrpad/records/VyrMeteringDiff3.h"
#include "vyrpad/records/VyrMeteringLoad.h"
#include "vyrpad/records/VyrMeteringLoad3.h"
#include "vyrpad/records/VyrPeakData.h"

int GetVyrLoadMeterVals(vyr::CVyrMeteringLoad* record)
{
    return OnLink(record, vyr::ReadVyrLoadValues);
}

int GetVyrLoadMeterVolts(vyr::CVyrMeteringLoad* record)
{
    return OnLink(record, vyr::ReadVyrLoadVolts);
}

int GetVyrMeterAvg(vyr::CVyrMeteringLoad* record)
{
    return OnLink(record, vyr::ReadVyrMeterAverage);
}

int GetVyrLoadMeterVals3(vyr::CVyrMeteringLoad3* record)
{
    return OnLink(record, vyr::ReadVyrLoadValues3);
}

// The record's relay type must be set beforehand, because the transfer tests it before it reads
// power demands.
int GetVyrDemandVals(vyr::CVyrMeteringDemand* record)
{
    return OnLink(record, vyr::ReadVyrDemand);
}

int GetVyrPeakVals(vyr::CVyrPeakData* record)
{
    return OnLink(record, vyr::ReadVyrPeaks);
}

// The catalog text must already be in the record; its range character selects the tap divisors.
int GetVyrDiffMeterVals(vyr::CVyrMeteringDiff* record)
{
    return OnLink(record, vyr::ReadVyrDiffValues);
}

int GetVyrDiffMeterVals3(vyr::CVyrMeteringDiff3* record)
{
    return OnLink(record, vyr::ReadVyrDiffValues3);
}

int GetVyrDiffRecParam(vyr::CVyrMeteringDiff* record)
{
    return OnLink(record, vyr::ReadVyrDiffRecordParameter);
}
