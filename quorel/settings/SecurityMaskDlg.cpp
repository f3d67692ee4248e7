#include "SecurityMaskDlg.h"

#include "quorel/common/GlobalRegisterRules.h"

CSecurityMaskDlg::CSecurityMaskDlg(QWidget* pParentWnd)
    : CGroupMaskDlg(kTemplate,
                    {GlobalRegisterRules::kGroups, GlobalRegisterRules::kFirstGroupField,
                     GlobalRegisterRules::kMaskTitle, &GlobalRegisterRules::GroupText,
                     &GlobalRegisterRules::ToggleGroup},
                    pParentWnd)
{
}
