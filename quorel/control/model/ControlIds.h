#pragma once

// The dialog templates of the control windows and their control ids, as the system numbers them.

// The breaker command's confirmation: the breaker state line and the instruction line.
enum EBreakerConfirmDlg : int
{
    IDD_BREAKER_CONFIRM = 266,
    IDC_BREAKER_STATE = 3540,
    IDC_BREAKER_PROMPT = 3542,
};

// "Clock": the computer's date and time beside the relay's, sent to or read from the relay.
enum EClockDlg : int
{
    IDD_CLOCK = 171,
    IDC_CLOCK_DOWNLOAD = 1458,
    IDC_CLOCK_UPLOAD = 1459,
    IDC_CLOCK_COMPUTER_DATE = 1460,
    IDC_CLOCK_COMPUTER_TIME = 1461,
    IDC_CLOCK_RELAY_DATE = 1462,
    IDC_CLOCK_RELAY_TIME = 1463,
    IDC_CLOCK_TAKE_DATE = 1464,
    IDC_CLOCK_TAKE_TIME = 1465,
};

// "Force Physical Inputs" / "Force Physical Outputs": one label and one drop-down list per contact.
enum EForcePhysicalInputsDlg : int
{
    IDD_FORCE_PHYSICAL = 260,
    IDC_FORCE_LABEL_FIRST = 2492, // 2492 to 2499
    IDC_FORCE_COMBO_FIRST = 2500, // 2500 to 2507
    IDC_FORCE_GROUP = 3538,
};

// "Pulse Physical Outputs": a check box per output contact, the names of OUT1 to OUT8.
enum EPulseOutputsDlg : int
{
    IDD_PULSE_OUTPUTS = 263,
    IDC_PULSE_DOWNLOAD = 3491,
    IDC_PULSE_SELECT_ALL = 3493,
    IDC_PULSE_REMOVE_ALL = 3494,
    IDC_PULSE_OUT_NAME_FIRST = 3500, // 3500 to 3507: names of OUT1 to OUT8
    IDC_PULSE_TRIP = 3508,
    IDC_PULSE_OUT_FIRST = 3509, // 3509 to 3516: OUT1 to OUT8
    IDC_PULSE_OUT7_LABEL = 3517,
    IDC_PULSE_OUT8_LABEL = 3518,
    IDC_PULSE_CLOSE = 3525,
    IDC_PULSE_CLOSE_LABEL = 3526,
};

// "Set/Clear ULO's": a label, a lamp and a drop-down per user logical output.
enum ESetClrULODlg : int
{
    IDD_SET_CLEAR_ULOS = 265,
    IDC_ULO_DOWNLOAD = 3492,
    IDC_ULO_REFRESH = 3641,
};
// The labels and drop-downs of ULO1 to ULO16, in ULO order.
inline constexpr int kUloLabelIds[16] = {3527, 3528, 3529, 3530, 3531, 3532, 3533, 3534,
                                         3535, 3538, 3540, 3542, 3544, 3546, 3548, 3550};
inline constexpr int kUloComboIds[16] = {3536, 3537, 3539, 3541, 3543, 3545, 3547, 3549,
                                         3551, 3552, 3553, 3554, 3555, 3556, 3557, 3558};

// "Force Logical Input": the list of the forced logical inputs and its legend.
enum EForceLogicalInputDlg : int
{
    IDD_FORCE_LOGICAL_INPUT = 262,
    IDC_FLI_LIST = 3468,
    IDC_FLI_DOWNLOAD = 3469,
    IDC_FLI_REFRESH = 3470,
    IDC_FLI_LEGEND_OFF = 3576, // 3576 to 3579: off, on, forced off, forced on
};

// "Sealed In Alarms": the list of the resettable logical outputs and its legend.
enum ESealedInAlarmsDlg : int
{
    IDD_SEALED_IN_ALARMS = 269,
    IDC_SEALED_LIST = 3580,
    IDC_SEALED_DOWNLOAD = 3581,
    IDC_SEALED_DEENERGIZE_ALL = 3582,
    IDC_SEALED_LEGEND_OFF = 3583,
    IDC_SEALED_LEGEND_ON = 3584,
    IDC_SEALED_LEGEND_UNAVAILABLE = 3585,
};
