#include "VyrExportCall.h"
#include "VyrExports.h"
#include "VyrLogicTransfers.h"
#include "VyrOutputTimers.h"

#include "vyrpad/records/UserLogicalIO.h"
#include "vyrpad/records/VyrFli.h"
#include "vyrpad/records/VyrInNames.h"
#include "vyrpad/records/VyrOutNames.h"
#include "vyrpad/records/VyrPgmInputs.h"
#include "vyrpad/records/VyrPgmOutputs.h"

int ReceiveVyrPgmInputs(vyr::CVyrPgmInputs* record)
{
    return RunOnLink(record, vyr::ReadVyrPgmInputs);
}

int SendVyrPgmInputs(vyr::CVyrPgmInputs* record)
{
    return RunOnLink(record, vyr::WriteVyrPgmInputs);
}

int ReceiveVyrPgmOutputs(vyr::CVyrPgmOutputs* record)
{
    return RunOnLink(record, vyr::ReadVyrPgmOutputs);
}

int SendVyrPgmOutputs(vyr::CVyrPgmOutputs* record)
{
    return RunOnLink(record, vyr::WriteVyrPgmOutputs);
}

int GetVyrPgmOutputTimers(vyr::CVyrOutputTimers* record)
{
    return RunOnLink(record, vyr::ReadVyrOutputTimers);
}

int SendVyrPgmOutputTimers(vyr::CVyrOutputTimers* record)
{
    return RunOnLink(record, vyr::WriteVyrOutputTimers);
}

int GetVyrFliIndices(vyr::CVyrFli* record)
{
    return RunOnLink(record, vyr::ReadVyrFliIndices);
}

int SendVyrFliIndices(vyr::CVyrFli* record)
{
    return RunOnLink(record, vyr::WriteVyrFliIndices);
}

int GetVyrFliUsrNames(vyr::CVyrFli* record)
{
    return RunOnLink(record, vyr::ReadVyrFliNames);
}

int SendVyrFliUsrNames(vyr::CVyrFli* record)
{
    return RunOnLink(record, vyr::WriteVyrFliNames);
}

int GetVyrInUserNames(vyr::CVyrInNames* record)
{
    return RunOnLink(record, vyr::ReadVyrInputNames);
}

int GetVyrUserNames(vyr::CVyrOutNames* record)
{
    return RunOnLink(record, vyr::ReadVyrOutputNames);
}

int SendVyrInUserNames(vyr::CVyrInNames* record)
{
    return RunOnLink(record, vyr::WriteVyrInputNames);
}

int GetUlOutputNames(vyr::CUserLogicalIO* record)
{
    return RunOnLink(record, vyr::ReadVyrUloNames);
}

int GetUlInputNames(vyr::CUserLogicalIO* record)
{
    return RunOnLink(record, vyr::ReadVyrUliNames);
}

int SendUlOutputNames(vyr::CUserLogicalIO* record)
{
    return RunOnLink(record, vyr::WriteVyrUloNames);
}

int SendUlInputNames(vyr::CUserLogicalIO* record)
{
    return RunOnLink(record, vyr::WriteVyrUliNames);
}

int SendUlioCfg(vyr::CUserLogicalIO* record)
{
    return RunOnLink(record, vyr::WriteVyrUlioConfig);
}
