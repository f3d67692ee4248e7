#include "VyrExportCall.h"
#include "VyrExports.h"
#include "VyrMeteringTransfers.h"

#include "vyrpad/records/VyrMeteringDemand.h"
#include "vyrpad/records/VyrMeteringDiff.h"
#include "vyrpad/records/VyrMeteringDiff3.h"
#include "vyrpad/records/VyrMeteringLoad.h"
#include "vyrpad/records/VyrMeteringLoad3.h"
#include "vyrpad/records/VyrPeakData.h"

int GetVyrLoadMeterVals(vyr::CVyrMeteringLoad* record)
{
    return RunOnLink(record, vyr::ReadVyrLoadValues);
}

int GetVyrLoadMeterVolts(vyr::CVyrMeteringLoad* record)
{
    return RunOnLink(record, vyr::ReadVyrLoadVolts);
}

int GetVyrMeterAvg(vyr::CVyrMeteringLoad* record)
{
    return RunOnLink(record, vyr::ReadVyrMeterAverage);
}

int GetVyrLoadMeterVals3(vyr::CVyrMeteringLoad3* record)
{
    return RunOnLink(record, vyr::ReadVyrLoadValues3);
}

int GetVyrDemandVals(vyr::CVyrMeteringDemand* record)
{
    return RunOnLink(record, vyr::ReadVyrDemand);
}

int GetVyrPeakVals(vyr::CVyrPeakData* record)
{
    return RunOnLink(record, vyr::ReadVyrPeaks);
}

int GetVyrDiffMeterVals(vyr::CVyrMeteringDiff* record)
{
    return RunOnLink(record, vyr::ReadVyrDiffValues);
}

int GetVyrDiffMeterVals3(vyr::CVyrMeteringDiff3* record)
{
    return RunOnLink(record, vyr::ReadVyrDiffValues3);
}

int GetVyrDiffRecParam(vyr::CVyrMeteringDiff* record)
{
    return RunOnLink(record, vyr::ReadVyrDiffRecordParameter);
}
