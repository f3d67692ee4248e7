#pragma once

// The dialog templates of the frame area and their control ids, as the system numbers them.

// The About box.
enum EAboutDlg : int
{
    IDD_ABOUTBOX = 100,
    IDC_ABOUT_DISCLAIMER = 2967,
    IDC_ABOUT_DISCLAIMER2 = 2969,
    IDC_ABOUT_VERSION = 2977,
    IDC_ABOUT_BUILD = 3653,
};
