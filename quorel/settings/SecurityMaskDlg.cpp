#include "SecurityMaskDlg.h"

#include "quorel/common/SecurityMaskRules.h"

CSecurityMaskDlg::CSecurityMaskDlg(QWidget* pParentWnd)
    : CGroupMaskDlg(kTemplate, GlobalRegisterRules::CSecurityMaskRules{}, pParentWnd)
{
}
