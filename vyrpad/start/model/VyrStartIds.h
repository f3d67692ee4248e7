#pragma once

// The dialog templates of the VYR catalog-number builders and the firmware Version dialog and their control ids, as
// the plug-in numbers them. The numbers may be the program's for other dialogs: the plug-in's templates are its own.

namespace vyr
{
// The catalog-number builders of a new off-line settings file and their firmware "Version" dialog.
enum EVyrCatalogBuilderDlg : int
{
    IDD_VYR6100X_CATALOG = 146,
    IDC_VYR6100X_CATALOG = 1002,
    IDC_VYR6100X_ADVANCED = 1024,
    IDC_VYR6100X_CONFIGURATION = 1020,
    IDD_VYR6100_CATALOG = 147,
    IDC_VYR6100_CATALOG = 1034,
    IDC_VYR6100_ADVANCED = 1046,
    IDC_VYR6100_MOUNTING = 1036,
    IDD_VYR_FIRMWARE_VERSION = 150,
    IDC_VYR_FIRMWARE_VERSION_LIST = 1026,
};
} // namespace vyr
