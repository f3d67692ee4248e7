#pragma once

// The dialog templates of the settings windows and their control ids, as the system numbers them.

// The settings sheet: its buttons, its tab bar and the legend of the tab icons.
enum ESettingsSheet : int
{
    IDC_SHEET_DOWNLOAD = 1100,
    IDC_SHEET_UPLOAD = 1101,
    IDC_SHEET_PRINT = 1102,
    IDC_SHEET_SAVE = 1103,
    IDC_SHEET_READ = 1104,
    IDC_SHEET_CLOSE = 1105,
    IDC_SHEET_TABS = 12320,
    IDD_TAB_LEGEND = 290,
};

// What every settings page shows while its group was read from a file.
enum ESettingsPageIds : int
{
    IDC_PAGE_FILE_LABEL = 3804,
    IDC_PAGE_FILE_NAME = 3803,
};

// The first page, "Settings": the selection boxes carry the ids of the groups' rows (SettingsTabs.h).
enum EInitSettingsPage : int
{
    IDD_INIT_SETTINGS = 156,
    IDC_REMOVE_ALL = 1080,
    IDC_SELECT_ALL = 1081,
    IDC_TAB_SELECT_GROUP = 1079,
    IDC_SELECT_CAPTURE = 1092,
};

// The incompatible-file dialog of a settings file read: the file's catalog number and firmware, and what the
// rule that found the difference says.
enum EIncompatibleFileDlg : int
{
    IDD_INCOMPATIBLE_FILE = 232,
    IDC_INCOMPATIBLE_WARNING = 2961,
    IDC_INCOMPATIBLE_CATALOG = 2963,
    IDC_INCOMPATIBLE_FIRMWARE = 2965,
};

// The Alarm Thresholds and Counters pages.
enum ERecordPages : int
{
    IDD_ALARM_PAGE = 167,
    IDD_COUNTER_PAGE = 199,
};

// The logical function choosers and the FLI Index && User Names page: row n (1 to 32) of the page has its name
// edit at IDC_FLI_NAME_FIRST + n - 1 and its function field at IDC_FLI_FUNCTION_FIRST + n - 1.
enum ELogicalFunctionIds : int
{
    IDD_INPUT_FUNCTION = 182,
    IDC_INPUT_FUNCTION_LIST = 2027,
    IDD_OUTPUT_FUNCTION = 195,
    IDC_OUTPUT_FUNCTION_LIST = 2289,
    IDD_FLI_INDEX_NAMES = 212,
    IDC_FLI_NAME_FIRST = 2187,
    IDC_FLI_FUNCTION_FIRST = 2219,
};

// The master trip output, breaker fail, ULI/ULO configuration and ULO names pages; their controls are named by
// the rules in model/ (MasterTripMask, BreakerFailRules, UlioPairs).
enum ELogicPages : int
{
    IDD_MASTER_TRIP_PAGE = 198,
    IDD_BREAKER_FAIL_PAGE = 106,
    IDD_ULIO_CONFIG_PAGE = 207,
    IDD_ULO_NAMES_PAGE = 202,
};

// The global register mapping, miscellaneous and user definable registers pages and their dialogs; their controls
// are named by the rules in model/ (GlobalRegisterRules, MiscellaneousRules, UserRegisterChoices).
enum ERegisterPages : int
{
    IDD_GLOBAL_REGISTER_PAGE = 209,
    IDD_GLOBAL_REGISTERS = 210,
    IDD_SECURITY_MASK = 211,
    IDD_MISCELLANEOUS_PAGE = 213,
    IDD_USER_DISPLAY_MSGS = 216,
    IDD_USER_DEF_REGS_PAGE = 217,
    IDD_REGISTER_CONFIG = 218,
};

// The Configuration, Communications and UCA Communications pages and the dialogs they open; their controls are
// named by the rules in model/ (ConfigRules, CommunicationRules, UcaFields, OciFrontPanelRules).
enum ECommunicationPages : int
{
    IDD_CONFIG_PAGE = 169,
    IDD_COMMUNICATION_PAGE = 196,
    IDD_BAUD_FRAME = 197,
    IDD_UCA_PAGE = 309,
    IDD_OCI_FRONT_PANEL = 319,
    IDC_BAUD_FRAME_TITLE = 2748,
    IDC_BAUD_FRAME_FRAME = 2749,
    IDC_BAUD_FRAME_BAUD = 2750,
};

// The DNP 3.0 page and its dialogs; the page's value fields are named by the rules in model/ (DnpPage).
enum EDnpWindows : int
{
    IDD_DNP_PAGE = 310,
    IDC_DNP_POINTS_MAP = 3641,
    IDD_POINT_MAP = 315,
    IDC_POINT_TABLE = 3919,
    IDC_VARIABLE_LIST = 3920,
    IDC_TYPE_LIST = 3921,
    IDC_POINT_INSERT = 3641,
    IDC_POINT_REPLACE = 3926,
    IDC_POINT_REMOVE = 3927,
    IDC_POINT_CLEAR_TYPE = 3928,
    IDC_POINT_CLEAR_ALL = 3940,
    IDC_POINT_OK = 6,
    IDC_MAPXBIN_VERSION = 3937,
    IDC_MAPXDNP_VERSION = 3938,
    IDD_CHANGE_CLASS = 316,
    IDC_CLASS_0 = 3923,
    IDC_CLASS_1 = 3924,
    IDC_CLASS_2 = 3925,
    IDC_CLASS_3 = 3932,
    IDC_CLASS_NONE = 3929,
    IDC_CLASS_VARIABLE = 3931,
    IDD_UPLOAD_DOWNLOAD_OPTION = 317,
    IDC_OPTION_SETTINGS = 3934,
    IDC_OPTION_POINT_MAP = 3935,
    IDD_LOGFILE = 318,
    IDC_LOGFILE_TEXT = 1000,
};

// The two capture pages; their check boxes and value labels are named by model/CaptureRules.
enum ECapturePages : int
{
    IDD_WAVEFORM_CAPTURE_PAGE = 200,
    IDD_DFR_CAPTURE_PAGE = 313,
};
