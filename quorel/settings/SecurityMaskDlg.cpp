#include "SecurityMaskDlg.h"

#include "quorel/common/GlobalRegisterRules.h"

#include "resources/quorel/Resource.h"

#include "platform/ResourceModule.h"

namespace
{
// The program's off and on words, each after a blank.
const GlobalRegisterRules::CMaskTexts& MaskTexts()
{
    static const GlobalRegisterRules::CMaskTexts texts{" " + LoadString(IDS_MASK_OFF), " " + LoadString(IDS_MASK_ON)};
    return texts;
}
} // namespace

CSecurityMaskDlg::CSecurityMaskDlg(QWidget* pParentWnd)
    : CGroupMaskDlg(kTemplate, GlobalRegisterRules::TSecurityMaskRules<&MaskTexts>{}, pParentWnd)
{
}
