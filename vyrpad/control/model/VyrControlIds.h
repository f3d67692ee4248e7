#pragma once

// The dialog templates of the VYR Clock and control dialogs and their control ids, as the plug-in numbers them. The
// numbers may be the program's for other dialogs: the plug-in's templates are its own.

namespace vyr
{
// "Clock": the computer's date and time beside the relay's, sent to or read from the relay.
enum EVyrClockDlg : int
{
    IDD_VYR_CLOCK = 171,
    IDC_VYR_CLOCK_DOWNLOAD = 1458,
    IDC_VYR_CLOCK_UPLOAD = 1459,
    IDC_VYR_CLOCK_COMPUTER_DATE = 1460,
    IDC_VYR_CLOCK_COMPUTER_TIME = 1461,
    IDC_VYR_CLOCK_RELAY_DATE = 1462,
    IDC_VYR_CLOCK_RELAY_TIME = 1463,
    IDC_VYR_CLOCK_TAKE_DATE = 1464,
    IDC_VYR_CLOCK_TAKE_TIME = 1465,
};

// The physical force dialog: template 260 for the inputs, 283 for the outputs (the same controls).
enum EVyrForcePhysicalDlg : int
{
    IDD_VYR_FORCE_PHYSICAL_INPUTS = 260,
    IDD_VYR_FORCE_PHYSICAL_OUTPUTS = 283,
    IDC_VYR_FORCE_GROUP = 3538,
    IDC_VYR_FORCE_DOWNLOAD = 4139,
};
// The nine rows' labels and drop-down lists, row by row.
inline constexpr int kVyrForceLabelIds[9] = {2492, 2493, 2494, 2495, 2496, 2497, 2498, 2499, 2508};
inline constexpr int kVyrForceComboIds[9] = {2500, 2501, 2502, 2503, 2504, 2505, 2506, 2507, 2509};

// "Force Logical Input".
enum EVyrForceLogicalDlg : int
{
    IDD_VYR_FORCE_LOGICAL = 262,
    IDC_VYR_FLI_LIST = 3468,
    IDC_VYR_FLI_DOWNLOAD = 3469,
    IDC_VYR_FLI_REFRESH = 3470,
    IDC_VYR_FLI_LEGEND_DISABLED = 3576,
    IDC_VYR_FLI_LEGEND_ENABLED = 3577,
    IDC_VYR_FLI_LEGEND_FORCE_DISABLED = 3578,
    IDC_VYR_FLI_LEGEND_FORCE_ENABLED = 3579,
};

// "Pulse Physical Outputs".
enum EVyrPulseOutputsDlg : int
{
    IDD_VYR_PULSE_OUTPUTS = 284,
    IDC_VYR_PULSE_DOWNLOAD = 3491,
    IDC_VYR_PULSE_SELECT_ALL = 3493,
    IDC_VYR_PULSE_REMOVE_ALL = 3494,
    IDC_VYR_PULSE_NAME_FIRST = 3500, // OUT1 to OUT7: 3500 to 3506
    IDC_VYR_PULSE_TRIP = 3508,
    IDC_VYR_PULSE_OUT_FIRST = 3509, // OUT1 to OUT7: 3509 to 3515
    IDC_VYR_PULSE_OUT7_LABEL = 3517,
};

// "Sealed In Alarms".
enum EVyrSealedInAlarmsDlg : int
{
    IDD_VYR_SEALED_IN_ALARMS = 269,
    IDC_VYR_SEALED_LIST = 3580,
    IDC_VYR_SEALED_DOWNLOAD = 3581,
    IDC_VYR_SEALED_DEENERGIZE_ALL = 3582,
    IDC_VYR_SEALED_LEGEND_OFF = 3583,
    IDC_VYR_SEALED_LEGEND_ON = 3584,
    IDC_VYR_SEALED_LEGEND_UNAVAILABLE = 3585,
};

// "Set/Clear ULO's".
enum EVyrSetClrUloDlg : int
{
    IDD_VYR_SET_CLEAR_ULOS = 265,
    IDC_VYR_ULO_DOWNLOAD = 3492,
    IDC_VYR_ULO_REFRESH = 3691,
};
inline constexpr int kVyrUloLabelIds[9] = {3527, 3528, 3529, 3530, 3531, 3532, 3533, 3534, 3535};
inline constexpr int kVyrUloComboIds[9] = {3536, 3537, 3539, 3541, 3543, 3545, 3547, 3549, 3551};
} // namespace vyr
