#include "VyrEnterStringDlg.h"

#include "vyrpad/connect/model/VyrConnectIds.h"

#include "platform/ui/ControlStyles.h"
#include "platform/ui/ControlText.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"

namespace vyr
{
CVyrEnterStringDlg::CVyrEnterStringDlg(QWidget* pParentWnd) : CDialog(IDD_VYR_ENTER_STRING, pParentWnd) {}

void CVyrEnterStringDlg::BuildTemplate(CDialogTemplate& t)
{
    t.Caption("Enter String").DialogSize(186, 98);
    t.Row().Text(IDC_VYR_ENTER_LABEL3, "Label 3").Size(170, 8);
    t.Row().Text(IDC_VYR_ENTER_LABEL1, "Label 1").Size(170, 8);
    t.Row().Edit(IDC_VYR_ENTER_FIRST, ES_LEFT | ES_AUTOHSCROLL | WS_TABSTOP).Size(170, 12);
    t.Row().Text(IDC_VYR_ENTER_LABEL2, "Label 2").Size(170, 8);
    t.Row().Edit(IDC_VYR_ENTER_SECOND, ES_LEFT | ES_AUTOHSCROLL | WS_TABSTOP).Size(170, 12);
    t.Row().Stretch().Button(IDOK, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP).Button(IDCANCEL, "Cancel", WS_TABSTOP);
}

void CVyrEnterStringDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_VYR_ENTER_FIRST, m_strFirst);
    DDX_Text(pDX, IDC_VYR_ENTER_SECOND, m_strSecond);
    DDX_Text(pDX, IDC_VYR_ENTER_LABEL1, m_strLabel1);
    DDX_Text(pDX, IDC_VYR_ENTER_LABEL2, m_strLabel2);
    DDX_Text(pDX, IDC_VYR_ENTER_LABEL3, m_strLabel3);
}

bool CVyrEnterStringDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    QWidget* first = GetDlgItem(IDC_VYR_ENTER_FIRST);
    QWidget* second = GetDlgItem(IDC_VYR_ENTER_SECOND);
    LimitEditText(first, kEditLimit);
    LimitEditText(second, kEditLimit);
    // Two texts asked for together are a password and its repetition.
    if (m_bShowFirst && m_bShowSecond)
    {
        SetEditMasked(first);
        SetEditMasked(second);
    }
    SetWindowText(m_strCaption);
    ShowDlgItem(IDC_VYR_ENTER_FIRST, m_bShowFirst != 0);
    ShowDlgItem(IDC_VYR_ENTER_SECOND, m_bShowSecond != 0);
    GotoDlgCtrl(m_bShowFirst || !m_bShowSecond ? IDC_VYR_ENTER_FIRST : IDC_VYR_ENTER_SECOND);
    return false;
}
} // namespace vyr
