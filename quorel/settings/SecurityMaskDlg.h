#pragma once

#include "platform/ui/GroupMaskDlg.h"

// The security mask dialog (template 211): the sixteen groups of the 4xxxx control block, each a field that a
// click switches between " On  " and " Off" (a set bit). The caller sets the caption and the mask and takes the
// mask back after IDOK.
class CSecurityMaskDlg : public CGroupMaskDlg
{
public:
    static constexpr int kTemplate = 211;

    explicit CSecurityMaskDlg(QWidget* pParentWnd = nullptr);
};
