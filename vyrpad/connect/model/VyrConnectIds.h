#pragma once

// The dialog templates of the VYR password, Enter String and Unit Information dialogs and their control ids,
// as the plug-in numbers them. The numbers may be the program's for other dialogs: the plug-in's templates are its own.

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

// "Unit Information": product, catalog, CPU, DSP, front panel, rear comm, serial number (1072 to 1078).
enum EVyrUnitInfoDlg : int
{
    IDD_VYR_UNIT_INFO = 151,
    IDC_UNIT_PRODUCT = 1072,
    IDC_UNIT_SERIAL = 1078,
};
} // namespace vyr
