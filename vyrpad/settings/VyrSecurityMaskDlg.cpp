/*
 * Lets the user edit a group mask and reports whether it really changed, putting the opening mask
 * back if not.
 */
#include "VyrSecurityMaskDlg.h"

#include "vyrpad/settings/model/VyrSettingsIds.h"

#include "vyrpad/controls/model/ControlStrings.h"

#include "quorel/common/GlobalRegisterRules.h"

namespace vyr
{
namespace
{
// The plug-in's off and on words (strings 45145 and 40236), each after a blank.
const GlobalRegisterRules::CMaskTexts& VyrMaskTexts()
{
    // Loaded on the first call and then kept for later dialogs.
    static const GlobalRegisterRules::CMaskTexts texts{" " + LoadVyrString(45145), " " + LoadVyrString(40236)};
    return texts;
}
} // namespace

CVyrSecurityMaskDlg::CVyrSecurityMaskDlg(QWidget* pParentWnd)
    : CGroupMaskDlg(IDD_VYR_SECURITY_MASK, GlobalRegisterRules::TSecurityMaskRules<&VyrMaskTexts>{}, pParentWnd)
{
}

int CVyrSecurityMaskDlg::DoModal()
{
    const uint32_t dwOpened = m_dwMask;
    const bool bOk = CDialog::DoModal() == IDOK;
    if (bOk && m_dwMask != dwOpened)
        return 1;
    // Cancel drops the edits: opened with 3 and left at 1, the mask is 3 again.
    m_dwMask = dwOpened;
    return 2;
}
} // namespace vyr
