#pragma once

// The monitor windows of the VYR plug-in: their templates and the controls their rules write, as the plug-in
// numbers them. The refresh command and the two report buttons are the same in every metering window.

namespace vyr
{
enum EVyrMonitorDlg : int
{
    IDD_VYR_DIFFERENTIAL_VALUES = 206,
    IDD_VYR_LOAD_VALUES = 248,
    IDD_VYR_DEMAND_VALUES = 249,
    IDD_VYR_MAXMIN_DEMAND = 250,
    IDD_VYR_PHYSICAL_IO = 251,
    IDD_VYR_LOGICAL_INPUTS = 252,
    IDD_VYR_LOGICAL_OUTPUTS = 253,
    IDD_VYR_ACQUISITION_STATUS = 267,

    // The command the poll sends a monitor window.
    ID_VYR_MONITOR_REFRESH = 2000,
    IDC_VYR_PRINT_SCREEN = 3691,
    IDC_VYR_SAVE_TO_FILE = 3692,
};

// "Load Values": the phase-to-phase labels beside the first three voltage rows, which greys with the voltage
// group like every other text in it.
enum EVyrLoadValuesDlg : int
{
    IDC_VYR_LOAD_KVAB = 3430,
    IDC_VYR_LOAD_KVAC = 3433,
    IDC_VYR_LOAD_KVCA = 3459,
};

// "Acquisition Status".
enum EVyrAcquisitionStatusDlg : int
{
    IDC_ACQ_RECORD_TYPE = 3554,
    IDC_ACQ_STATUS = 3555,
    IDC_ACQ_REMAINING = 3556,
    IDC_ACQ_SINGLE_SHOT = 3557,
    IDC_ACQ_APPEND = 3558,
};

// "Physical I/O": the two lists and the hidden frames their legends' lamps are drawn over.
enum EVyrPhysicalIODlg : int
{
    IDC_VYR_PHYSICAL_INPUT_LIST = 3544,
    IDC_VYR_PHYSICAL_OUTPUT_LIST = 3546,
    IDC_VYR_PHYSICAL_INPUT_OFF = 3548,
    IDC_VYR_PHYSICAL_INPUT_ON = 3550,
    IDC_VYR_PHYSICAL_INPUT_UNAVAILABLE = 3586,
    IDC_VYR_PHYSICAL_OUTPUT_OFF = 3552,
    IDC_VYR_PHYSICAL_OUTPUT_ON = 3553,
    IDC_VYR_PHYSICAL_OUTPUT_UNAVAILABLE = 3587,
};

// "Logical Input Status" and "Logical Output Status".
enum EVyrLogicalStatusDlg : int
{
    IDC_VYR_LOGICAL_INPUT_LIST = 3462,
    IDC_VYR_LOGICAL_INPUT_OFF = 3520,
    IDC_VYR_LOGICAL_INPUT_ON = 3521,
    IDC_VYR_LOGICAL_INPUT_UNAVAILABLE = 3522,
    IDC_VYR_LOGICAL_OUTPUT_LIST = 3522,
    IDC_VYR_LOGICAL_OUTPUT_OFF = 3523,
    IDC_VYR_LOGICAL_OUTPUT_ON = 3524,
    IDC_VYR_LOGICAL_OUTPUT_UNAVAILABLE = 3525,
};
} // namespace vyr
