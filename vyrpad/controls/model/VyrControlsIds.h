#pragma once

// The template and control ids of the plug-in's shared controls and small dialogs, with the numbers they have
// always had. The plug-in's ids are its own: the same number may stand for another window in the program.
namespace vyr
{
enum EControlsTemplate : int
{
    IDD_VYR_SETTING_VALUE = 136, // value entry dialog
    IDD_SETTING_CHOICE = 195,    // a value cell's choice dialog
    IDD_SETTING_NUMBER = 196,    // a value cell's numeric dialog
    IDD_VYR_REGISTER = 218,      // "User Definable Register"
};

enum EControlsControl : int
{
    // Value entry (136) and the choice dialog (195).
    IDC_VALUE_SPIN = 1325,
    IDC_VALUE_LABEL = 1326,
    IDC_VALUE_CHOICE = 1328,
    IDC_VALUE_RANGE = 1329,
    IDC_VALUE_EDIT = 1172,
    IDC_CHOICE_LABEL = 2900,
    // Numeric dialog (196).
    IDC_NUMBER_EDIT = 2902,
    IDC_NUMBER_LABEL = 2903,
    IDC_NUMBER_RANGE = 2904,
    // Register dialog (218): the title; the value texts in value order are 2989, 2984 to 2988.
    IDC_REGISTER_TITLE = 2983,
    IDC_REGISTER_SOURCE = 2984,
    IDC_REGISTER_SCALE = 2989,
    // The drop-down a control list opens over a cell.
    IDC_VYR_INPLACE_COMBO = 45409,
};
} // namespace vyr
