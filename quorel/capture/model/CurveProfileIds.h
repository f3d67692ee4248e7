#pragma once

// The dialog templates of the programmable curve transfer and the load-profile retrieval and their control ids,
// as the system numbers them.

// "Load Profile": the progress of a load-profile retrieval.
enum ELoadProfileDlg : int
{
    IDD_LOAD_PROFILE = 270,
    IDC_PROFILE_NEXT_TIME = 3480,
    IDC_PROFILE_FIRST_TIME = 3481,
    IDC_PROFILE_FIRST_LABEL = 3482,
    IDC_PROFILE_NEXT_LABEL = 3483,
    IDC_PROFILE_STATUS = 3484,
};

// "Get Programmable Curve": the progress of a curve transfer; "Select Curve": the curve it moves.
enum ECurveDlgs : int
{
    IDD_PROG_CURVE_TRANSFER = 271,
    IDC_CURVE_PROGRESS = 3485,
    IDD_SELECT_CURVE = 272,
    IDC_CURVE_LIST = 3590,
};
