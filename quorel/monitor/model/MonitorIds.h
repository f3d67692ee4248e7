#pragma once

// The dialog templates of the metering monitor windows and their control ids, as the system numbers them. The
// screens of model/ name the controls by these ids, so they live beside the screens.

// The button that writes a monitor window's report to a file: the same id in every metering window.
inline constexpr int IDC_SAVE_TO_FILE = 3637;

// Load Values (dialog 249).
enum ELoadValuesDlg : int
{
    IDD_LOAD_VALUES = 249,
    // Magnitudes IA, IB, IC, IN, I0, I1, I2, then kVAN, kVBN, kVCN, 3kV0, kV1, kV2, Vbus.
    IDC_LOAD_IA = 2300,
    IDC_LOAD_I0 = 2304,
    IDC_LOAD_KVAN = 2307,
    IDC_LOAD_3KV0 = 2310,
    IDC_LOAD_KV1 = 2311,
    IDC_LOAD_KV2 = 2312,
    IDC_LOAD_VBUS = 2313,
    // The angles of the same rows.
    IDC_LOAD_IA_ANGLE = 2314,
    IDC_LOAD_I0_ANGLE = 2318,
    IDC_LOAD_KVAN_ANGLE = 2321,
    IDC_LOAD_3KV0_ANGLE = 2324,
    IDC_LOAD_KV1_ANGLE = 2325,
    IDC_LOAD_KV2_ANGLE = 2326,
    IDC_LOAD_VBUS_ANGLE = 2327,
    // kW A, B, C, 3P; kWHr A, B, C, 3P; kVAR A, B, C, 3P; kVARHr A, B, C, 3P.
    IDC_LOAD_KW = 2328,
    IDC_LOAD_KWHR = 2332,
    IDC_LOAD_KVAR = 2344,
    IDC_LOAD_KVARHR = 2348,
    IDC_LOAD_FREQUENCY = 2354,
    IDC_LOAD_POWER_FACTOR = 2355,
    // Captions the window changes.
    IDC_LOAD_KVAN_CAPTION = 3427,
    IDC_LOAD_3KV0_CAPTION = 3430,
    IDC_LOAD_KV2_CAPTION = 3432,
    IDC_LOAD_KW_CAPTION = 3434, // kW-A, kW-B, kW-C, kW-3P: 3434 to 3437
    IDC_LOAD_VOLTS_HEADER = 3438,
    IDC_LOAD_DEGREES_HEADER = 3439,
    IDC_LOAD_KW_GROUP = 3440,
    IDC_LOAD_KWHR_GROUP = 3441,
    IDC_LOAD_KWHR_CAPTION = 3442, // 3442 to 3445
    IDC_LOAD_KVAR_GROUP = 3446,
    IDC_LOAD_KVARHR_GROUP = 3447,
    IDC_LOAD_KVAR_CAPTION = 3448,   // 3448 to 3451
    IDC_LOAD_KVARHR_CAPTION = 3452, // 3452 to 3455
    IDC_LOAD_FREQUENCY_CAPTION = 3456,
    IDC_LOAD_HZ = 3457,
    IDC_LOAD_POWER_FACTOR_CAPTION = 3458,
    IDC_LOAD_SENSE = 3461,
    IDC_LOAD_PRINT = 3588,
    IDC_LOAD_VBUS_CAPTION = 3653,
};

// Demand Values (dialog 250).
enum EDemandValuesDlg : int
{
    IDD_DEMAND_VALUES = 250,
    IDC_DEMAND_IA = 2356,   // IA, IB, IC, IN: 2356 to 2359
    IDC_DEMAND_KW = 2360,   // kW A, B, C, 3P: 2360 to 2363
    IDC_DEMAND_KVAR = 2364, // kVAR A, B, C, 3P: 2364 to 2367
    IDC_DEMAND_KW_GROUP = 2368,
    IDC_DEMAND_KW_CAPTION = 2369, // 2369 to 2372
    IDC_DEMAND_KVAR_GROUP = 2373,
    IDC_DEMAND_KVAR_CAPTION = 2374, // 2374 to 2377
    IDC_DEMAND_PRINT = 3639,
};

// Max/Min Demand Values (dialog 251): row r (0 to 11, in the order of CPeakData::EPeak) has its six fields at
// these bases plus r.
enum EMaxMinDemandDlg : int
{
    IDD_MAXMIN_DEMAND = 251,
    IDC_PEAK_POWER_CAPTION = 2378, // the captions of rows 4 to 11: 2378 to 2385
    IDC_MAX_VALUE = 2386,
    IDC_MAX_DATE = 2400,
    IDC_MAX_TIME = 2420,
    IDC_MIN_VALUE = 2440,
    IDC_MIN_DATE = 2460,
    IDC_MIN_TIME = 2480,
    IDC_MAXMIN_PRINT = 3638,
};

// Monitoring PQM (dialog 304, also the number of the command that opens it).
enum EMonitorPQMDlg : int
{
    IDD_MONITOR_PQM = 304,
    IDC_PQM_PRINT = 3781,
    IDC_PQM_OVERVOLTAGE = 3794,
    IDC_PQM_UNDERVOLTAGE = 3795,
    IDC_PQM_CURRENT_TDD = 3796,
    IDC_PQM_VOLTAGE_THD = 3797,
    IDC_PQM_INTERRUPTION_MOMENTARY = 3798,
    IDC_PQM_INTERRUPTION_TEMPORARY = 3799,
    IDC_PQM_INTERRUPTION_SUSTAINED = 3800,
    IDC_PQM_RESET_DATE = 3801,
    IDC_PQM_RESET_TIME = 3802,
};

// The controls of one swell or sag row of dialog 304: the counter, then the worst-case record's day, time,
// duration, event class, operating type, pre-event current, pre-event quantity and post-event quantity.
struct CPqmRowIds
{
    int m_nCount, m_nDay, m_nTime, m_nDuration, m_nEventClass, m_nOperType, m_nPreEvCurrent, m_nPreEvQuant,
        m_nPostEvQuant;
};
// Swell instantaneous, momentary, temporary, then sag in the same order.
inline constexpr CPqmRowIds kPqmSwellIds[3] = {{3782, 3787, 3803, 3806, 3809, 3812, 3815, 3821, 3824},
                                               {3783, 3786, 3804, 3807, 3810, 3813, 3816, 3822, 3825},
                                               {3784, 3785, 3805, 3808, 3811, 3814, 3817, 3823, 3826}};
inline constexpr CPqmRowIds kPqmSagIds[3] = {{3788, 3791, 3818, 3827, 3830, 3833, 3836, 3839, 3842},
                                             {3789, 3792, 3819, 3828, 3831, 3834, 3837, 3840, 3843},
                                             {3790, 3793, 3820, 3829, 3832, 3835, 3838, 3841, 3844}};

// Physical I/O (dialog 252; dialog 288, the six-input window of the KZR4300X family, has no feedback group).
enum EPhysicalIODlg : int
{
    IDD_PHYSICAL_IO = 252,
    IDD_PHYSICAL_IO_SMALL = 288,
    IDC_PHYSICAL_INPUT_LIST = 3544,
    IDC_PHYSICAL_OUTPUT_LIST = 3546,
    IDC_PHYSICAL_INPUT_OFF = 3548,
    IDC_PHYSICAL_INPUT_ON = 3550,
    IDC_PHYSICAL_OUTPUT_OFF = 3552,
    IDC_PHYSICAL_OUTPUT_ON = 3553,
    IDC_PHYSICAL_FEEDBACK_LIST = 3559,
    IDC_PHYSICAL_FEEDBACK_OFF = 3560,
    IDC_PHYSICAL_FEEDBACK_ON = 3561,
    IDC_PHYSICAL_FEEDBACK_UNAVAILABLE = 3562,
    IDC_PHYSICAL_INPUT_UNAVAILABLE = 3586,
    IDC_PHYSICAL_OUTPUT_UNAVAILABLE = 3587,
};

// Logical Input Status (dialog 257).
enum ELogicalInputStatusDlg : int
{
    IDD_LOGICAL_INPUT_STATUS = 257,
    IDC_LOGICAL_INPUT_LIST = 3462,
    IDC_LOGICAL_INPUT_OFF = 3520,
    IDC_LOGICAL_INPUT_ON = 3521,
    IDC_LOGICAL_INPUT_UNAVAILABLE = 3522,
};

// Logical Output Status (dialog 264).
enum ELogicalOutputStatusDlg : int
{
    IDD_LOGICAL_OUTPUT_STATUS = 264,
    IDC_LOGICAL_OUTPUT_LIST = 3522,
    IDC_LOGICAL_OUTPUT_OFF = 3523,
    IDC_LOGICAL_OUTPUT_ON = 3524,
    IDC_LOGICAL_OUTPUT_UNAVAILABLE = 3525,
};
