#pragma once

// The ids of the program's shared controls and small dialogs. Windows keep their own control ids in their area's
// header; the same number may stand for other controls in other templates.

// The drop-down that an editable list opens over a cell.
inline constexpr int IDC_INPLACE_COMBO = 3471;

// The setting value editor.
enum ESettingValueDlg : int
{
    IDD_SETTING_VALUE = 159,
    IDC_VALUE_SPIN = 1170,
    IDC_VALUE_LABEL = 1171,
    IDC_VALUE_EDIT = 1172,
    IDC_VALUE_LIST = 1173,
    IDC_VALUE_RANGE = 1327,
    IDC_VALUE_SPARE_LABEL = 3917,
};
