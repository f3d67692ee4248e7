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

    // The Programmable I/O page (template 174).
    IDD_VYR_PGM_IO_PAGE = 174,
    IDC_VYR_PGM_IO_INPUTS = 1410,
    IDC_VYR_PGM_IO_OUTPUTS = 1411,

    // The logical-input and logical-output choosers (templates 182 and 223).
    IDD_VYR_INPUT_FUNCTION = 182,
    IDC_VYR_INPUT_FUNCTION_LIST = 2027,
    IDD_VYR_OUTPUT_FUNCTION = 223,
    IDC_VYR_OUTPUT_FUNCTION_LIST = 2289,

    // The programmable inputs map (template 173), its element list (177), its grid (178), the feedbacks dialog
    // (179) and its grid (180).
    IDD_VYR_PGM_INPUTS = 173,
    IDD_VYR_LOGICAL_INPUTS = 177,
    IDD_VYR_INPUT_GRID = 178,
    IDD_VYR_INPUT_FEEDBACKS = 179,
    IDD_VYR_FEEDBACK_GRID = 180,
    IDC_VYR_PGM_INPUTS_FEEDBACKS = 1400,
    IDC_VYR_PGM_INPUTS_SCROLL = 1401,
    IDC_VYR_PGM_INPUTS_NAME_I1 = 1402, // to 1409 for I8
    IDC_VYR_PGM_INPUTS_NAME_I9 = 1472,
    IDC_VYR_PGM_INPUTS_LABEL_I1 = 3627, // to 3635 for I9
    IDC_VYR_PGM_INPUTS_LABEL_I9 = 3635,
    IDC_VYR_INPUT_FEEDBACKS_SCROLL = 1412,
    IDC_VYR_INPUT_FEEDBACKS_LEGEND = 1485,

    // The programmable outputs map (template 189), its names column (190), its grid (191), the feedbacks dialog
    // (192) and its grid (194).
    IDD_VYR_PGM_OUTPUTS = 189,
    IDD_VYR_LOGICAL_OUTPUTS = 190,
    IDD_VYR_OUTPUT_GRID = 191,
    IDD_VYR_OUTPUT_FEEDBACKS = 192,
    IDD_VYR_FEEDBACK_OUTPUT_GRID = 194,
    IDC_VYR_PGM_OUTPUTS_FEEDBACKS = 2294,
    IDC_VYR_PGM_OUTPUTS_SCROLL = 2695,
    IDC_VYR_PGM_OUTPUTS_NAME_OUT1 = 2758, // to 2764 for OUT7
    IDC_VYR_PGM_OUTPUTS_LABEL_OUT7 = 2803,
    IDC_VYR_LOGICAL_OUTPUT_FIRST = 10, // to 41, one a row
    IDC_VYR_LOGICAL_OUTPUT_SAMPLE = 2783,
    IDC_VYR_OUTPUT_FEEDBACKS_SCROLL = 2696,
    IDC_VYR_OUTPUT_FEEDBACKS_LOGIC_FB1 = 2870, // to 2877 for FB08
    IDC_VYR_OUTPUT_FEEDBACKS_GRID_BOX = 2840,
    IDC_VYR_OUTPUT_FEEDBACKS_NAMES_BOX = 2841,

    // The cells of the programmable maps. The pictures are the plug-in's own, registered under numbers of their
    // own beside the program's pictures: not mapped (grey), enabled closed or selected (red), enabled opened or
    // not selected (white).
    IDB_VYR_MAP_GREY = 2274,
    IDB_VYR_MAP_RED = 2275,
    IDB_VYR_MAP_WHITE = 2276,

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

    // The FLI Index && User Names page (template 212): FLI k (1 to 32) has the user name edit 2186 + k and the
    // element field 2218 + k.
    IDD_VYR_FLI_PAGE = 212,
    IDC_VYR_FLI_NAME_FIRST = 2187,
    IDC_VYR_FLI_ELEMENT_FIRST = 2219,

    // The Waveform Capture page (template 200); its check boxes and value fields: model/VyrWaveCaptureRules.h.
    IDD_VYR_WAVE_CAPTURE_PAGE = 200,

    // The User Definable Registers page (template 217); its buttons are numbered as both families number them.
    IDD_VYR_USER_REGISTERS_PAGE = 217,

    // The tap calculator (template 220): its inputs, its result texts and its buttons.
    IDD_VYR_TAP_CALCULATOR = 220,
    IDC_TAP_MVA_FA = 4071,
    IDC_TAP_MVA_OA = 4074,
    IDC_TAP_KV_HIGH = 4076,
    IDC_TAP_KV_TERTIARY = 4078,
    IDC_TAP_KV_LOW = 4079,
    IDC_TAP_CONN_HIGH = 4082,
    IDC_TAP_CONN_TERTIARY = 4084,
    IDC_TAP_CONN_LOW = 4085,
    IDC_TAP_Z_HL = 4088,
    IDC_TAP_Z_HT = 4090,
    IDC_TAP_Z_TL = 4092,
    IDC_TAP_BASE_HL = 2768,
    IDC_TAP_BASE_HT = 2769,
    IDC_TAP_BASE_TL = 2770,
    IDC_TAP_RATIO_HIGH = 4102,
    IDC_TAP_RATIO_TERTIARY = 4104,
    IDC_TAP_RATIO_LOW = 2771,
    IDC_TAP_CT_HIGH = 3732,
    IDC_TAP_CT_TERTIARY = 3736,
    IDC_TAP_CT_LOW = 3737,
    IDC_TAP_UNIT_NAME = 3719,
    IDC_TAP_CATALOG = 3721,
    IDC_TAP_DATE = 3648,
    IDC_TAP_IH = 3720,
    IDC_TAP_IT = 3722,
    IDC_TAP_IL = 3649,
    IDC_TAP_IHF = 3723,
    IDC_TAP_ITF = 3724,
    IDC_TAP_ILF = 3650,
    IDC_TAP_IHS = 3725,
    IDC_TAP_ITS = 3726,
    IDC_TAP_ILS = 3651,
    IDC_TAP_IHFS = 3727,
    IDC_TAP_ITFS = 3728,
    IDC_TAP_ILFS = 3652,
    IDC_TAP_IHAR = 3729,
    IDC_TAP_ITAR = 3730,
    IDC_TAP_ILAR = 3653,
    IDC_TAP_87T1 = 3654,
    IDC_TAP_87T2 = 3733,
    IDC_TAP_87T3 = 3738,
    IDC_TAP_87H = 3655,
    IDC_TAP_CALCULATE_UPPER = 3691,
    IDC_TAP_CALCULATE_LOWER = 3692,
    IDC_TAP_SAVE = 4124,
    IDC_TAP_PRINT = 4125,
    IDC_TAP_TERTIARY_TITLE = 4077, // the column title of the tertiary side
    IDC_TAP_BASE_TITLE = 4093,     // the title of the impedance bases
    IDC_TAP_HT_TITLE = 4089,       // the titles of the tertiary impedances
    IDC_TAP_TL_TITLE = 4091,
};

// The element list's labels of rows 1 to 32 (name and AND/OR text).
inline constexpr int kVyrLogicalInputNameIds[32] = {1413, 1414, 1415, 1416, 1417, 1418, 1419, 1420, 1421, 1422, 1423,
                                                    1424, 1425, 1426, 1427, 1428, 1429, 1430, 1431, 1432, 1486, 1487,
                                                    1488, 1441, 1433, 1434, 1435, 1436, 1437, 1438, 1439, 1440};
inline constexpr int kVyrLogicalInputLogicIds[32] = {1442, 1443, 1444, 1445, 1446, 1447, 1448, 1449, 1450, 1451, 1452,
                                                     1453, 1454, 1455, 1456, 1457, 1458, 1459, 1460, 1461, 1489, 1490,
                                                     1491, 1470, 1462, 1463, 1464, 1465, 1466, 1467, 1468, 1469};
// The outputs map's fields of OUT1 to OUT7: timer and AND/OR text.
inline constexpr int kVyrOutputTimerIds[7] = {2768, 2769, 2770, 2771, 2772, 2767, 2773};
inline constexpr int kVyrOutputLogicIds[7] = {2286, 2287, 2288, 2290, 2291, 2292, 2766};

// "Communications Port Setup": a port's baud rate and frame.
enum EVyrBaudFrameDlg : int
{
    IDD_VYR_BAUD_FRAME = 197,
    IDC_PORT_TITLE = 2748,
    IDC_PORT_FRAME = 2749,
    IDC_PORT_BAUD = 2750,
};
} // namespace vyr
