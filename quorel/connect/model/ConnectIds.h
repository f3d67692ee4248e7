#pragma once

// The dialog templates of the connection windows and their control ids, as the system numbers them.

// "Comm Port Setup": port, baud, frame, unit address, Connect and the code-operated switch.
enum ECommPortSetupDlg : int
{
    IDD_COMM_PORT_SETUP = 149,
    IDC_COMM_BAUD = 1065,
    IDC_COMM_FRAME = 1066,
    IDC_COMM_PORT = 1067,
    IDC_COMM_UNIT_ADDRESS = 1068,
    IDC_COMM_CONNECT = 1069,
    IDC_COMM_COS = 3600,
};

// "Unit Address": connects again under another unit address on the same port.
enum EUnitAddressDlg : int
{
    IDD_UNIT_ADDRESS = 151,
    IDC_UNIT_ADDRESS = 1070,
    IDC_UNIT_ADDRESS_CONNECT = 1071,
};

// "Unit Information": the connected relay's identity in seven read-only lines.
enum EUnitInformationDlg : int
{
    IDD_UNIT_INFORMATION = 152,
    IDC_UNIT_PRODUCT_ID = 1072,
    IDC_UNIT_CATALOG = 1073,
    IDC_UNIT_CPU_VERSION = 1074,
    IDC_UNIT_DSP_VERSION = 1075,
    IDC_UNIT_FRONT_PANEL_VERSION = 1076,
    IDC_UNIT_REAR_COMM_VERSION = 1077,
    IDC_UNIT_SERIAL_NUMBER = 1078,
};

// "Password": the relay password before a write.
enum EPasswordDlg : int
{
    IDD_PASSWORD = 168,
    IDC_PASSWORD = 1346,
    IDC_PASSWORD_CHANGE = 2776,
    IDC_PASSWORD_REMEMBER = 4142,
};

// "Enter String": one or two texts with labels.
enum EEnterStringDlg : int
{
    IDD_ENTER_STRING = 170,
    IDC_ENTER_FIRST = 1412,
    IDC_ENTER_SECOND = 1413,
    IDC_ENTER_LABEL1 = 1414,
    IDC_ENTER_LABEL2 = 1415,
    IDC_ENTER_LABEL3 = 1416,
};

// "Terminal": a line terminal on the open port for a code-operated switch or a modem.
enum ETerminalDlg : int
{
    IDD_TERMINAL = 227,
    IDC_TERMINAL_EDIT = 2959,
    IDC_TERMINAL_CTRL_KEY = 3588,
    IDC_TERMINAL_DISCONNECT = 3589,
    IDC_TERMINAL_ECHO = 3602,
    // The poll timer of the port.
    IDT_TERMINAL_POLL = 350,
};

// "Modem Location": the phone book of modem sites, dialing and the modem's initialisation string.
enum ERemoteAccessDlg : int
{
    IDD_REMOTE_ACCESS = 279,
    IDC_REMOTE_PHONE_LIST = 3643,
    IDC_REMOTE_ADD = 3644,
    IDC_REMOTE_EDIT = 3641,
    IDC_REMOTE_DELETE = 3741,
    IDC_REMOTE_SAVE = 3657,
    IDC_REMOTE_DIAL = 3645,
    IDC_REMOTE_ADVANCED = 3564,
    IDC_REMOTE_DIAL_MODE = 3590, // the "Dial Mode" group box
    IDC_REMOTE_TONE_DIAL = 3591,
    IDC_REMOTE_PULSE_DIAL = 3592,
    IDC_REMOTE_COS = 3600,
    IDC_REMOTE_PORT = 2880,
    IDC_REMOTE_DIAL_STRING = 2879,
    IDC_REMOTE_BAUD = 3654,
    IDC_REMOTE_FRAME = 3655,
    IDC_REMOTE_UNIT_ADDRESS = 3656,
    // The poll timer of a dial.
    IDT_REMOTE_DIAL_POLL = 300,
};

// The phone-book entry of "Modem Location"'s Add and Edit.
enum EPhoneEntryDlg : int
{
    IDD_PHONE_ENTRY = 280,
    IDC_ENTRY_DESCRIPTION = 3647,
    IDC_ENTRY_PHONE_NUMBER = 3648,
    IDC_ENTRY_BAUD = 3649,
    IDC_ENTRY_FRAME = 3650,
    IDC_ENTRY_UNIT_ADDRESS = 3651,
    IDC_ENTRY_COS = 3600,
    IDC_ENTRY_PORT = 2880,
};

// "Modem Initialization String": the text sent to the modem before every dial.
enum EModemInitDlg : int
{
    IDD_MODEM_INIT = 273,
    IDC_MODEM_INIT_STRING = 3601,
};
