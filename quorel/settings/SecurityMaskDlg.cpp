#include "SecurityMaskDlg.h"

#include "quorel/common/GlobalRegisterRules.h"

CSecurityMaskDlg::CSecurityMaskDlg(QWidget* pParentWnd)
    : CGroupMaskDlg(kTemplate, GlobalRegisterRules::CSecurityMaskRules{}, pParentWnd)
{
}
