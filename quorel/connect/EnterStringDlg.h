#pragma once

#include "quorel/connect/model/EnterStringCheck.h"

#include "platform/ui/EnterStringDlgBase.h"

#include <string>

// The "Enter String" dialog (template 170): asks for one or two texts. The caller sets the caption, the labels,
// which edits are shown, the text length and the check kind, and reads m_strFirst and m_strSecond after IDOK.
// A first text that fails its check is refused with a message and the dialog ends as cancelled.
class CEnterStringDlg : public CEnterStringDlgBase
{
public:
    explicit CEnterStringDlg(QWidget* pParentWnd = nullptr);

    int m_bLongText = 0;       // 1: both edits take up to 40 characters; 0: up to 15
    int m_nCheck = kCheckNone; // EEnterStringCheck, applied to m_strFirst
    int m_bMaskFirst = 0;      // 1: the first edit shows '*' even when the second is hidden

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    int EditLimit() const override;
};
