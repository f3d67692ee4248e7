/*
 * Connects the exported control functions to their transfers. Each hands its record and one
 * transfer to OnLink, which supplies the link object and whose value becomes the export's return
 * value.
 */
#include "VyrControlTransfers.h"
#include "VyrExports.h"
#include "protocol/common/ExportCall.h"

#include "vyrpad/records/VyrEnergizeOutputContacts.h"
#include "vyrpad/records/VyrPgmLogIO.h"
#include "vyrpad/records/VyrPgmLogInput.h"
#include "vyrpad/records/VyrPgmPhysicalIO.h"

int GetVyrForcePhys(vyr::CVyrPgmPhysicalIO* record)
{
    return OnLink(record, vyr::ReadVyrForcePhys);
}

int SendVyrForcePhys(vyr::CVyrPgmPhysicalIO* record)
{
    return OnLink(record, vyr::WriteVyrForcePhys);
}

int GetVyrFliInfo(vyr::CVyrPgmLogInput* record)
{
    return OnLink(record, vyr::ReadVyrFliInfo);
}

int SendVyrFliInfo(vyr::CVyrPgmLogInput* record)
{
    return OnLink(record, vyr::WriteVyrFliInfo);
}

int SendVyrResetCmd(vyr::CVyrEnergizeOutputContacts* record)
{
    return OnLink(record, vyr::WriteVyrReset);
}

int GetVyrLogIoStatus(vyr::CVyrPgmLogIO* record, int extension)
{
    // The transfer takes a third argument, so a lambda carries the flag along; any non-zero value,
    // negative ones included, counts as true.
    return OnLink(record, [extension](CMessObj& link, vyr::CVyrPgmLogIO& status)
                  { return vyr::ReadVyrLogIoStatus(link, status, extension != 0); });
}
