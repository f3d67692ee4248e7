#pragma once

#include "platform/ui/GroupMaskDlg.h"

namespace vyr
{
// The security mask (template 211): the sixteen groups of the 4xxxx control block, each a field that a click
// switches between " On  " and " Off" (a set bit: the group is off). The opener sets the caption and the mask;
// DoModal is 1 after OK when the mask differs from the one it opened with (then m_dwMask is the new mask), else 2.
class CVyrSecurityMaskDlg : public CGroupMaskDlg
{
public:
    explicit CVyrSecurityMaskDlg(QWidget* pParentWnd = nullptr);

    int DoModal() override;
};
} // namespace vyr
