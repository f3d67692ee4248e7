#pragma once

#include "platform/ui/Dialog.h"

#include <cstdint>
#include <string>

// The security mask dialog (template 211): the sixteen groups of the 4xxxx control block, each a field that a
// click switches between " On  " and " Off" (a set bit). The caller sets the caption and the mask and takes the
// mask back after IDOK.
class CSecurityMaskDlg : public CDialog
{
public:
    static constexpr int kTemplate = 211;

    explicit CSecurityMaskDlg(QWidget* pParentWnd = nullptr);

    uint32_t m_dwMask = 0;
    std::string m_strCaption = "Global Register Mapping";

protected:
    void BuildTemplate(CDialogTemplate& t) override;
    bool OnInitDialog() override;
    bool OnCommand(int nID, int nCode) override;
};
