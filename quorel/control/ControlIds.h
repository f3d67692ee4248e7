#pragma once

// The dialog templates of the control windows and their control ids, as the system numbers them.

// The breaker command's confirmation: the breaker state line and the instruction line.
enum EBreakerConfirmDlg : int
{
    IDD_BREAKER_CONFIRM = 266,
    IDC_BREAKER_STATE = 3540,
    IDC_BREAKER_PROMPT = 3542,
};
