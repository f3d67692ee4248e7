/*
 * Obtains the relay password before a command writes to the relay, and can collect a replacement
 * in the same step. AskRelayPassword is the entry point: it skips the dialog when no password is
 * needed, otherwise runs it and passes a new password on to the configuration. OnOK first has the
 * entered password accepted into the document, then runs the change step if it was offered and
 * ticked. The dialog closes with IDOK only when all the steps asked for have succeeded.
 */
#include "PasswordDlg.h"

#include "quorel/connect/EnterStringDlg.h"
#include "quorel/connect/model/ConnectIds.h"
#include "quorel/connect/model/PasswordEntry.h"
#include "resources/quorel/Resource.h"

#include "platform/CommandMap.h"
#include "platform/ResourceModule.h"
#include "platform/ui/ControlStyles.h"
#include "platform/ui/ControlText.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MessageBoxService.h"

#include <QLineEdit>

CPasswordDlg::CPasswordDlg(CQuorelDoc& doc, QWidget* pParentWnd) : CDialog(IDD_PASSWORD, pParentWnd), m_doc(doc) {}

bool CPasswordDlg::AskRelayPassword(CQuorelDoc& doc, bool bAllowChange, QWidget* pParentWnd)
{
    // True here means the command may go on without asking. No change of password is offered on
    // this path, even with bAllowChange set.
    if (!CPasswordEntry::MustAsk(doc))
        return true;
    CPasswordDlg dlg(doc, pParentWnd);
    dlg.m_bAllowChange = bAllowChange ? 1 : 0;
    if (dlg.DoModal() != IDOK)
        return false;
    // This also runs when the user left the change box clear; m_strNewPassword is then still
    // empty.
    if (bAllowChange)
        CPasswordEntry::SendNewPasswordWithConfig(doc, dlg.m_strNewPassword);
    return true;
}

void CPasswordDlg::BuildTemplate(CDialogTemplate& t)
{
    t.Caption("Password").DialogSize(160, 80);
    t.Row().Text(IDC_STATIC, "Enter Password");
    t.Row().Edit(IDC_PASSWORD, ES_LEFT | ES_PASSWORD | ES_AUTOHSCROLL | WS_TABSTOP).Size(80, 12);
    t.Row().Check(IDC_PASSWORD_CHANGE, "Change Password", BS_AUTOCHECKBOX | WS_TABSTOP);
    t.Row().Check(IDC_PASSWORD_REMEMBER, "Remember Password", BS_AUTOCHECKBOX | WS_TABSTOP);
    t.Row().Stretch().Button(IDOK, "OK", BS_DEFPUSHBUTTON | WS_TABSTOP).Button(IDCANCEL, "Cancel", WS_TABSTOP);
}

const CCommandMapBase* CPasswordDlg::GetCommandMap() const
{
    using Map = CCommandMap<CPasswordDlg>;
    static const Map map(CDialog::GetCommandMap(),
                         {Map::Control(BN_CLICKED, IDC_PASSWORD_REMEMBER, &CPasswordDlg::OnRememberPassword)});
    return &map;
}

void CPasswordDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Check(pDX, IDC_PASSWORD_CHANGE, m_bChange);
    DDX_Text(pDX, IDC_PASSWORD, m_strPassword);
    DDX_Check(pDX, IDC_PASSWORD_REMEMBER, m_bRemember);
}

bool CPasswordDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    LimitEditText(GetDlgItem(IDC_PASSWORD), CPasswordEntry::kEditLimit);
    // The box is hidden, not removed, so the data exchange can still reach its control.
    ShowDlgItem(IDC_PASSWORD_CHANGE, m_bAllowChange != 0);
    GotoDlgCtrl(IDC_PASSWORD);
    // False tells the dialog framework that the focus was set here; true would let it move the
    // focus to its default control.
    return false;
}

void CPasswordDlg::OnRememberPassword()
{
    // Keeps the member in step with the box at every click, ahead of the full exchange on OK.
    m_bRemember = IsDlgButtonChecked(IDC_PASSWORD_REMEMBER) == BST_CHECKED ? 1 : 0;
}

void CPasswordDlg::OnOK()
{
    if (!UpdateData(true))
        return;
    // Accept puts the password into the document, so it must come before the change step. A
    // refused password leaves the dialog open for another try.
    if (!CPasswordEntry::Accept(m_doc, m_strPassword, m_bRemember != 0))
    {
        MessageBox(LoadString(IDS_WRONG_PASSWORD), {}, MB_OK);
        return;
    }
    // Both flags are needed: a change happens when the caller offered it and the user ticked the
    // box.
    if (!m_bAllowChange || !m_bChange)
    {
        EndDialog(IDOK);
        return;
    }
    if (ChangePassword())
        EndDialog(IDOK);
}

bool CPasswordDlg::ChangePassword()
{
    CEnterStringDlg dlg(this);
    dlg.m_strCaption = LoadString(IDS_CHANGE_PASSWORD_CAPTION);
    dlg.m_strLabel1 = LoadString(IDS_ENTER_NEW_PASSWORD);
    dlg.m_strLabel2 = LoadString(IDS_REENTER_NEW_PASSWORD);
    dlg.m_strLabel3 = LoadString(IDS_RELAY_PASSWORD_LABEL);
    dlg.m_bShowFirst = 1;
    dlg.m_bShowSecond = 1;
    dlg.m_strFirst = CPasswordEntry::kPrefilledFirst;
    dlg.m_strSecond = CPasswordEntry::kPrefilledSecond;
    // Runs before the second dialog opens, so it takes effect even if the user then cancels that
    // dialog.
    CPasswordEntry::PrepareChange(m_doc);
    // Cancel leaves the password dialog open; the password already accepted stays in the document.
    if (dlg.DoModal() != IDOK)
        return false;
    // m_strNewPassword is filled by this call. On false the password dialog stays open and OK can
    // be pressed again, which repeats the acceptance of the current password.
    if (!CPasswordEntry::AcceptNewPassword(dlg.m_strFirst, dlg.m_strSecond, m_strNewPassword))
    {
        MessageBox(LoadString(IDS_WRONG_PASSWORD_NOT_CHANGED), {}, MB_OK);
        return false;
    }
    return true;
}
