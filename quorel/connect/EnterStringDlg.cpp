#include "EnterStringDlg.h"

#include "quorel/connect/model/ConnectIds.h"

#include "platform/ui/ControlStyles.h"
#include "platform/ui/ControlText.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MessageBoxService.h"

#include <QLineEdit>

CEnterStringDlg::CEnterStringDlg(QWidget* pParentWnd) : CDialog(IDD_ENTER_STRING, pParentWnd) {}

void CEnterStringDlg::BuildTemplate(CDialogTemplate& t)
{
    t.Caption("Enter String").DialogSize(200, 96);
    t.Row().Text(IDC_ENTER_LABEL3, "Lable 3").Size(180, 8);
    t.Row().Text(IDC_ENTER_LABEL1, "Label 1").Size(180, 8);
    t.Row().Edit(IDC_ENTER_FIRST, ES_LEFT | ES_AUTOHSCROLL | WS_TABSTOP).Size(180, 12);
    t.Row().Text(IDC_ENTER_LABEL2, "Label 2").Size(180, 8);
    t.Row().Edit(IDC_ENTER_SECOND, ES_LEFT | ES_AUTOHSCROLL | WS_TABSTOP).Size(180, 12);
    t.Row().Stretch().Button(IDOK, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP).Button(IDCANCEL, "Cancel", WS_TABSTOP);
}

void CEnterStringDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_ENTER_FIRST, m_strFirst);
    DDX_Text(pDX, IDC_ENTER_SECOND, m_strSecond);
    DDX_Text(pDX, IDC_ENTER_LABEL1, m_strLabel1);
    DDX_Text(pDX, IDC_ENTER_LABEL2, m_strLabel2);
    DDX_Text(pDX, IDC_ENTER_LABEL3, m_strLabel3);
}

bool CEnterStringDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    auto* first = GetDlgItemAs<QLineEdit>(IDC_ENTER_FIRST);
    auto* second = GetDlgItemAs<QLineEdit>(IDC_ENTER_SECOND);
    const int nLimit = m_bLongText ? CEnterStringCheck::kLongLimit : CEnterStringCheck::kShortLimit;
    LimitEditText(first, nLimit);
    LimitEditText(second, nLimit);
    if (m_bShowFirst && m_bShowSecond)
    {
        SetEditMasked(first);
        SetEditMasked(second);
    }
    if (m_bMaskFirst)
        SetEditMasked(first);
    SetWindowText(m_strCaption);

    ShowDlgItem(IDC_ENTER_FIRST, m_bShowFirst != 0);
    ShowDlgItem(IDC_ENTER_SECOND, m_bShowSecond != 0);
    GotoDlgCtrl(m_bShowFirst ? IDC_ENTER_FIRST : IDC_ENTER_SECOND);
    return false;
}

void CEnterStringDlg::OnOK()
{
    if (!UpdateData(true))
        return;
    if (!CEnterStringCheck::Passes(m_nCheck, m_strFirst))
    {
        // The caller keeps its old value; the user opens the dialog again.
        MessageBox(CEnterStringCheck::kRefusedText, CEnterStringCheck::kRefusedCaption, MB_ICONEXCLAMATION);
        EndDialog(IDCANCEL);
        return;
    }
    EndDialog(IDOK);
}
