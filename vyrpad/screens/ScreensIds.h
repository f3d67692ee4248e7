#pragma once

// The dialog templates of the VYR relay utility dialogs and their control ids, as the plug-in numbers them. The
// numbers may be the program's for other dialogs: the plug-in's templates are its own.

namespace vyr
{
// "Password": the relay password before a relay write.
enum EVyrPasswordDlg : int
{
    IDD_VYR_PASSWORD = 168,
    IDC_VYR_PASSWORD = 1346,
    IDC_VYR_PASSWORD_CHANGE = 2776,
    IDC_VYR_PASSWORD_REMEMBER = 4142,
};

// "Enter String": one or two texts with labels.
enum EVyrEnterStringDlg : int
{
    IDD_VYR_ENTER_STRING = 170,
    IDC_VYR_ENTER_LABEL1 = 2754,
    IDC_VYR_ENTER_LABEL2 = 2756,
    IDC_VYR_ENTER_LABEL3 = 2757,
    IDC_VYR_ENTER_FIRST = 2758,
    IDC_VYR_ENTER_SECOND = 2759,
};

// The catalog-number builders of a new off-line settings file and their firmware "Version" dialog.
enum EVyrCatalogBuilderDlg : int
{
    IDD_VYR6100X_CATALOG = 146,
    IDC_VYR6100X_CATALOG = 1002,
    IDC_VYR6100X_ADVANCED = 1024,
    IDC_VYR6100X_CONFIGURATION = 1020,
    IDD_VYR6100_CATALOG = 147,
    IDC_VYR6100_CATALOG = 1034,
    IDC_VYR6100_ADVANCED = 1046,
    IDC_VYR6100_MOUNTING = 1036,
    IDD_VYR_FIRMWARE_VERSION = 150,
    IDC_VYR_FIRMWARE_VERSION_LIST = 1026,
};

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

// "Waveform Capture Records": the relay's stored records, one saved to a capture file.
enum EVyrWaveCaptureRecordsDlg : int
{
    IDD_VYR_WAVE_CAPTURE_RECORDS = 268,
    IDC_VYR_WCAP_RECORD1 = 2125, // radio buttons "Record1:" to "Record8:", 2125 to 2132
    IDC_VYR_WCAP_RECORD8 = 2132,
    IDC_VYR_WCAP_SAVE = 3563,
    IDC_VYR_WCAP_TEXT1 = 3567, // the records' texts, 3567 to 3574
    IDC_VYR_WCAP_TEXT8 = 3574,
};

// "Load Profile": the progress of a load-profile retrieval.
enum EVyrLoadProfileDlg : int
{
    IDD_VYR_LOAD_PROFILE = 270,
    IDC_VYR_PROFILE_NEXT_TIME = 3480,
    IDC_VYR_PROFILE_FIRST_TIME = 3481,
    IDC_VYR_PROFILE_FIRST_LABEL = 3482,
    IDC_VYR_PROFILE_NEXT_LABEL = 3483,
    IDC_VYR_PROFILE_HEADLINE = 3484,
};

// "Get Programmable Curve": the progress of a curve transfer; "Select Curve": the curve it moves.
enum EVyrCurveDlgs : int
{
    IDD_VYR_PROG_CURVE_TRANSFER = 271,
    IDC_VYR_CURVE_PROGRESS = 3485,
    IDD_VYR_SELECT_CURVE = 272,
    IDC_VYR_CURVE_LIST = 3590,
};
} // namespace vyr
