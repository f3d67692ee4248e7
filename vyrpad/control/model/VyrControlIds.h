#pragma once

// The dialog template of the VYR Clock dialog and its control ids, as the plug-in numbers them. The numbers may be
// the program's for other dialogs: the plug-in's templates are its own.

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
} // namespace vyr
