#pragma once

#include "quorel/connect/model/EnterStringCheck.h"

#include "platform/ui/Dialog.h"

#include <string>

// The "Enter String" dialog (template 170): asks for one or two texts. The caller sets the caption, the labels,
// which edits are shown, the text length and the check kind, and reads m_strFirst and m_strSecond after IDOK.
// A first text that fails its check is refused with a message and the dialog ends as cancelled.
class CEnterStringDlg : public CDialog
{
public:
    explicit CEnterStringDlg(QWidget* pParentWnd = nullptr);

    std::string m_strCaption;
    int m_bShowFirst = 0;
    int m_bShowSecond = 0;
    int m_bLongText = 0;       // 1: both edits take up to 40 characters; 0: up to 15
    int m_nCheck = kCheckNone; // EEnterStringCheck, applied to m_strFirst
    std::string m_strFirst;    // input and result
    std::string m_strSecond;   // input and result
    std::string m_strLabel1;
    std::string m_strLabel2;
    std::string m_strLabel3;
    int m_bMaskFirst = 0; // 1: the first edit shows '*' even when the second is hidden

protected:
    void BuildTemplate(CDialogTemplate& t) override;
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
};
