#pragma once

// The numeric ids of the VYR plug-in's resources, as the system numbers them. The texts are in strings.txt beside
// this file. The plug-in's numbers may be the program's for other texts: they are looked up in the plug-in's own
// module (VyrpadResources) first.

namespace vyr
{
enum EStringId : unsigned
{
    IDS_CURRENT_RANGE_L = 32820,
    IDS_CHANGE_PASSWORD = 40262,
    IDS_NEW_PASSWORD_LABEL = 40264,
    IDS_REENTER_PASSWORD_LABEL = 40265,
    IDS_PASSWORD_ERROR = 40269,
    IDS_PROTOCOL_STANDARD = 40270,
    IDS_PROTOCOL_IEC = 40271,
    IDS_PROTOCOL_KORVEX = 40272,
    IDS_PROTOCOL_MODBUS = 40273,
    IDS_PROTOCOL_MTGX = 40274,
    IDS_PROTOCOL_DNP = 40275,
    IDS_RELAY_PASSWORD_CHANGE = 40329,
    IDS_PASSWORD_NOT_CHANGED = 40330,
    IDS_VYR6100_CATALOG = 45000,
    IDS_VYR6100X_CATALOG = 45001,
    IDS_CATALOG_TOO_MANY = 45002,
    IDS_CATALOG_NOT_COMPLETED = 45003,
    IDS_CATALOG_NOT_VALID = 45004,
    IDS_CATALOG_CORRECTED = 45005,
    IDS_VYR_FILE_FILTER = 45274,
    IDS_VYR_FILE_EXTENSION = 45275,
};
} // namespace vyr
