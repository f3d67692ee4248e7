/*
 * Obtains a relay password for a caller, either straight from the password memory or by running
 * the modal dialog. OnOK hands the typed text to CVyrPasswordEntry, which checks its form and
 * stores it, and then runs the change step if that was both offered and ticked. The results wait
 * in the dialog's members until AskRelayPassword copies them out after IDOK.
 */
#include "VyrPasswordDlg.h"

#include "VyrEnterStringDlg.h"
#include "vyrpad/connect/model/VyrConnectIds.h"

#include "vyrpad/connect/model/VyrPasswordEntry.h"
#include "vyrpad/shell/VyrPasswordMemory.h"

#include "resources/vyrpad/Resource.h"
#include "resources/vyrpad/VyrpadResources.h"
#include "vyrpad/records/VyrRecordStrings.h"

#include "platform/ui/ControlStyles.h"
#include "platform/ui/ControlText.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MessageBoxService.h"

namespace vyr
{
CVyrPasswordDlg::CVyrPasswordDlg(CVyrPasswordMemory& memory, QWidget* pParentWnd)
    : CDialog(IDD_VYR_PASSWORD, pParentWnd), m_memory(memory)
{
}

bool CVyrPasswordDlg::AskRelayPassword(CVyrPasswordMemory& memory, bool bAllowChange, std::string& strPassword,
                                       std::string& strNewPassword, QWidget* pParentWnd)
{
    // Cleared ahead of both paths, so the caller never finds an old new-password, even when no
    // dialog is shown.
    strNewPassword.clear();
    // With a remembered password no dialog opens, so bAllowChange has no effect on this path.
    if (!memory.MustAsk())
    {
        strPassword = memory.m_strPassword;
        return true;
    }
    CVyrPasswordDlg dlg(memory, pParentWnd);
    dlg.m_bAllowChange = bAllowChange ? 1 : 0;
    // On cancel strPassword keeps whatever the caller passed in.
    if (dlg.DoModal() != IDOK)
        return false;
    strPassword = dlg.m_strPassword;
    strNewPassword = dlg.m_strNewPassword;
    return true;
}

void CVyrPasswordDlg::BuildTemplate(CDialogTemplate& t)
{
    t.Caption("Password").DialogSize(160, 80);
    t.Row().Text(IDC_STATIC, "Enter Password");
    t.Row().Edit(IDC_VYR_PASSWORD, ES_LEFT | ES_PASSWORD | ES_AUTOHSCROLL | WS_TABSTOP).Size(80, 12);
    t.Row().Check(IDC_VYR_PASSWORD_CHANGE, "Change Password", BS_AUTOCHECKBOX | WS_TABSTOP);
    t.Row().Check(IDC_VYR_PASSWORD_REMEMBER, "Remember Password", BS_AUTOCHECKBOX | WS_TABSTOP);
    t.Row().Stretch().Button(IDOK, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP).Button(IDCANCEL, "Cancel", WS_TABSTOP);
}

void CVyrPasswordDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Check(pDX, IDC_VYR_PASSWORD_CHANGE, m_bChange);
    DDX_Text(pDX, IDC_VYR_PASSWORD, m_strPassword);
    DDX_Check(pDX, IDC_VYR_PASSWORD_REMEMBER, m_bRemember);
}

bool CVyrPasswordDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    LimitEditText(GetDlgItem(IDC_VYR_PASSWORD), CVyrPasswordEntry::kEditLimit);
    ShowDlgItem(IDC_VYR_PASSWORD_CHANGE, m_bAllowChange != 0);
    GotoDlgCtrl(IDC_VYR_PASSWORD);
    // As in MFC, false says that the focus has been set here and must not be moved to the first
    // control.
    return false;
}

void CVyrPasswordDlg::OnOK()
{
    // The members still hold the values from before the user typed until this transfer, so it has
    // to come before the check.
    if (!UpdateData(true))
        return;
    if (!CVyrPasswordEntry::Accept(m_memory, m_strPassword, m_bRemember != 0))
    {
        MessageBox(LoadVyrString(IDS_PASSWORD_ERROR), {}, MB_OK | MB_ICONEXCLAMATION, this);
        GotoDlgCtrl(IDC_VYR_PASSWORD);
        return;
    }
    // A box the caller did not offer cannot start the change step, whatever its state.
    if (!m_bAllowChange || !m_bChange)
    {
        EndDialog(IDOK);
        return;
    }
    // A cancelled or refused change keeps this dialog open, so the user can untick the box or
    // press OK again.
    if (ChangePassword())
        EndDialog(IDOK);
}

bool CVyrPasswordDlg::ChangePassword()
{
    CVyrEnterStringDlg dlg(this);
    dlg.m_strCaption = LoadVyrString(IDS_CHANGE_PASSWORD);
    dlg.m_strLabel3 = LoadVyrString(IDS_RELAY_PASSWORD_CHANGE);
    dlg.m_strLabel1 = LoadVyrString(IDS_NEW_PASSWORD_LABEL);
    dlg.m_strLabel2 = LoadVyrString(IDS_REENTER_PASSWORD_LABEL);
    dlg.m_bShowFirst = 1;
    dlg.m_bShowSecond = 1;
    dlg.m_strFirst = CVyrPasswordEntry::kPrefilledFirst;
    dlg.m_strSecond = CVyrPasswordEntry::kPrefilledSecond;
    // Cancel leaves the password dialog open without a word; the password accepted stays remembered.
    if (dlg.DoModal() != IDOK)
        return false;
    // m_strNewPassword is written only on success, so a refused pair leaves it as it was.
    if (!CVyrPasswordEntry::AcceptNewPassword(dlg.m_strFirst, dlg.m_strSecond, m_strNewPassword))
    {
        MessageBox(LoadVyrString(IDS_PASSWORD_NOT_CHANGED), {}, MB_OK | MB_ICONEXCLAMATION, this);
        return false;
    }
    return true;
}
} // namespace vyr
