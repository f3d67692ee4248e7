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
};
} // namespace vyr
