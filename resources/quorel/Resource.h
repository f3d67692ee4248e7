#pragma once

// The numeric ids of the program's resources, as the system numbers them: menus, dialog templates and their
// controls, commands, strings and status-bar indicators. Texts, menus and keys themselves are in strings.txt
// and menus.txt beside this file.

// Menus and accelerator tables.
enum EMenuResource : int
{
    IDR_MAINFRAME = 128, // the KZR family's menu and the main window's keys
    IDR_VYRMENU = 129,   // the VYR plug-in's menu
    IDR_LMOXMENU = 130,  // the LMOX plug-in's menu
};

// Commands of the framework and the application.
enum ECommandId : int
{
    ID_FILE_SAVE = 57603,
    ID_APP_ABOUT = 57664,
    ID_HELP_FINDER = 57667,
    ID_CONTEXT_HELP = 57669,
    ID_HELP = 57670,
    ID_DEFAULT_HELP = 57671,
    // The items that the fault-recorder firmware renames.
    ID_FILE_EXPORT_OSCILLOGRAPHICS = 32772,
    ID_MONITORING_OSC_ACQUISITION = 32778,
    ID_CONTROL_OSC_START = 32799,
    ID_CONTROL_OSC_STOP = 32800,
};

// Strings.
enum EStringId : int
{
    IDS_BUILD_NUMBER = 135,
    IDS_VERSION = 41000,
    IDS_ABOUT_DISCLAIMER = 45725,
    IDS_ABOUT_DISCLAIMER2 = 45726,
    AFX_IDS_APP_TITLE = 57344,
};

// Status-bar indicators; each is also the string of its pane's first text.
enum EIndicatorId : int
{
    ID_INDICATOR_CATALOG = 59142,
    ID_INDICATOR_SERIAL = 59143,
    ID_INDICATOR_UNIT = 59144,
    ID_INDICATOR_CPU = 59145,
    ID_INDICATOR_STATUS = 59146,
    ID_INDICATOR_NAME = 59147,
};

// The About box.
enum EAboutDlg : int
{
    IDD_ABOUTBOX = 100,
    IDC_ABOUT_DISCLAIMER = 2967,
    IDC_ABOUT_DISCLAIMER2 = 2969,
    IDC_ABOUT_VERSION = 2977,
    IDC_ABOUT_BUILD = 3653,
};

// The operating-mode dialog of start-up.
enum EOperatingModeDlg : int
{
    IDD_OPERATING_MODE = 143,
    IDC_MODE_GROUP = 1030,
    IDC_MODE_OFFLINE = 1031,
    IDC_MODE_DIRECT = 1032,
    IDC_MODE_REMOTE = 1033,
    IDC_MODE_VERSION = 2975,
    IDB_SPLASH = 133,
};
