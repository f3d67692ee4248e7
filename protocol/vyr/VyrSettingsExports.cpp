/*
 * Gives the caller a get and a send function for the settings, alarm, configuration and counter
 * records of a VYR relay. Each hands its record and the matching transfer function to OnLink and
 * returns that call's int, so password checks, block order and model differences are decided in
 * the transfers.
 */
#include "VyrExports.h"
#include "VyrSettingsTransfers.h"
#include "VyrSetupTransfers.h"
#include "protocol/common/ExportCall.h"

#include "vyrpad/records/VyrAlarm.h"
#include "vyrpad/records/VyrConfig.h"
#include "vyrpad/records/VyrCounter.h"
#include "vyrpad/records/VyrSettings.h"

int GetVyrSettings(vyr::CVyrSettings* record)
{
    return OnLink(record, vyr::ReadVyrSettings);
}

int SendVyrSettings(vyr::CVyrSettings* record)
{
    return OnLink(record, vyr::WriteVyrSettings);
}

int GetVyrAlarm(vyr::CVyrAlarm* record)
{
    return OnLink(record, vyr::ReadVyrAlarm);
}

int SendVyrAlarm(vyr::CVyrAlarm* record)
{
    return OnLink(record, vyr::WriteVyrAlarm);
}

int GetVyrConfig(vyr::CVyrConfig* record)
{
    return OnLink(record, vyr::ReadVyrConfig);
}

int SendVyrConfig(vyr::CVyrConfig* record)
{
    return OnLink(record, vyr::WriteVyrConfig);
}

int GetVyrCount(vyr::CVyrCounter* record)
{
    return OnLink(record, vyr::ReadVyrCounter);
}

int SendVyrCount(vyr::CVyrCounter* record)
{
    return OnLink(record, vyr::WriteVyrCounter);
}
