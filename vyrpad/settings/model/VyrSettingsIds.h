#pragma once

// The template and control ids of the VYR settings sheet, as the plug-in has always numbered them.
namespace vyr
{
enum EVyrSettingsIds : int
{
    // The sheet's buttons.
    IDC_VYR_SHEET_UPLOAD = 101,
    IDC_VYR_SHEET_DOWNLOAD = 102,
    IDC_VYR_SHEET_PRINT = 103,
    IDC_VYR_SHEET_SAVE = 104,
    IDC_VYR_SHEET_READ = 105,
    IDC_VYR_SHEET_CLOSE = 106,

    // The first page (template 156).
    IDD_VYR_PAGE_SELECTION = 156,
    IDC_VYR_REMOVE_ALL = 1080,
    IDC_VYR_SELECT_ALL = 1081,
    IDC_VYR_TAB_SELECT_GROUP = 1094,
    IDC_VYR_MASTER_TRIP = 2921,

    // Every page: where its data came from.
    IDC_VYR_PAGE_FILE_PATH = 3803,
    IDC_VYR_PAGE_FILE_LABEL = 3804,

    // The tab icon legend (template 289).
    IDD_VYR_TAB_LEGEND = 289,
    IDC_VYR_LEGEND_RELAY = 3636,
    IDC_VYR_LEGEND_EDITED = 3637,
    IDC_VYR_LEGEND_FILE = 3638,

    // The tab row's images (bitmap 277).
    IDB_VYR_TAB_STATES = 277,

    // The Alarm Thresholds page and the Counters page (also the history sheet's Operations Summary).
    IDD_VYR_ALARM_PAGE = 167,
    IDD_VYR_COUNTER_PAGE = 199,

    // The Configuration page and the Communications page (their controls: model/VyrConfigRules.h,
    // model/VyrCommunicationRules.h).
    IDD_VYR_CONFIG_PAGE = 137,
    IDD_VYR_COMMUNICATION_PAGE = 219,
    // The ULI/ULO Configuration page (template 207) and the ULO Names page (template 202): pair k (1 to 9) has the
    // ULI label 2883 + k, the connection field 2115 + k and the ULO label (or on the names page the ULO name edit)
    // 2106 + k.
    IDD_VYR_ULIO_CONFIG_PAGE = 207,
    IDD_VYR_ULO_NAMES_PAGE = 202,
    IDC_VYR_FIRST_ULO = 2107,
    IDC_VYR_FIRST_CONNECTION = 2116,
    IDC_VYR_FIRST_ULI = 2884,

    // The Global Register Mapping page (template 209) and its register list (template 210), the security mask
    // (template 211).
    IDD_VYR_GLOBAL_REGISTER_PAGE = 209,
    IDC_VYR_SET_GLOBAL_REGISTERS = 2136,
    IDC_VYR_GLOBAL_SECURITY_MASK = 2137,
    IDC_VYR_GLOBALS_TO_TRANSMIT = 2904,
    IDD_VYR_GLOBAL_REGISTERS = 210,
    IDD_VYR_SECURITY_MASK = 211,

    // The Miscellaneous page (template 213) and its display messages dialog (template 216).
    IDD_VYR_MISCELLANEOUS_PAGE = 213,
    IDC_VYR_SET_COMM_CONFIG = 2251,
    IDC_VYR_SET_SECURITY_MASK = 2252,
    IDC_VYR_USER_DISPLAY_MESSAGES = 2253,
    IDD_VYR_USER_DISPLAY_MSGS = 216,

    // The User Definable Registers page (template 217); its buttons are numbered as both families number them.
    IDD_VYR_USER_REGISTERS_PAGE = 217,
};
} // namespace vyr
