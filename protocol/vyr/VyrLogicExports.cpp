/*
 * Exposes the transfers for programmable logic, output timers, forced inputs and names as plain
 * functions that take a record pointer and return an int. Each one hands its record and one vyr
 * transfer function to OnLink and returns what that gives; nothing is decoded and no state is kept
 * here. The Receive and Get functions fill the record, the Send functions write it to the relay.
 */
#include "VyrExports.h"
#include "VyrLogicTransfers.h"
#include "VyrOutputTimers.h"
#include "protocol/common/ExportCall.h"

#include "vyrpad/records/UserLogicalIO.h"
#include "vyrpad/records/VyrFli.h"
#include "vyrpad/records/VyrInNames.h"
#include "vyrpad/records/VyrOutNames.h"
#include "vyrpad/records/VyrPgmInputs.h"
#include "vyrpad/records/VyrPgmOutputs.h"

int ReceiveVyrPgmInputs(vyr::CVyrPgmInputs* record)
{
    return OnLink(record, vyr::ReadVyrPgmInputs);
}

int SendVyrPgmInputs(vyr::CVyrPgmInputs* record)
{
    return OnLink(record, vyr::WriteVyrPgmInputs);
}

int ReceiveVyrPgmOutputs(vyr::CVyrPgmOutputs* record)
{
    return OnLink(record, vyr::ReadVyrPgmOutputs);
}

int SendVyrPgmOutputs(vyr::CVyrPgmOutputs* record)
{
    return OnLink(record, vyr::WriteVyrPgmOutputs);
}

int GetVyrPgmOutputTimers(vyr::CVyrOutputTimers* record)
{
    return OnLink(record, vyr::ReadVyrOutputTimers);
}

int SendVyrPgmOutputTimers(vyr::CVyrOutputTimers* record)
{
    return OnLink(record, vyr::WriteVyrOutputTimers);
}

int GetVyrFliIndices(vyr::CVyrFli* record)
{
    return OnLink(record, vyr::ReadVyrFliIndices);
}

int SendVyrFliIndices(vyr::CVyrFli* record)
{
    return OnLink(record, vyr::WriteVyrFliIndices);
}

int GetVyrFliUsrNames(vyr::CVyrFli* record)
{
    return OnLink(record, vyr::ReadVyrFliNames);
}

int SendVyrFliUsrNames(vyr::CVyrFli* record)
{
    return OnLink(record, vyr::WriteVyrFliNames);
}

int GetVyrInUserNames(vyr::CVyrInNames* record)
{
    return OnLink(record, vyr::ReadVyrInputNames);
}

// Reads the output names. They are written by SendVyrPgmOutputs, together with the other output
// settings.
int GetVyrUserNames(vyr::CVyrOutNames* record)
{
    return OnLink(record, vyr::ReadVyrOutputNames);
}

int SendVyrInUserNames(vyr::CVyrInNames* record)
{
    return OnLink(record, vyr::WriteVyrInputNames);
}

// Also brings the configuration word, which SendUlOutputNames writes back along with the names.
int GetUlOutputNames(vyr::CUserLogicalIO* record)
{
    return OnLink(record, vyr::ReadVyrUloNames);
}

int GetUlInputNames(vyr::CUserLogicalIO* record)
{
    return OnLink(record, vyr::ReadVyrUliNames);
}

int SendUlOutputNames(vyr::CUserLogicalIO* record)
{
    return OnLink(record, vyr::WriteVyrUloNames);
}

int SendUlInputNames(vyr::CUserLogicalIO* record)
{
    return OnLink(record, vyr::WriteVyrUliNames);
}

// Writes the configuration word alone, without the names.
int SendUlioCfg(vyr::CUserLogicalIO* record)
{
    return OnLink(record, vyr::WriteVyrUlioConfig);
}
