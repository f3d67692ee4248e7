#pragma once

// The numeric ids of the program's resources, as the system numbers them: menus, bitmaps, commands, strings and
// status-bar indicators. Texts, menus and keys themselves are in strings.txt and menus.txt beside this file.

// Menus and accelerator tables.
enum EMenuResource : int
{
    IDR_MAINFRAME = 128, // the KZR family's menu and the main window's keys
    IDR_VYRMENU = 129,   // the VYR plug-in's menu
    IDR_LMOXMENU = 130,  // the LMOX plug-in's menu
};

// Commands of the framework and the application.
enum ECommandId : int
{
    ID_FILE_SAVE = 57603,
    ID_APP_ABOUT = 57664,
    ID_HELP_FINDER = 57667,
    ID_CONTEXT_HELP = 57669,
    ID_HELP = 57670,
    ID_DEFAULT_HELP = 57671,
    // The items that the fault-recorder firmware renames.
    ID_FILE_EXPORT_OSCILLOGRAPHICS = 32772,
    ID_MONITORING_OSC_ACQUISITION = 32778,
    ID_CONTROL_OSC_START = 32799,
    ID_CONTROL_OSC_STOP = 32800,
    ID_FILE_NEW = 57600,
    ID_FILE_OPEN = 57601,
    ID_FILE_PRINT_SETUP = 57606,
    ID_FILE_PRINT = 57607,
    ID_FILE_PRINT_DIRECT = 57608,
    ID_FILE_PRINT_PREVIEW = 57609,
    ID_EDIT_COPY = 57634,
    ID_EDIT_PASTE = 57637,
};

// The connection-mode commands of the application (Comm menu, New Session) in the three menus.
enum EConnectionCommand : int
{
    ID_COMM_OFFLINE = 32804,
    ID_COMM_DIRECT = 32805,
    ID_COMM_REMOTE = 32806,
    ID_COMM_SET_PORT = 32807,
    ID_COMM_SET_UNIT_ADDRESS = 32808,
    ID_FILE_NEW_SESSION = 32810,
    ID_VYR_COMM_OFFLINE = 32851,
    ID_VYR_COMM_DIRECT = 32852,
    ID_VYR_COMM_REMOTE = 32853,
    ID_VYR_COMM_SET_PORT = 32854,
    ID_LMOX_COMM_OFFLINE = 32881,
    ID_LMOX_COMM_DIRECT = 32882,
    ID_LMOX_FILE_NEW_SESSION = 32884,
};

// The commands of the KZR menu that the view handles, and the view's commands without a menu item.
enum EViewCommand : int
{
    ID_FILE_EXPORT_LOAD_PROFILE = 32771,
    ID_FILE_EXPORT_LOAD_PROFILE_ALL = 32815,
    ID_FILE_EXPORT_PROGRAM_CURVES = 32773,
    ID_FILE_IMPORT_PROGRAM_CURVES = 32774,
    ID_FILE_OSC_ANALYSIS_TOOL = 32775,
    ID_FILE_TIDELOOK = 32885,
    ID_FILE_PLOTMERE = 32776,
    ID_FILE_DARVEX = 32777,
    ID_MONITORING_LOAD = 32779,
    ID_MONITORING_DEMAND = 32780,
    ID_MONITORING_MAXMIN_DEMAND = 32781,
    ID_MONITORING_PHYSICAL_IO = 32782,
    ID_MONITORING_LOGICAL_INPUTS = 32783,
    ID_MONITORING_LOGICAL_OUTPUTS = 32784,
    ID_SETTINGS_SETTINGS = 32785,
    ID_VIEW_NORMAL = 32786,
    ID_VIEW_COMPARE = 32787,
    ID_OLE_INSERT_NEW = 57856,   // "Insert &New Object...": no object can be created
    ID_CANCEL_EDIT_CNTR = 32768, // Esc while an embedded object is active in place: nothing is ever active
    ID_CANCEL_EDIT_SRVR = 32769, // Esc while the program is active in place in another program: it never is
    ID_CONTROL_BREAKER_TRIP = 32788,
    ID_CONTROL_BREAKER_CLOSE = 32789,
    ID_CONTROL_FORCE_PHYSICAL_INPUTS = 32790,
    ID_CONTROL_FORCE_LOGICAL_INPUTS = 32791,
    ID_CONTROL_FORCE_PHYSICAL_OUTPUTS = 32792,
    ID_CONTROL_PULSE_OUTPUTS = 32793,
    ID_CONTROL_SET_CLEAR_ULOS = 32795,
    ID_CONTROL_RESET_TARGETS = 32796,
    ID_CONTROL_SEALED_IN_ALARMS = 32797,
    ID_CONTROL_RESET_MAXMIN_DEMAND = 32798,
    ID_HISTORY_HISTORY = 32801,
    ID_HELP_UNIT_INFORMATION = 32809,
    ID_SETTINGS_CLOCK = 32811,
    ID_COMM_TERMINAL = 32813,
    ID_VYR_COMM_TERMINAL = 32856,
    ID_MONITORING_PQM = 304,
    ID_START_POLLING = 50482,
    ID_STOP_POLLING = 50480,
};

// Strings.
enum EStringId : int
{
    IDS_BUILD_NUMBER = 135,
    IDS_OLE_INIT_FAILED = 100,
    IDS_FAILED_TO_CREATE_OBJECT = 102,
    IDS_VYR_FILE_EXTENSION = 172,
    IDS_VYR_FILE_FILTER = 174,
    IDS_RELAY_FILE_FILTER = 40000,
    IDS_SELECT_RELAY_FILE = 40001,
    IDS_RELAY_FILE_EXTENSION = 40002,
    IDS_KZR6100_CATALOG = 40007,
    IDS_KZR6100X_CATALOG = 40008,
    IDS_DEFAULT_PORT_NAME = 40013,
    IDS_DEFAULT_BAUD = 40014,
    IDS_DEFAULT_FRAME = 40015,
    IDS_VERSION = 41000,
    IDS_GO_ONLINE_FAILED = 45727,
    IDS_DOWNLOAD_SUCCESSFUL = 45767,
    IDS_TRIP_FAILED = 45775,
    IDS_CLOSE_FAILED = 45776,
    IDS_RESET_DEMAND_FAILED = 45777,
    IDS_RESET_TARGETS_FAILED = 45778,
    IDS_KZR4300X_CATALOG = 51015,
    IDS_ABOUT_DISCLAIMER = 45725,
    IDS_ABOUT_DISCLAIMER2 = 45726,
    IDS_CATALOG_TOO_MANY = 40003,
    IDS_CATALOG_NOT_COMPLETED = 40004,
    IDS_CATALOG_NOT_VALID = 40005,
    IDS_CATALOG_CORRECTED = 40006,
    IDS_DISABLE = 40040,            // a setting switched off
    IDS_LOCKOUT = 40046,            // a reclose shot switched off
    IDS_VALUE_OUT_OF_RANGE = 41001, // the value editor's messages and range line
    IDS_VALUE_OFF_STEP = 41002,
    IDS_VALUE_RANGE_LINE = 41003,
    IDS_SELECT_CAPTION = 45004, // the value editor's captions: a choice, a number
    IDS_SELECT_PICKUP_VOLTS = 44999,
    IDS_SELECT_CURVE = 45000,
    IDS_SELECT_PICKUP_AMPS = 45001,
    IDS_SELECT_TIME_DIAL_DELAY = 45002,
    IDS_SELECT_TIME_DELAY = 45005,
    IDS_ENTER_CAPTION = 45272,
    // The clock and the control commands.
    IDS_CLOCK_GO_ONLINE_FAILED = 232,
    IDS_CLOCK_GET_FAILED = 233,
    IDS_CLOCK_SEND_FAILED = 234,
    IDS_CLOCK_ENTRY_FORMAT = 45400,
    IDS_CLOCK_ENTRY_HOUR_24 = 45401,
    IDS_CLOCK_ENTRY_MINUTE_SECOND = 45402,
    IDS_CLOCK_ENTRY_MONTH_NAME = 45403,
    IDS_CLOCK_ENTRY_THIRTY_DAYS = 45404,
    IDS_CLOCK_ENTRY_DAY_RANGE = 45405,
    IDS_CLOCK_ENTRY_MONTH_RANGE = 45406,
    IDS_CLOCK_ENTRY_YEAR_RANGE = 45407,
    IDS_CLOCK_ENTRY_FEBRUARY_DAY = 45408,
    IDS_CLOCK_ENTRY_NOT_LEAP_YEAR = 45409,
    IDS_CLOCK_ENTRY_HOUR_12 = 45412,
    IDS_UPLOAD_SUCCESSFUL = 45766,
    IDS_FORCE_NORMAL = 45768,
    IDS_FORCE_OPEN = 45769,
    IDS_FORCE_CLOSE = 45770,
    IDS_FORCE_ENERGIZE = 45772,
    IDS_FORCE_DE_ENERGIZE = 45773,
    IDS_PULSE_OUTPUTS_FAILED = 45774,
    // The settings sheet's file read and save: the lines of the compatibility questions, the read dialog's
    // closing sentence and the replace questions (the rules' own messages are rows of FileCompatibility.cpp).
    IDS_FILE_READ_CONTINUE = 45679,
    IDS_FILE_CATALOG_LINE = 45682,
    IDS_FILE_FIRMWARE_LINE = 45683,
    IDS_SAVE_NOT_SETTINGS_FILE = 45801,
    IDS_SAVE_REPLACE_CATALOG = 45802,
    IDS_SAVE_REPLACE_FIRMWARE = 45833,
    IDS_RELAY_CATALOG_LINE = 45834,
    IDS_RELAY_FIRMWARE_LINE = 45835,
    // Texts of the connection, password, settings and element windows, read by number.
    IDS_CONTINUE_QUESTION = 107,
    IDS_UNIT_ADDRESS_BAD_CHARACTER = 40011,
    IDS_UNIT_ADDRESS_EMPTY = 40012,
    IDS_CURVE_DEFINITE_TIME = 40032,
    IDS_CURVE_STANDARD = 40041,
    IDS_OPEN_COMM_PORT_FAILED = 41004,
    IDS_UNIT_NOT_CONNECTED = 41005,
    IDS_SELECT_PICKUP_FREQUENCY = 44998,
    IDS_51P_PICKUP = 45021,
    IDS_SET_ALARM_THRESHOLDS = 45215,
    IDS_CHANGE_PASSWORD_CAPTION = 45275,
    IDS_ENTER_NEW_PASSWORD = 45277,
    IDS_REENTER_NEW_PASSWORD = 45278,
    IDS_COUNTER_NOT_FITTED = 45279,
    IDS_DISABLED = 45517,
    IDS_WRONG_PASSWORD = 45649,
    IDS_WRONG_PASSWORD_NOT_CHANGED = 45678,
    IDS_UPLOAD_COUNTERS_FAILED = 45763,
    IDS_COUNTER_SETTING = 45792,
    IDS_DOWNLOAD_FAILED = 45793,
    IDS_VALUE_NOT_AVAILABLE = 50453,
    IDS_DOWNLOAD_PARTIAL = 50454,
    IDS_RELAY_PASSWORD_LABEL = 50468,
    IDS_SAVE_METERING_FILTER = 50476,
    // The load-profile and programmable-curve files' dialogs.
    IDS_LOAD_PROFILE_FILTER = 50445,
    IDS_LOAD_PROFILE_EXT = 50446,
    IDS_CURVE_FILTER = 50447,
    IDS_CURVE_EXT = 50448,
    AFX_IDS_APP_TITLE = 57344,
    // The captions and labels of the settings pages' editors.
    IDS_SET_GLOBAL_REGISTER_MAPPING = 45568,
    IDS_REGISTER_ROW_LABEL = 45569,
    IDS_GLOBALS_TO_TRANSMIT = 45570,
    IDS_SETTING_ROW_LABEL = 45642,
    IDS_GLOBAL_REGISTER_MAPPING = 45643,
    IDS_MISCELLANEOUS = 45644,
    IDS_GLOBAL_REGISTERS = 45645,
    IDS_COMM_CONFIGURABLE_SETTINGS = 45646,
    IDS_BREAKER_CONTROL_BUTTONS = 45293,
    IDS_REAR_IRIG_LABEL = 45475,
    IDS_SET_NETWORK_PARAMETER = 45477,
    IDS_ENABLE_REAR_IRIG = 45480,
    // The waveform capture and fault recorder records.
    IDS_NO_RECORD_SELECTED = 235,
    IDS_WCAP_FILTER = 40089, // the fault recorder's capture files
    IDS_WCAP_SETTINGS_UPLOAD_FAILED = 45765,
    IDS_WCAP_STATUS_FAILED = 45779,
    IDS_WCAP_STOP_FAILED = 45780,
    IDS_WCAP_HEADERS_FAILED = 45781,
    IDS_WCAP_FILE_OPEN_FAILED = 45782,
    IDS_WCAP_START_FAILED = 45783,
    IDS_NOT_ONLINE = 45784,
    IDS_WCAP_RECORD_NAME = 45785,
    IDS_WCAP_RECORD_FAILED = 45786,
    IDS_WCAP_FILE_WRITTEN = 45787,
    // The modem dial's failures.
    IDS_MODEM_TIME_OUT = 41007,
    IDS_MODEM_INIT_FAILED = 41009,
    // The DNP page's transfers.
    IDS_DNP_DOWNLOAD_FAILED = 45839,
    IDS_DNP_UPLOAD_FAILED = 45840,
    // The settings pages' unit texts, captions and messages.
    IDS_UNIT_DISABLED = 45517,
    IDS_UNIT_ENABLED = 45518,
    IDS_SET_BREAKER_FAIL = 45561,
    IDS_REGISTER_CONFIGURATION = 45612,
    IDS_ZERO_UNIT_ADDRESS = 45449,
    IDS_COMM_PORT_SETUP = 45473,
    IDS_NOT_FITTED = 45279,
    IDS_CONFIG_PASSWORD_ERROR = 45649,
};

// Status-bar indicators; each is also the string of its pane's first text.
enum EIndicatorId : int
{
    ID_INDICATOR_CATALOG = 59142,
    ID_INDICATOR_SERIAL = 59143,
    ID_INDICATOR_UNIT = 59144,
    ID_INDICATOR_CPU = 59145,
    ID_INDICATOR_STATUS = 59146,
    ID_INDICATOR_NAME = 59147,
};

// Bitmaps.
enum EBitmapResource : int
{
    IDB_SPLASH = 133, // the picture of the operating-mode and off-line start dialogs
    IDB_LAMPS = 259,  // the lamps of the input and output status lists, 12 pixels a lamp, blue is transparent
    // The cells of the programmable maps, 14 x 14 pixels: a source not mapped, a mapped source (or a selected
    // output) enabled closed, a mapped source enabled opened (or an output not selected).
    IDB_MAP_NOT_MAPPED = 274,
    IDB_MAP_CLOSED = 275,
    IDB_MAP_OPENED = 276,
};

// The settings sheet's pictures: the tabs' state images (six of 13 x 13 pixels, white is transparent) and the
// icons of its legend (data uploaded from the relay, read from a file, modified by the user, the relay's active
// settings group).
enum ESettingsPicture : int
{
    IDB_TAB_STATES = 278,
    IDI_LEGEND_RELAY = 239,
    IDI_LEGEND_FILE = 240,
    IDI_LEGEND_EDITED = 241,
    IDI_LEGEND_ACTIVE = 243,
};

// Dialog templates and their control ids are in one header per window area (quorel/<area>/<Area>Ids.h).
