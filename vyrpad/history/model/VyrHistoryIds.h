#pragma once

// The templates of the VYR history sheet and its pages and detail dialogs, their control ids and the sheet's
// button commands, as the plug-in numbers them (its own numbers, which may be the program's for other windows).

namespace vyr
{
enum EVyrHistorySheet : int
{
    IDB_VYR_HISTORY_TABS = 277,
    IDD_VYR_HISTORY_LEGEND = 277,
    IDC_VYR_HISTORY_DOWNLOAD = 45342,
    IDC_VYR_HISTORY_UPLOAD = 45343,
    IDC_VYR_HISTORY_PRINT = 45344,
    IDC_VYR_HISTORY_SAVE = 45345,
    IDC_VYR_HISTORY_READ = 45346,
    IDC_VYR_HISTORY_CLOSE = 45347,
};

// "History": which record types the sheet's buttons act on.
enum EVyrHistoryInitialPage : int
{
    IDD_VYR_HISTORY_INITIAL = 185,
    IDC_VYR_HISTORY_SELECT_ALL = 1062,
    IDC_VYR_HISTORY_REMOVE_ALL = 1061,
    IDC_VYR_HISTORY_DIFFERENTIAL = 1004,
    IDC_VYR_HISTORY_THROUGH_FAULT = 1005,
    IDC_VYR_HISTORY_RESTRAINT = 3690,
    IDC_VYR_HISTORY_OPERATIONS = 1006,
    IDC_VYR_HISTORY_SUMMARY = 1007,
};

// The record spinner and its text, and the Details button, of the record pages and dialogs.
enum EVyrHistoryRecordControls : int
{
    IDC_VYR_FAULT_SPIN = 3459,
    IDC_VYR_FAULT_RECORD_TEXT = 3460,
    IDC_VYR_HISTORY_DETAILS = 3691,
    IDC_VYR_RESTRAINT_RECORD_TEXT = 3940,
    IDC_VYR_RESTRAINT_SPIN = 3941,
};

// "Differential Fault Records" (page 247) and "Differential Fault" (detail dialog 280).
enum EVyrDiffFault : int
{
    IDD_VYR_DIFF_FAULT_PAGE = 247,
    IDD_VYR_DIFF_FAULT_DLG = 280,
    IDC_VYR_DIFF_NUMBER = 3642,
    IDC_VYR_DIFF_ELEMENT = 3645,
    IDC_VYR_DIFF_SET = 3646,
    IDC_VYR_DIFF_DATE = 3648,
    IDC_VYR_DIFF_TIME = 3650,
    IDC_VYR_DIFF_CLEAR_TIME = 3654,
    IDC_VYR_DIFF_OPERATE_A = 3655, // B 3657, C 3659
    IDC_VYR_DIFF_TAP1 = 3661,      // winding 2 3663, winding 3 3665 (label 3664)
    IDC_VYR_DIFF_TAP3_LABEL = 3664,
    IDC_VYR_DIFF_TAP3 = 3665,
    IDC_VYR_DIFF_IG_MAG_LABEL = 3666,
    IDC_VYR_DIFF_IG_MAG = 3667,
    IDC_VYR_DIFF_IG_ANGLE_LABEL = 3668,
    IDC_VYR_DIFF_IG_ANGLE = 3669,
    // Detail dialog labels of the winding 3 rows.
    IDC_VYR_DIFF_HARMONIC3_LABEL = 3709,
    IDC_VYR_DIFF_RESTRAINT3_LABEL = 3736,
    IDC_VYR_DIFF_MAG3_LABEL = 3848,
    IDC_VYR_DIFF_ANGLE3_LABEL = 3849,
};

// "Through Fault" (page 279).
enum EVyrThroughFault : int
{
    IDD_VYR_THROUGH_FAULT_PAGE = 279,
    IDC_VYR_THRU_NUMBER = 3427,
    IDC_VYR_THRU_ELEMENT = 3645,
    IDC_VYR_THRU_SET = 3646,
    IDC_VYR_THRU_DATE = 3648,
    IDC_VYR_THRU_RELAY_TIME = 3650,
    IDC_VYR_THRU_TIME = 3652,
    IDC_VYR_THRU_CLEAR_TIME = 3654,
    IDC_VYR_THRU_IG_MAG = 3744,
    IDC_VYR_THRU_IG_ANGLE = 3746,
};

// "Harmonic Restraint" (page 204) and "Harmonic Restraint Records" (detail dialog 203).
enum EVyrRestraint : int
{
    IDD_VYR_RESTRAINT_DLG = 203,
    IDD_VYR_RESTRAINT_PAGE = 204,
    IDC_VYR_REST_NUMBER = 3866,
    IDC_VYR_REST_MODE = 3867,
    IDC_VYR_REST_SET = 3868,
    IDC_VYR_REST_DATE = 3869,
    IDC_VYR_REST_TIME = 3870,
    IDC_VYR_REST_DURATION = 3871,
    IDC_VYR_REST_TAP1 = 3872, // winding 2 3873, winding 3 3874
    IDC_VYR_REST_TAP3 = 3874,
    IDC_VYR_REST_TAP3_LABEL = 3942,
    IDC_VYR_REST_IOP_START = 3875,      // A, B, C
    IDC_VYR_REST_HARMONIC_START = 3878, // 27 values
    IDC_VYR_REST_HARMONIC_STOP = 3905,  // 27 values
    IDC_VYR_REST_IOP_STOP = 3932,       // A, B, C
    IDC_VYR_REST_W3_START_LABEL = 3935, // winding 3 harmonics row labels
    IDC_VYR_REST_W3_STOP_LABEL = 3936,
    IDC_VYR_REST_W3_LABEL_1 = 3937, // winding 3 restraint current labels
    IDC_VYR_REST_W3_LABEL_2 = 3938,
    IDC_VYR_REST_W3_LABEL_3 = 3939,
    IDC_VYR_REST_MAG_START = 3953,   // 9 values
    IDC_VYR_REST_ANGLE_START = 3971, // 9 values
    IDC_VYR_REST_MAG_STOP = 3980,    // 9 values
    IDC_VYR_REST_ANGLE_STOP = 3989,  // 9 values
};

// "Operations Records" (page 201).
enum EVyrOpRecPage : int
{
    IDD_VYR_OPREC_PAGE = 201,
    IDC_VYR_OPREC_LIST = 3368,
};
} // namespace vyr
