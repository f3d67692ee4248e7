/*
 * Offers five check boxes whose states travel to and from the public members through
 * DoDataExchange. EnableClasses keeps the four class boxes in step with NONE, once when the dialog
 * opens and again after each click on NONE.
 */
#include "ChangeClassDlg.h"

#include "quorel/settings/model/SettingsIds.h"

#include "platform/ui/ControlStyles.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/UiCodes.h"

CChangeClassDlg::CChangeClassDlg(QWidget* pParentWnd) : CDialog(IDD_CHANGE_CLASS, pParentWnd) {}

void CChangeClassDlg::BuildTemplate(CDialogTemplate& t)
{
    t.Caption("Change Class Assignment").DialogSize(200, 110);
    t.BeginGroup(IDC_STATIC, "Select Classes to be assigned");
    t.Row()
        .Check(IDC_CLASS_0, "Class 0", BS_AUTOCHECKBOX | WS_TABSTOP)
        .Check(IDC_CLASS_1, "Class 1", BS_AUTOCHECKBOX | WS_TABSTOP)
        .Check(IDC_CLASS_2, "Class 2", BS_AUTOCHECKBOX | WS_TABSTOP);
    t.Row()
        .Check(IDC_CLASS_3, "Class 3", BS_AUTOCHECKBOX | WS_TABSTOP)
        .Check(IDC_CLASS_NONE, "NONE", BS_AUTOCHECKBOX | WS_TABSTOP)
        .Stretch();
    t.EndGroup();
    t.Row().Stretch();
    t.Row().Stretch().Button(IDOK, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP).Button(IDCANCEL, "Cancel", WS_TABSTOP);
}

bool CChangeClassDlg::OnInitDialog()
{
    const bool bResult = CDialog::OnInitDialog();
    // This must follow the base call, because EnableClasses reads the NONE box itself and not
    // m_bNone, so the box needs its initial tick first.
    EnableClasses();
    return bResult;
}

void CChangeClassDlg::DoDataExchange(CDataExchange* pDX)
{
    // Disabled boxes are exchanged like the others, so a class member can be 1 while m_bNone is 1.
    // A reader of the result has to look at m_bNone first.
    DDX_Check(pDX, IDC_CLASS_0, m_bClass0);
    DDX_Check(pDX, IDC_CLASS_1, m_bClass1);
    DDX_Check(pDX, IDC_CLASS_2, m_bClass2);
    DDX_Check(pDX, IDC_CLASS_3, m_bClass3);
    DDX_Check(pDX, IDC_CLASS_NONE, m_bNone);
}

bool CChangeClassDlg::OnCommand(int nID, int nCode)
{
    // The automatic box has changed its state before the click arrives, so EnableClasses sees the
    // new one.
    if (nID == IDC_CLASS_NONE && nCode == BN_CLICKED)
    {
        EnableClasses();
        return true;
    }
    return CDialog::OnCommand(nID, nCode);
}

void CChangeClassDlg::EnableClasses()
{
    const bool bClasses = IsDlgButtonChecked(IDC_CLASS_NONE) != BST_CHECKED;
    for (int nID : {IDC_CLASS_0, IDC_CLASS_1, IDC_CLASS_2, IDC_CLASS_3})
        EnableDlgItem(nID, bClasses);
}
