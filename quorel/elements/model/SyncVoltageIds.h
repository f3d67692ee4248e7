#pragma once

// The templates and control ids of the "Synchronism Check" and "Voltage" dialogs, as the system numbers them.

// "Synchronism Check": the 25 (SYNC) element.
enum ESyncCheckDlg : int
{
    IDD_SYNC_CHECK = 164,
    IDC_25_SELECT = 1270,
    IDC_25_DEAD_BUS_LIVE_LINE = 1271,
    IDC_25_LIVE_BUS_DEAD_LINE = 1272,
    IDC_25_DEAD_BUS_DEAD_LINE = 1273,
    IDC_25_VOLTAGE_DIFFERENCE = 1274,
    IDC_25_ANGLE_DIFFERENCE = 1275,
    IDC_25_SYNC_TIME = 1276,
    IDC_25_SLIP_FREQUENCY = 1277,
    IDC_25_PHASE_SELECT = 1278,
    IDC_25_DEAD_VOLTAGE = 1279,
    IDC_25_LIVE_VOLTAGE = 1280,
    IDC_25_DEAD_TIME = 1281,
    IDC_79_25_SUPERVISION = 1282,
    IDC_25_SYNC_FAIL_TIME = 1283,
    IDC_25_BREAKER_CLOSE_TIME = 3650,
    // Caption labels: 2030 + (value label - 1270); the breaker close time's own.
    IDC_25_SELECT_CAPTION = 2030,
    IDC_25_SYNC_FAIL_TIME_CAPTION = 2043,
    IDC_25_BREAKER_CLOSE_TIME_CAPTION = 3646,
};

// "Voltage": 27, 59, 59G and 47 (template 165), or 27 alone for the KZR4300X family (template 277). Each element
// has a select, a pickup and a time delay; the caption label of value label v is v + 754.
enum EVoltageDlg : int
{
    IDD_VOLTAGE = 165,
    IDD_VOLTAGE_ALT = 277,
    IDC_27_SELECT = 1290,
    IDC_27_PICKUP = 1291,
    IDC_27_DELAY = 1292,
    IDC_59_SELECT = 1293,
    IDC_59_PICKUP = 1294,
    IDC_59_DELAY = 1295,
    IDC_59G_SELECT = 1296,
    IDC_59G_PICKUP = 1297,
    IDC_59G_DELAY = 1298,
    IDC_47_SELECT = 1299,
    IDC_47_PICKUP = 1300,
    IDC_47_DELAY = 1301,
    IDC_27_SELECT_CAPTION = 2044,
    IDC_47_DELAY_CAPTION = 2055,
};
inline constexpr int kVoltageCaptionOffset = 754;
