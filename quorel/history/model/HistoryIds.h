#pragma once

// The dialog templates of the history windows and their control ids, as the system numbers them.

// The History window and its sheet: the six buttons, the refresh timer and the legend of the tab icons.
enum EHistoryWindow : int
{
    IDD_HISTORY = 186,
    IDD_HISTORY_LEGEND = 228,
    IDC_HISTORY_DOWNLOAD = 3350,
    IDC_HISTORY_UPLOAD = 3351,
    IDC_HISTORY_PRINT = 3352,
    IDC_HISTORY_SAVE = 3353,
    IDC_HISTORY_READ = 3354,
    IDC_HISTORY_CLOSE = 3355,
};

// The first page, "History": the kinds a multi-kind operation handles.
enum EInitHistoryPage : int
{
    IDD_INIT_HISTORY = 185,
    IDC_HISTORY_FAULT_SUMMARY = 1004,
    IDC_HISTORY_FAULT_RECORDS = 1005,
    IDC_HISTORY_OPERATION_RECORDS = 1006,
    IDC_HISTORY_OPERATIONS_SUMMARY = 1007,
    IDC_HISTORY_REMOVE_ALL = 1061,
    IDC_HISTORY_SELECT_ALL = 1062,
};

// The fault summary page.
enum EFaultSummaryPage : int
{
    IDD_FAULT_SUMMARY = 242,
    IDC_FAULT_SUMMARY_LIST = 3358,
};

// The operation records page.
enum EOpRecPage : int
{
    IDD_OPERATION_RECORDS = 245,
    IDC_OPERATION_LIST = 3368,
    IDC_OPERATION_UNREPORTED = 3911,
};

// The fault records page: a value field per value of the record shown, the record number with its spin control
// and the upload of the unreported records.
enum EFaultRecordsPage : int
{
    IDD_FAULT_RECORDS = 247,
    IDC_FAULT_NUMBER = 3390,
    IDC_FAULT_ELEMENT = 3391,
    IDC_FAULT_DATE = 3392,
    IDC_FAULT_TIME = 3393,
    IDC_FAULT_DISTANCE = 3394,
    IDC_FAULT_RESISTANCE = 3395,
    IDC_FAULT_CLEAR_TIME = 3396,
    IDC_FAULT_TRIP_TIME = 3397,
    IDC_FAULT_RECLOSE = 3398,
    IDC_FAULT_IA_MAG = 3399, // to 3402: Ia, Ib, Ic, In
    IDC_FAULT_I1_MAG = 3403,
    IDC_FAULT_I2_MAG = 3404,
    IDC_FAULT_I0_MAG = 3405,
    IDC_FAULT_3V0_MAG = 3406,
    IDC_FAULT_3I0_MAG = 3407,
    IDC_FAULT_IA_ANGLE = 3408, // to 3411
    IDC_FAULT_I1_ANGLE = 3412,
    IDC_FAULT_I2_ANGLE = 3413,
    IDC_FAULT_I0_ANGLE = 3414,
    IDC_FAULT_3V0_ANGLE = 3415,
    IDC_FAULT_3I0_ANGLE = 3416,
    IDC_FAULT_KVA_MAG = 3417, // to 3419
    IDC_FAULT_KV1_MAG = 3420,
    IDC_FAULT_KV2_MAG = 3421,
    IDC_FAULT_KVA_ANGLE = 3422, // to 3424
    IDC_FAULT_KV1_ANGLE = 3425,
    IDC_FAULT_KV2_ANGLE = 3426,
    IDC_FAULT_RECORD_SPIN = 3459,
    IDC_FAULT_RECORD_NUMBER = 3460,
    IDC_FAULT_UNREPORTED = 3641,
    IDC_FAULT_3V0_ANGLE_LABEL = 3629,
    IDC_FAULT_3V0_MAG_LABEL = 3630,
    IDC_FAULT_3I0_ANGLE_LABEL = 3631,
    IDC_FAULT_3I0_MAG_LABEL = 3632,
    IDC_FAULT_KVA_LABEL = 3831, // to 3833
};
