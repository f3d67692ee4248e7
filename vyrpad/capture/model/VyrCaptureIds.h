#pragma once

// The dialog templates of the VYR curve transfer, load profile and waveform capture records windows and their control
// ids, as the plug-in numbers them. The numbers may be the program's for other dialogs: the plug-in's templates are
// its own.

namespace vyr
{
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
