#include "VyrSecurityMaskDlg.h"

#include "vyrpad/settings/model/VyrSettingsIds.h"

#include "quorel/common/GlobalRegisterRules.h"

namespace vyr
{
CVyrSecurityMaskDlg::CVyrSecurityMaskDlg(QWidget* pParentWnd)
    : CGroupMaskDlg(IDD_VYR_SECURITY_MASK, GlobalRegisterRules::CSecurityMaskRules{}, pParentWnd)
{
}

int CVyrSecurityMaskDlg::DoModal()
{
    const uint32_t dwOpened = m_dwMask;
    const bool bOk = CDialog::DoModal() == IDOK;
    if (bOk && m_dwMask != dwOpened)
        return 1;
    m_dwMask = dwOpened;
    return 2;
}
} // namespace vyr
