#pragma once

// The dialog templates of the start-up windows and their control ids, as the system numbers them.

// The operating-mode dialog of start-up.
enum EOperatingModeDlg : int
{
    IDD_OPERATING_MODE = 143,
    IDC_MODE_GROUP = 1030,
    IDC_MODE_OFFLINE = 1031,
    IDC_MODE_DIRECT = 1032,
    IDC_MODE_REMOTE = 1033,
    IDC_MODE_VERSION = 2975,
};

// The catalog-number builders of the off-line start and their firmware Version dialog.
enum ECatalogBuilderDlg : int
{
    IDD_KZR6100X_CATALOG = 146,
    IDC_KZR6100X_CATALOG = 1002,
    IDC_KZR6100X_ADVANCED = 1024,
    IDC_KZR6100X_STYLE = 1021,
    IDD_KZR6100_CATALOG = 147,
    IDC_KZR6100_CATALOG = 1034,
    IDC_KZR6100_ADVANCED = 1046,
    IDC_KZR6100_ANALOG_INPUTS = 1035,
    IDD_KZR4300X_CATALOG = 148,
    IDC_KZR4300X_CATALOG = 51002,
    IDC_KZR4300X_ADVANCED = 51001,
    IDC_KZR4300X_STYLE = 51003,
    IDC_KZR4300X_CONFIGURATION = 51004,
    IDC_KZR4300X_CURRENT_RANGE = 51005,
    IDC_KZR4300X_CONTROL_VOLTAGE = 51006,
    IDC_KZR4300X_MMI = 51007,
    IDC_KZR4300X_REAR_PORT = 51008,
    IDC_KZR4300X_FREQUENCY = 51009,
    IDC_KZR4300X_OPTIONS1 = 51010,
    IDC_KZR4300X_OPTIONS2 = 51011,
    IDC_KZR4300X_OPTIONS3 = 51012,
    IDC_KZR4300X_PROTOCOL = 51013,
    IDD_FIRMWARE_VERSION = 150,
    IDC_FIRMWARE_VERSION_LIST = 1026,
};

// The off-line start dialog: open a settings file or choose a relay model for a new one.
enum EOffLineStartDlg : int
{
    IDD_OFFLINE_START = 145,
    IDC_OFFLINE_CREATE_CATALOG = 1000,
    IDC_OFFLINE_RELAY_TYPE = 1001,
    IDC_OFFLINE_BROWSE = 1027,
    IDC_OFFLINE_VERSION = 3598,
};
