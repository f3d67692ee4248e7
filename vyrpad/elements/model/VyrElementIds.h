#pragma once

// The template and control ids of the VYR element dialogs and the settings group pages, as the plug-in has always
// numbered them. The winding dialogs' value and label ids are listed in their rules' tables.
namespace vyr
{
enum EVyrElementIds : int
{
    // The settings group pages' templates and the Breaker Fail page.
    IDD_VYR_PRIMARY_PAGE = 130,
    IDD_VYR_ALTERNATE1_PAGE = 138,
    IDD_VYR_ALTERNATE2_PAGE = 139,
    IDD_VYR_BREAKER_FAIL_PAGE = 221,
    // The element buttons of the Primary page (Alternate 1: 1384 to 1388, Alternate 2: 1389 to 1393).
    IDC_VYR_PRIMARY_DIFFERENTIAL = 1144,
    IDC_VYR_PRIMARY_WINDING1 = 1145,
    IDC_VYR_PRIMARY_WINDING2 = 1146,
    IDC_VYR_PRIMARY_WINDING3 = 1147,
    IDC_VYR_PRIMARY_GROUND = 1148,
    IDC_VYR_ALTERNATE1_DIFFERENTIAL = 1384,
    IDC_VYR_ALTERNATE2_DIFFERENTIAL = 1389,

    // The element dialogs.
    IDD_VYR_DIFFERENTIAL = 131,
    IDD_VYR_WINDING1_OVERCURRENT = 132,
    IDD_VYR_WINDING2_OVERCURRENT = 133,
    IDD_VYR_WINDING3_OVERCURRENT = 134,
    IDD_VYR_GROUND_OVERCURRENT = 135,

    // Differential (131): the curve's label, then every value's label just before its value.
    IDC_VYR_87T_CURVE_LABEL = 2901,
    IDC_VYR_87T_CURVE = 1149,
    IDC_VYR_87T_MIN_I_OPERATE_LABEL = 1150,
    IDC_VYR_87T_MIN_I_OPERATE = 1152,
    IDC_VYR_87T_PERCENT_SLOPE = 1154,
    IDC_VYR_87T_RESTRAINT_MODE = 1156,
    IDC_VYR_87T_2ND_HARMONIC = 1158,
    IDC_VYR_87T_5TH_HARMONIC = 1160,
    IDC_VYR_87T_ALL_HARMONIC = 1162,
    IDC_VYR_87H_I_OPERATE = 1164,
    IDC_VYR_87T1_TAP = 1166,
    IDC_VYR_87T2_TAP = 1168,
    IDC_VYR_87T3_TAP_LABEL = 1169,
    IDC_VYR_87T3_TAP = 1170,

    // Ground overcurrent (135): every label just before its value.
    IDC_VYR_51G_CURVE_LABEL = 2907,
    IDC_VYR_51G_CURVE = 1306,
    IDC_VYR_51G_PICKUP_LABEL = 1307,
    IDC_VYR_51G_PICKUP = 1308,
    IDC_VYR_51G_TIME = 1310,
    IDC_VYR_50G_CURVE = 1312,
    IDC_VYR_50G_PICKUP = 1314,
    IDC_VYR_50G_TIME = 1316,
    IDC_VYR_150G_ENABLE = 1318,
    IDC_VYR_150G_PICKUP = 1320,
    IDC_VYR_150G_DELAY = 1322,
};
} // namespace vyr
